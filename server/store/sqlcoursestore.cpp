/*
 * Keeps the courses, the state of their list and the players' suggestions in SQL, and builds the
 * JSON bytes served from them. An import matches courses to stored rows by source key, writes the
 * differences, then hashes the resulting list and moves its counters, all in one transaction.
 * Reads share the column order of one constant, and the nearby search widens a box until enough
 * courses lie within its radius. Failures come back as false, an empty optional or a similar
 * value, with the text in the error argument.
 */
#include "sqlcoursestore.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace teesky::server {

namespace {

// About 111.19 km for one degree of latitude, on the same sphere that greatCircleKm() uses; the
// two radii must stay equal or the search boxes no longer fit the distances.
constexpr double kKmPerDegree = 6371.0 * std::numbers::pi / 180.0;
constexpr double kFirstNearbyBoxKm = 25.0;
// Band numbers are stored with the rows. Changing this width needs every stored band rewritten,
// since an import skips courses whose fields did not change.
constexpr double kBandDegrees = 0.5;
constexpr int kMaxBandsPerQuery = 48; // wider boxes read the latitude index instead

// Numbers the latitude bands from the south pole: 59.9139 gives 149.9139 / 0.5 = 299.8, so band
// 299. Latitude 90 has band 360 to itself. The clamp matters for search boxes that reach past a
// pole.
int bandOf(double lat)
{
    return std::clamp(int(std::floor((lat + 90) / kBandDegrees)), 0, int(180 / kBandDegrees));
}
constexpr qint64 kHourMs = 3600 * 1000;

// readCourse() reads these by position, so a change of order or number must be made there too, and
// in replaceDataset() and course(), which count columns around them. Queries must name the courses
// table c.
const QString kCourseColumns = QStringLiteral(
    "c.id, c.dataset, c.coursename, c.town, c.region, c.country, c.address, c.phone, c.homepage, c.keywords, "
    "c.timezone, c.lat, c.lon, c.listed");

// Reads columns 0 to 13 as kCourseColumns lists them. The source key is not among them and stays
// empty unless the caller fills it.
StoredCourse readCourse(const QSqlQuery &q)
{
    StoredCourse c;
    c.id = q.value(0).toLongLong();
    c.dataset = q.value(1).toString();
    c.coursename = q.value(2).toString();
    c.town = q.value(3).toString();
    c.region = q.value(4).toString();
    c.country = q.value(5).toString();
    c.address = q.value(6).toString();
    c.phone = q.value(7).toString();
    c.homepage = q.value(8).toString();
    c.keywords = q.value(9).toString();
    c.timezone = q.value(10).toString();
    c.lat = q.value(11).toDouble();
    c.lon = q.value(12).toDouble();
    c.listed = q.value(13).toInt() != 0;
    return c;
}

// A null QString equals an empty one, so a text the reader left out does not count as changed
// after coming back as "". Positions are compared exactly: the smallest move is an update. Whether
// the course is listed is for the caller to check.
bool sameFields(const StoredCourse &s, const ImportedCourse &i)
{
    return s.coursename == i.coursename && s.town == i.town && s.region == i.region && s.country == i.country
           && s.address == i.address && s.phone == i.phone && s.homepage == i.homepage && s.keywords == i.keywords
           && s.timezone == i.timezone && s.lat == i.lat && s.lon == i.lon;
}

// Binds twelve values in the order in which both the INSERT and the UPDATE of replaceDataset()
// name them. The insert needs its ID and dataset bound before this call, the update its ID after
// it.
void bindFields(QSqlQuery &q, const ImportedCourse &c)
{
    // NOT NULL columns: a null QString would bind as NULL.
    for (const QString *text : {&c.coursename, &c.town, &c.region, &c.country, &c.address, &c.phone, &c.homepage,
                                &c.keywords, &c.timezone})
        q.addBindValue(text->isNull() ? QString(QLatin1String("")) : *text);
    q.addBindValue(c.lat);
    q.addBindValue(c.lon);
    q.addBindValue(bandOf(c.lat));
}

// Runs a prepared query with its bound values; runText() is the counterpart for plain SQL. Both
// write the error only on failure.
bool run(QSqlQuery &q, QString *error)
{
    if (q.exec())
        return true;
    *error = sqlError(q.lastError());
    return false;
}

bool runText(QSqlQuery &q, const QString &sql, QString *error)
{
    if (q.exec(sql))
        return true;
    *error = sqlError(q.lastError());
    return false;
}

// Rolls back unless committed.
class Transaction
{
public:
    // The handle is a copy but shares the caller's connection, so queries made on the caller's
    // handle run inside this transaction. If it cannot start, m_open stays false and the
    // destructor does nothing.
    explicit Transaction(QSqlDatabase db) : m_db(std::move(db)) { m_open = m_db.transaction(); }
    ~Transaction()
    {
        if (m_open)
            m_db.rollback();
    }
    bool isOpen() const { return m_open; }
    bool commit(QString *error)
    {
        // Cleared first, so the destructor does not roll back again whatever the commit does. The
        // error is read before the rollback, which may replace it.
        m_open = false;
        if (m_db.commit())
            return true;
        *error = sqlError(m_db.lastError());
        m_db.rollback();
        return false;
    }
    QString error() const { return sqlError(m_db.lastError()); }

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

// Fills only the four fields the list shows. The order by ID makes equal rows give equal bytes, on
// which the hash comparison in replaceDataset() depends. An empty list is a valid answer; nullopt
// means the query failed.
std::optional<QList<StoredCourse>> listedForList(QSqlDatabase db, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!runText(q, QStringLiteral("SELECT id, coursename, town, keywords FROM courses WHERE listed = 1 ORDER BY id"),
                 error))
        return std::nullopt;
    QList<StoredCourse> courses;
    while (q.next()) {
        StoredCourse c;
        c.id = q.value(0).toLongLong();
        c.coursename = q.value(1).toString();
        c.town = q.value(2).toString();
        c.keywords = q.value(3).toString();
        courses.append(std::move(c));
    }
    return courses;
}

// Reads the single state row that the first migration puts in; its time is stored in whole
// seconds, UTC.
std::optional<ListState> readListState(QSqlDatabase db, QString *error)
{
    QSqlQuery q(db);
    if (!runText(q, QStringLiteral("SELECT version, modified, hash, changes FROM list_state WHERE id = 1"), error))
        return std::nullopt;
    if (!q.next()) {
        *error = QStringLiteral("the store has no list state");
        return std::nullopt;
    }
    ListState state;
    state.version = q.value(0).toLongLong();
    state.modified = QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong(), QTimeZone::utc());
    state.hash = q.value(2).toString().toLatin1();
    state.changes = q.value(3).toLongLong();
    return state;
}

} // namespace

