#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTimeZone>

namespace teesky::server {

struct Course
{
    QJsonValue id; // a number for some courses, a text for others, as the real service does
    QString coursename;
    QString town;
    QString country;
    QJsonValue address; // a text or null
    QString phone;
    QString homepage;
    QString keywords;
    double lat = 0;
    double lon = 0;
    QByteArray timeZone; // IANA name; empty means from the longitude

    QTimeZone zone() const;
    QJsonObject listEntry() const;
    QJsonObject nearbyEntry() const;
    QJsonObject detail() const;
};

class CourseData
{
public:
    // The bundled data set of real course names with fictional contact data.
    static CourseData bundled();
    // A course file in the detail format (an array of objects); empty with
    // an error text when it does not parse. Courses without a real position
    // (missing, not a number, out of range, or 0,0) are left out and counted.
    static CourseData fromJsonFile(const QString &path, QString *error, int *withoutPosition = nullptr);
    // count synthetic courses spread over the land masses, for benchmarks.
    static CourseData synthetic(int count, quint32 seed = 1);

    const QList<Course> &courses() const { return m_courses; }
    qsizetype size() const { return m_courses.size(); }

    QByteArray courseListJson() const;
    QByteArray nearbyJson(double lat, double lon, int limit = 50) const;
    QByteArray courseJson(const QString &id) const; // "[]" when unknown
    QByteArray detailsJson() const;                 // the file format of fromJsonFile

    // The course at this position (as the app sends it back), if any.
    const Course *courseAt(double lat, double lon) const;

private:
    QList<Course> m_courses;
};

double greatCircleKm(double lat1, double lon1, double lat2, double lon2);

} // namespace teesky::server
