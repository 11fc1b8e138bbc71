#pragma once

#include "forecastreader.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace teesky {

// One reading of one document, step by step: find the product; walk its
// entries once, reading their stamps, doing pass 1 and taking the point
// values; choose the durations; then pass 2 over the periods.
class DocumentReading
{
public:
    DocumentReading(ForecastData &data, QList<double> &temperatures, QList<double> &winds)
        : d(data), m_temperatures(temperatures), m_winds(winds)
    {
    }

    // With a valid clock, a document whose every stamp lies more than a year
    // from it is turned away.
    void setClock(const QDateTime &clock) { m_clock = clock; }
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
        bool skipped = false; // a clock reading the zone skips (moved on to the next real one)
    };
    // A stamp that fits the pattern but names no real clock reading (31
    // April, hour 25) is kept with what is wrong with it.
    struct Read
    {
        Stamp stamp;
        QString impossible;
    };
    struct Entry
    {
        pugi::xml_node node;
        pugi::xml_node location; // the first
        const Stamp *from = nullptr;
        const Stamp *to = nullptr;
        bool point = false;
    };
    // Value texts repeat a great deal (0.0, Beaufort numbers, symbols): a
    // short text is made into a QString once and shared after that.
    class TextCache
    {
    public:
        // Valid until the next call.
        const QString &text(const char *bytes);

    private:
        QString m_long;
        static constexpr std::size_t kSlots = 1024;
        std::array<std::uint64_t, kSlots> m_keys{};
        std::array<QString, kSlots> m_texts;
    };

    const Read *stampOf(const char *text);
    bool pointFollowsAt(pugi::xml_node node, qint64 ms);
    bool reject(const QString &reason);
    QString farFromClock(const std::vector<Entry> &entries) const;
    template <typename F>
    static void forEachValue(const Entry &e, F &&f);
    int readPoint(const Entry &e);
    static int countPrecipitations(const Entry &e);
    void countDuration(const Entry &e, int precipitations);
    void readPointPrecipitation(const Entry &e);
    void readPeriodValues(const Entry &e);
    void save(const Stamp &at, const QString &text, std::size_t element);
    void passOver(std::size_t element, const char *text);
    void keepReading(std::size_t element, const QString &text);

    ForecastData &d;
    QList<double> &m_temperatures;
    QList<double> &m_winds;
    QString m_error;
    QDateTime m_clock;
    pugi::xml_document m_doc;
    pugi::xml_node m_product;
    // Many entries share a stamp: each reading is made once. Keyed by the
    // stamp's digits.
    std::unordered_map<std::uint64_t, Read> m_stamps;
    std::optional<qint64> m_offset; // the zone's offset at the last stamp read in full
    // Instants around the stamps where the zone's offset is known to be one.
    struct OffsetSpan
    {
        bool valid = false;
        qint64 offset = 0;
        qint64 from = 0, to = 0;
        // Whether the offset is that at ms and within hours of it.
        bool covers(qint64 ms, qint64 offset);
    };
    OffsetSpan m_span;
    qsizetype m_entryCount = 0; // entries with real stamps
    std::vector<Entry> m_later; // for pass 2
    TextCache m_texts;
    int m_passedOver = 0;
    PointReadings m_readings; // of the point being read

    // Pass 1's state.
    QList<double> m_durations;
    double m_lastHours = 0;
    int *m_lastGap = nullptr;
    int m_lastPositionDay = -1;

    // The day maps are looked up once per day, and each element's list of a
    // day once, not once per value.
    int m_cachedDay = -1, m_cachedMonth = -1;
    QMap<QString, QStringList> *m_dayValues = nullptr;
    std::array<QStringList *, kPointElementNames.size()> m_dayLists{};
    std::array<qsizetype, kPointElementNames.size()> m_lastDaySizes{};

    // Pass 2's place among the periods.
    int m_count = 1;
    qint64 m_previousFromTime = 0;
};

} // namespace teesky