// The haversine formula. One degree along a meridian gives about 111.19 km. The longitudes need no
// wrapping: between 179.9 and -179.9 the half difference is 179.9 degrees, whose squared sine
// equals that of 0.1, so the result is the short way across the date line.
double greatCircleKm(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double kEarthRadiusKm = 6371.0;
    const double rad = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * rad;
    const double dLon = (lon2 - lon1) * rad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// The hash that decides about a new list version is taken over exactly these bytes. A change to
// the fields here therefore moves the version at the next import, even one that changes no course.
// No courses give "[]".
QByteArray SqlCourseStore::listBytes(const QList<StoredCourse> &courses)
{
    QJsonArray array;
    for (const StoredCourse &c : courses) {
        array.append(QJsonObject{{QStringLiteral("ID"), c.id},
                                 {QStringLiteral("coursename"), c.coursename},
                                 {QStringLiteral("town"), c.town},
                                 {QStringLiteral("keywords"), c.keywords}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Judges by the prefix of the source key, so "csv/..." gets no credit. The course must come from
// course(): courseAt() and nearest() leave the key empty.
QString SqlCourseStore::courseCredit(const StoredCourse &course)
{
    for (const char *prefix : {"node/", "way/", "relation/"}) {
        if (course.sourceKey.startsWith(QLatin1String(prefix)))
            return QStringLiteral("Course data: © OpenStreetMap contributors");
    }
    return {};
}

// Gives an array holding the one course. An empty address becomes null while the other texts stay
// strings. The zone is the one passed in, not the course's own field, and is left out when empty;
// the attribution is absent, a string or an array for none, one or several.
QByteArray SqlCourseStore::detailBytes(const StoredCourse &c, const QString &zone, const QStringList &attribution)
{
    QJsonObject o{{QStringLiteral("ID"), c.id},
                  {QStringLiteral("coursename"), c.coursename},
                  {QStringLiteral("town"), c.town},
                  {QStringLiteral("region"), c.region},
                  {QStringLiteral("country"), c.country},
                  {QStringLiteral("address"), c.address.isEmpty() ? QJsonValue(QJsonValue::Null) : c.address},
                  {QStringLiteral("phone"), c.phone},
                  {QStringLiteral("homepage"), c.homepage},
                  {QStringLiteral("keywords"), c.keywords},
                  {QStringLiteral("lat"), c.lat},
                  {QStringLiteral("lon"), c.lon}};
    if (!zone.isEmpty())
        o.insert(QStringLiteral("timezone"), zone);
    if (attribution.size() == 1)
        o.insert(QStringLiteral("attribution"), attribution.first());
    else if (attribution.size() > 1)
        o.insert(QStringLiteral("attribution"), QJsonArray::fromStringList(attribution));
    return QJsonDocument(QJsonArray{o}).toJson(QJsonDocument::Compact);
}

// Say A, B and C are stored and the import brings B with a new phone, C unchanged and D: D is
// imported, B updated, C unchanged and A delisted. An empty import delists the whole dataset.
bool SqlCourseStore::replaceDataset(const QString &dataset, const QList<ImportedCourse> &courses,
                                    DatasetCounts *counts, QString *error)
{
    QSqlDatabase db = m_database.connection();
    DatasetCounts result;
    // Declared before the queries, so on an early return they are destroyed first and the rollback
    // finds none of them still active.
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        *error = transaction.error();
        return false;
    }
    // Holds delisted courses as well, so one that returns to the dataset gets its old ID back
    // rather than a second one.
    QHash<QString, StoredCourse> known;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT ci.source_key, ") + kCourseColumns
                  + QStringLiteral(" FROM course_ids ci JOIN courses c ON c.id = ci.id WHERE ci.dataset = ?"));
        q.addBindValue(dataset);
        if (!run(q, error))
            return false;
        while (q.next()) {
            // readCourse reads from column 0; the key sits before the course's columns.
            StoredCourse c;
            c.id = q.value(1).toLongLong();
            c.dataset = q.value(2).toString();
            c.coursename = q.value(3).toString();
            c.town = q.value(4).toString();
            c.region = q.value(5).toString();
            c.country = q.value(6).toString();
            c.address = q.value(7).toString();
            c.phone = q.value(8).toString();
            c.homepage = q.value(9).toString();
            c.keywords = q.value(10).toString();
            c.timezone = q.value(11).toString();
            c.lat = q.value(12).toDouble();
            c.lon = q.value(13).toDouble();
            c.listed = q.value(14).toInt() != 0;
            known.insert(q.value(0).toString(), c);
        }
    }
    QSqlQuery newId(db), insert(db), update(db), delist(db);
    // RETURNING hands over the new ID within the same statement on both databases.
    newId.prepare(QStringLiteral("INSERT INTO course_ids (dataset, source_key) VALUES (?, ?) RETURNING id"));
    insert.prepare(QStringLiteral("INSERT INTO courses (id, dataset, coursename, town, region, country, address, "
                                  "phone, homepage, keywords, timezone, lat, lon, band, listed) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    update.prepare(QStringLiteral("UPDATE courses SET coursename = ?, town = ?, region = ?, country = ?, "
                                  "address = ?, phone = ?, homepage = ?, keywords = ?, timezone = ?, lat = ?, "
                                  "lon = ?, band = ?, listed = 1 WHERE id = ?"));
    delist.prepare(QStringLiteral("UPDATE courses SET listed = 0 WHERE id = ?"));
    QSet<QString> seen;
    for (const ImportedCourse &course : courses) {
        // One bad course gives up the whole import, and the rows written before it are rolled
        // back. The finite checks are needed beside the ranges because NaN compares false and
        // would pass them.
        if (course.sourceKey.isEmpty() || !std::isfinite(course.lat) || !std::isfinite(course.lon)
            || std::abs(course.lat) > 90 || std::abs(course.lon) > 180) {
            *error = QStringLiteral("a course without a source key or a real position: %1").arg(course.coursename);
            return false;
        }
        if (seen.contains(course.sourceKey))
            continue; // the reader's duplicates: the first stands
        seen.insert(course.sourceKey);
        const auto it = known.constFind(course.sourceKey);
        if (it == known.cend()) {
            newId.addBindValue(dataset);
            newId.addBindValue(course.sourceKey);
            if (!run(newId, error) || !newId.next()) {
                // The statement may succeed yet return no row; then run() has set no text.
                if (error->isEmpty())
                    *error = QStringLiteral("no ID for %1").arg(course.sourceKey);
                return false;
            }
            const qint64 id = newId.value(0).toLongLong();
            // Closes the result of RETURNING before the prepared statement is used for the next
            // new course.
            newId.finish();
            insert.addBindValue(id);
            insert.addBindValue(dataset);
            bindFields(insert, course);
            if (!run(insert, error))
                return false;
            ++result.imported;
        } else if (it->listed && sameFields(*it, course)) {
            ++result.unchanged;
        } else {
            // Reached by changed courses and by delisted ones that came back. The statement sets
            // listed to 1 again, so a returning course counts as updated even if its fields are
            // the same.
            bindFields(update, course);
            update.addBindValue(it->id);
            if (!run(update, error))
                return false;
            ++result.updated;
        }
    }
    // What is known but was not seen has left the dataset. Rows already delisted are passed over,
    // so repeating the same import counts nothing and moves no counter.
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (!it->listed || seen.contains(it.key()))
            continue;
        delist.addBindValue(it->id);
        if (!run(delist, error))
            return false;
        ++result.delisted;
    }
    // The list's validators move only when its bytes do.
    const auto listed = listedForList(db, error);
    // Read on the same connection, so the import's uncommitted rows are included; the list covers
    // all datasets, not just this one.
    const auto state = readListState(db, error);
    if (!listed || !state)
        return false;
    const QByteArray hash = QCryptographicHash::hash(listBytes(*listed), QCryptographicHash::Sha256).toHex().left(32);
    // Counts each import that changed a course, including fields the list does not show. A new
    // phone number moves changes but leaves the list's hash and version alone, which lets kept
    // details be dropped while the list stays valid.
    if (result.imported + result.updated + result.delisted > 0) {
        QSqlQuery changed(db);
        if (!runText(changed, QStringLiteral("UPDATE list_state SET changes = changes + 1 WHERE id = 1"), error))
            return false;
    }
    if (hash != state->hash) {
        QSqlQuery bump(db);
        // With a stored time of 1000 and a clock at 1000 or 900, the new time is 1001. Two list
        // changes within one second thus still get different times.
        bump.prepare(QStringLiteral("UPDATE list_state SET version = version + 1, modified = ?, hash = ? WHERE id = 1"));
        // Never earlier than the last change, so Last-Modified only moves forward.
        bump.addBindValue(std::max(QDateTime::currentSecsSinceEpoch(), state->modified.toSecsSinceEpoch() + 1));
        bump.addBindValue(QString::fromLatin1(hash));
        if (!run(bump, error))
            return false;
    }
    if (!transaction.commit(error))
        return false;
    // Written only after the commit, so a failed import leaves the caller's counts as they were;
    // null means that the caller does not want them.
    if (counts)
        *counts = result;
    return true;
}

std::optional<ListState> SqlCourseStore::listState(QString *error) const
{
    return readListState(m_database.connection(), error);
}

// The second read is skipped when the first fails, so the error keeps its cause and the one check
// below covers both. Nothing is written, so the transaction is simply left to roll back.
std::optional<std::pair<QByteArray, ListState>> SqlCourseStore::listJson(QString *error) const
{
    QSqlDatabase db = m_database.connection();
    Transaction transaction(db);
    const auto state = readListState(db, error);
    const auto listed = state ? listedForList(db, error) : std::nullopt;
    if (!listed)
        return std::nullopt;
    return std::pair{listBytes(*listed), *state};
}

// Does not ask whether the course is listed, so a delisted one still answers by its ID. An unknown
// ID and a failed query both give nullopt, but only the failure sets the error.
std::optional<StoredCourse> SqlCourseStore::course(qint64 id, QString *error) const
{
    QSqlQuery q(m_database.connection());
    q.prepare(QStringLiteral("SELECT ") + kCourseColumns
              + QStringLiteral(", ci.source_key FROM courses c JOIN course_ids ci ON ci.id = c.id WHERE c.id = ?"));
    q.addBindValue(id);
    if (!run(q, error) || !q.next())
        return std::nullopt;
    StoredCourse course = readCourse(q);
    // Column 14 follows the fourteen of kCourseColumns.
    course.sourceKey = q.value(14).toString();
    return course;
}

// Finds the course at a position with a tolerance of 0.000001 degrees, about 11 cm of latitude,
// since coordinates may come back slightly rounded. If several share the spot, a listed one goes
// before a delisted one, then the lowest ID.
std::optional<StoredCourse> SqlCourseStore::courseAt(double lat, double lon, QString *error) const
{
    QSqlQuery q(m_database.connection());
    q.prepare(QStringLiteral("SELECT ") + kCourseColumns
              + QStringLiteral(" FROM courses c WHERE c.lat BETWEEN ? AND ? AND c.lon BETWEEN ? AND ? "
                               "ORDER BY c.listed DESC, c.id LIMIT 1"));
    q.addBindValue(lat - 1e-6);
    q.addBindValue(lat + 1e-6);
    q.addBindValue(lon - 1e-6);
    q.addBindValue(lon + 1e-6);
    if (!run(q, error) || !q.next())
        return std::nullopt;
    return readCourse(q);
}

// Searches boxes of 25, 50, 100 km and so on, up to maxKm, until count courses lie within the
// radius. An empty list means none in reach; nullopt means a query failed. The courses carry only
// ID, name, town and position.
std::optional<QList<StoredCourse>> SqlCourseStore::nearest(double lat, double lon, int count, double maxKm,
                                                           QString *error) const
{
    QSqlDatabase db = m_database.connection();
    // Only what a nearby entry shows: most rows read are dropped again.
    const QString columns = QStringLiteral("SELECT c.id, c.coursename, c.town, c.lat, c.lon FROM courses c WHERE ");
    QSqlQuery byLatitude(db);
    byLatitude.setForwardOnly(true);
    byLatitude.prepare(columns + QStringLiteral("c.lat BETWEEN ? AND ? AND (c.lon BETWEEN ? AND ? OR c.lon BETWEEN ? AND ?) "
                                                "AND c.listed = 1"));
    double radius = std::min(kFirstNearbyBoxKm, maxKm);
    for (;;) {
        // Half the box's height in degrees: 25 km gives 0.2248.
        const double dLat = radius / kKmPerDegree;
        const double latMin = lat - dLat, latMax = lat + dLat;
        // A box's longitude span is widest at its latitude farthest from the equator.
        const double widest = std::max(std::abs(latMin), std::abs(latMax));
        double lonMin = -180, lonMax = 180, wrapMin = 1, wrapMax = 0; // second range empty
        // Towards a pole the cosine nears zero and the span grows without bound, so from 89
        // degrees on the whole circle of longitudes is searched.
        if (widest < 89.0) {
            // At latitude 60 the 25 km box reaches 60.2248, so its half width is 0.2248 / 0.4966,
            // about 0.453 degrees.
            const double dLon = dLat / std::cos(widest * std::numbers::pi / 180.0);
            if (dLon < 180) {
                lonMin = lon - dLon;
                lonMax = lon + dLon;
                // A box across the date line continues on the other side as a second range:
                // longitude 179.9 with a half width of 0.453 ends at 180.353, so -180 to -179.647
                // is read too. With a half width under 180 only one side can overflow, and the two
                // ranges cannot overlap, so no course is found twice.
                if (lonMin < -180) {
                    wrapMin = lonMin + 360;
                    wrapMax = 180;
                } else if (lonMax > 180) {
                    wrapMin = -180;
                    wrapMax = lonMax - 360;
                }
            }
        }
        // Small boxes: each latitude band's stretch of the (band, lon) index,
        // once per longitude range. Large ones: the latitude index.
        QList<std::pair<double, StoredCourse>> within;
        auto collect = [&](QSqlQuery &q) {
            if (!run(q, error))
                return false;
            while (q.next()) {
                const double cLat = q.value(3).toDouble(), cLon = q.value(4).toDouble();
                const double km = greatCircleKm(lat, lon, cLat, cLon);
                // The box's corners lie farther out than the radius, up to about 35 km for 25. A
                // course there must wait for the next round, as a nearer one could still lie just
                // outside this box. The band query also reads whole bands, whose surplus rows go
                // here.
                if (km > radius)
                    continue;
                StoredCourse c;
                c.id = q.value(0).toLongLong();
                c.coursename = q.value(1).toString();
                c.town = q.value(2).toString();
                c.lat = cLat;
                c.lon = cLon;
                within.append({km, std::move(c)});
            }
            return true;
        };
        const int firstBand = bandOf(latMin), lastBand = bandOf(latMax);
        // A 25 km box around 59.9139 runs from 59.689 to 60.139 and touches bands 299 and 300, so
        // two placeholders are enough.
        if (lastBand - firstBand < kMaxBandsPerQuery) {
            QStringList marks;
            for (int b = firstBand; b <= lastBand; ++b)
                marks << QStringLiteral("?");
            const QString sql = columns + QStringLiteral("c.band IN (") + marks.join(QLatin1Char(','))
                                + QStringLiteral(") AND c.lon BETWEEN ? AND ? AND c.listed = 1");
            for (const auto &[from, to] : {std::pair{lonMin, lonMax}, std::pair{wrapMin, wrapMax}}) {
                // The second range stays at 1 to 0 unless the box crosses the date line, which
                // spares its query.
                if (from > to)
                    continue;
                QSqlQuery q(db);
                q.setForwardOnly(true);
                q.prepare(sql); // placeholders only: no outside value in the text
                for (int b = firstBand; b <= lastBand; ++b)
                    q.addBindValue(b);
                q.addBindValue(from);
                q.addBindValue(to);
                if (!collect(q))
                    return std::nullopt;
            }
        } else {
            // The order must follow the placeholders: latitudes, then both longitude ranges. An
            // unused second range, BETWEEN 1 AND 0, matches nothing.
            for (double bound : {latMin, latMax, lonMin, lonMax, wrapMin, wrapMax})
                byLatitude.addBindValue(bound);
            if (!collect(byLatitude))
                return std::nullopt;
        }
        // Every course within the radius has been read by now, so the nearest count of them are
        // final. At maxKm the search ends with whatever it found.
        if (within.size() >= count || radius >= maxKm) {
            // Equal distances are ordered by ID, so the same question gets the same answer
            // whichever order the rows came in.
            std::stable_sort(within.begin(), within.end(), [](const auto &a, const auto &b) {
                return a.first < b.first || (a.first == b.first && a.second.id < b.second.id);
            });
            QList<StoredCourse> result;
            for (qsizetype i = 0; i < std::min<qsizetype>(count, within.size()); ++i)
                result.append(std::move(within[i].second));
            return result;
        }
        // The cap makes the last round search exactly maxKm: with a limit of 150 the radii are 25,
        // 50, 100 and 150. Each round starts with an empty result and reads the larger box anew.
        radius = std::min(radius * 2, maxKm);
    }
}

// Counts listed courses; -1 means the query failed, while 0 is a store without any.
qint64 SqlCourseStore::courseCount(QString *error) const
{
    QSqlQuery q(m_database.connection());
    if (!runText(q, QStringLiteral("SELECT COUNT(*) FROM courses WHERE listed = 1"), error) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// Gives the same hash for the same address in every instance on one store, because they share the
// salt kept in settings. keepSuggestion() counts by this value, so replacing the salt would start
// each sender's count afresh. An empty result means the salt could not be made or read.
QByteArray SqlCourseStore::senderHash(const QByteArray &address, QString *error)
{
    if (m_salt.isEmpty()) {
        QSqlDatabase db = m_database.connection();
        QSqlQuery make(db);
        make.prepare(QStringLiteral("INSERT INTO settings (key, value) VALUES ('sender_salt', ?) "
                                    "ON CONFLICT (key) DO NOTHING"));
        QByteArray fresh(32, Qt::Uninitialized);
        // Fills in 32-bit words, hence the division: 32 bytes are 8 words.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(fresh.data()), fresh.size() / 4);
        make.addBindValue(QString::fromLatin1(fresh.toHex()));
        QSqlQuery read(db);
        // The value is read back even after a successful insert: if another instance stored its
        // salt first, the insert did nothing and the stored one must be used.
        if (!run(make, error) || !runText(read, QStringLiteral("SELECT value FROM settings WHERE key = 'sender_salt'"), error)
            || !read.next())
            return {};
        m_salt = read.value(0).toString().toLatin1();
    }
    return QCryptographicHash::hash(QByteArray(m_salt + '\n' + address), QCryptographicHash::Sha256).toHex();
}

// Counts the sender's suggestions of the hour before this one was received and adds it only below
// perHour. With a limit of 3, a fourth within the hour is Limited and not stored; one received
// exactly an hour earlier no longer counts. The early returns leave the rollback to the
// transaction's destructor.
SqlCourseStore::Kept SqlCourseStore::keepSuggestion(const Suggestion &s, int perHour, QString *error)
{
    QSqlDatabase db = m_database.connection();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        *error = transaction.error();
        return Kept::Failed;
    }
    const qint64 at = s.received.toMSecsSinceEpoch();
    QSqlQuery count(db);
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM suggestions WHERE sender = ? AND received > ?"));
    count.addBindValue(QString::fromLatin1(s.sender));
    count.addBindValue(at - kHourMs);
    if (!run(count, error) || !count.next())
        return Kept::Failed;
    if (count.value(0).toLongLong() >= perHour)
        return Kept::Limited;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO suggestions (received, sender, coursename, country, name, email) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(at);
    insert.addBindValue(QString::fromLatin1(s.sender));
    for (const QString *text : {&s.coursename, &s.country, &s.name, &s.email})
        insert.addBindValue(text->isNull() ? QString(QLatin1String("")) : *text);
    // Reports Kept only once the commit went through; if the insert fails, the commit is not
    // tried.
    if (!run(insert, error) || !transaction.commit(error))
        return Kept::Failed;
    return Kept::Kept;
}

// Oldest first, with the ID deciding between suggestions of the same millisecond. An empty list
// means there are none, nullopt that the query failed.
std::optional<QList<Suggestion>> SqlCourseStore::suggestions(QString *error) const
{
    QSqlQuery q(m_database.connection());
    if (!runText(q, QStringLiteral("SELECT received, sender, coursename, country, name, email FROM suggestions "
                                   "ORDER BY received, id"),
                 error))
        return std::nullopt;
    QList<Suggestion> list;
    while (q.next()) {
        Suggestion s;
        s.received = QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), QTimeZone::utc());
        s.sender = q.value(1).toString().toLatin1();
        s.coursename = q.value(2).toString();
        s.country = q.value(3).toString();
        s.name = q.value(4).toString();
        s.email = q.value(5).toString();
        list.append(s);
    }
    return list;
}

} // namespace teesky::server
