#pragma once

#include "coursestore.h"
#include "database.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace teesky::server {

// A course as the store keeps it.
struct StoredCourse
{
    qint64 id = 0;
    QString dataset;
    QString coursename;
    QString town;
    QString region;
    QString country;
    QString address; // empty: none
    QString phone;
    QString homepage;
    QString keywords;
    QString timezone; // empty: not known to the store
    QString sourceKey; // "node/…", "way/…", "relation/…", "csv/…"; read with the detail only
    double lat = 0;
    double lon = 0;
    bool listed = true;
};

// The store's state: version counts changes of the course list's bytes,
// modified is when it last changed (whole seconds, UTC), hash names its bytes.
struct ListState
{
    qint64 version = 0;
    QDateTime modified;
    QByteArray hash;
    qint64 changes = 0; // counts every change of any course, listed or not
};

struct Suggestion
{
    QDateTime received;
    QByteArray sender; // salted SHA-256 of the sender's address, hex
    QString coursename;
    QString country;
    QString name;
    QString email;
};

// The courses and suggestions of the service on one Database.
class SqlCourseStore : public CourseStore
{
public:
    explicit SqlCourseStore(Database &database) : m_database(database) {}

    bool replaceDataset(const QString &dataset, const QList<ImportedCourse> &courses, DatasetCounts *counts,
                        QString *error) override;

    std::optional<ListState> listState(QString *error) const;
    // The list's JSON bytes as the course list endpoint answers them, with
    // the state they belong to (read in one transaction).
    std::optional<std::pair<QByteArray, ListState>> listJson(QString *error) const;
    // Listed or delisted, by ID; nothing when unknown (error empty) or on failure.
    std::optional<StoredCourse> course(qint64 id, QString *error) const;
    // The course at exactly this position (1e-6°), as the app sends a course's
    // position back; a listed one before one that left its dataset.
    std::optional<StoredCourse> courseAt(double lat, double lon, QString *error) const;
    // Up to count listed courses within maxKm, nearest first by great-circle
    // distance (ID, name, town and position filled in). Reads growing boxes on
    // the position index, never every course.
    std::optional<QList<StoredCourse>> nearest(double lat, double lon, int count, double maxKm,
                                               QString *error) const;
    qint64 courseCount(QString *error) const;

    enum class Kept { Kept, Limited, Failed };
    // Keeps a suggestion unless its sender sent perHour or more in the hour before it.
    Kept keepSuggestion(const Suggestion &suggestion, int perHour, QString *error);
    std::optional<QList<Suggestion>> suggestions(QString *error) const;
    // Salted SHA-256 of a sender's address; the salt is made once per store.
    QByteArray senderHash(const QByteArray &address, QString *error);

    // The list entry bytes of these courses: [{"ID":…,"coursename":…,"town":…,"keywords":…},…].
    static QByteArray listBytes(const QList<StoredCourse> &courses);
    // The detail record bytes of one course: [{…}] with lat, lon, timezone
    // when known, and the data credits (a text, or an array of several) when any.
    static QByteArray detailBytes(const StoredCourse &course, const QString &zone,
                                  const QStringList &attribution = {});
    // The credit a course's own data asks for: OpenStreetMap's for its
    // nodes, ways and relations; empty for the rest.
    static QString courseCredit(const StoredCourse &course);

private:
    Database &m_database;
    QByteArray m_salt;
};

double greatCircleKm(double lat1, double lon1, double lat2, double lon2);

} // namespace teesky::server
