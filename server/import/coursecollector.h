#pragma once

#include "rawcourse.h"
#include "store/importedcourse.h"

#include <QHash>
#include <QList>

namespace teesky::server {

class ImportReport;

// Turns raw records into clean ImportedCourse records: texts cleaned and
// bounded, positions checked, duplicates merged (the same name within
// 200 m is one course; the same name farther apart, say in two towns, is
// two). Every record dropped or changed gets a report line.
class CourseCollector
{
public:
    explicit CourseCollector(ImportReport *report) : m_report(report) {}

    // Field bounds, in characters: long enough for any real course.
    static constexpr qsizetype maxNameLength = 200;
    static constexpr qsizetype maxFieldLength = 300;
    static constexpr qsizetype maxKeywordsLength = 500;
    static constexpr qsizetype maxHomepageLength = 500;
    static constexpr double duplicateDistanceMetres = 200;

    // The country for records that carry none (ISO 3166-1 alpha-2).
    void setDefaultCountry(const QString &country) { m_defaultCountry = country; }
    void add(const RawCourse &raw);
    const QList<ImportedCourse> &courses() const { return m_courses; }
    QList<ImportedCourse> takeCourses();

    static double distanceMetres(double lat1, double lon1, double lat2, double lon2);
    // "csv/…": stable for the same name, town and country.
    static QString listKey(const QString &name, const QString &town, const QString &country);

private:
    QString cleanField(const RawCourse &raw, const QByteArray &value, qsizetype maxLength,
                       const char *field, bool *changed);
    static QString cleanPhone(const QString &phone);
    static QString cleanHomepage(const QString &homepage);
    static QString cleanCountry(const QString &country);

    ImportReport *m_report;
    QString m_defaultCountry;
    QList<ImportedCourse> m_courses;
    QList<QString> m_origins;  // beside m_courses, for duplicate lines
    QHash<QString, QList<qsizetype>> m_byName;  // normalised name -> indexes in m_courses
    QHash<QString, qsizetype> m_byKey;
};

} // namespace teesky::server
