#pragma once

#include "forecastreader.h"

#include <pugixml.hpp>

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace teesky {

// One reading of one document, step by step: find the product, check its
// entries and read their stamps, then the two passes over the entries.
class DocumentReading
{
public:
    DocumentReading(ForecastData &data, QList<double> &temperatures, QList<double> &winds)
        : d(data), m_temperatures(temperatures), m_winds(winds)
    {
    }

    bool locateProduct(const QByteArray &document);
    bool readEntries();
    void readDurations();
    void readValues();
    const QString &error() const { return m_error; }

private:
    struct Stamp
    {
        QDateTime time;
        qint64 ms = 0;
        int day = 0;
        int month0 = 0;
        int hour = 0;
    };
    struct Entry
    {
        pugi::xml_node node;
        const Stamp *from = nullptr;
        const Stamp *to = nullptr;
        bool point = false;
    };
    // A stamp that fits the pattern but names no real clock reading (31
    // April, hour 25) is kept with what is wrong with it.
    struct Read
    {
        Stamp stamp;
        QString impossible;
    };
    const Read *stampOf(const char *text);
    bool reject(const QString &reason);
    void readPointValues(const Entry &e);
    void readPeriodValues(const Entry &e);
    void save(const Stamp &at, const QString &text, PointElement element);

    ForecastData &d;
    QList<double> &m_temperatures;
    QList<double> &m_winds;
    QString m_error;
    pugi::xml_document m_doc;
    pugi::xml_node m_product;
    // Many entries share a stamp: each text is read once.
    std::unordered_map<std::string_view, Read> m_stamps;
    std::vector<Entry> m_entries;

    // The day maps are looked up once per day, and each element's list of a
    // day once, not once per value.
    int m_cachedDay = -1, m_cachedMonth = -1;
    QMap<QString, QStringList> *m_dayValues = nullptr;
    std::array<QStringList *, kPointElementNames.size()> m_dayLists{};

    // Pass 2's place among the periods.
    int m_count = 1;
    qint64 m_previousFromTime = 0;
};

} // namespace teesky
