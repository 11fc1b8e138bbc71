/*
 * Builds lists of golf courses from a bundled table, a JSON file or a seeded random generator, and
 * answers queries on them as JSON bytes. Each of the three factories fills m_courses once; the
 * query methods only read it. The list, nearby and detail answers are made of the objects that
 * Course itself builds, and the lookups scan the whole list. Bundled and synthetic courses get
 * their IDs and contact data from their index, while file courses keep what the file says.
 */
#include "coursedata.h"

#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace teesky::server {

namespace {

// Makes a host name label from a course name. KD normalization splits an accented letter into its
// base letter and a mark, and the mark is then dropped, so "Château Golf" becomes "chateau-golf".
// Punctuation vanishes without leaving a dash, and a run of spaces gives one dash.
QString slug(const QString &name)
{
    QString out;
    for (QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c.toLower();
        else if (c.isSpace() && !out.endsWith(QLatin1Char('-')))
            out += QLatin1Char('-');
    }
    while (out.endsWith(QLatin1Char('-')))
        out.chop(1);
    // A name without a single ASCII letter or digit would leave an empty label and a broken
    // address.
    return out.isEmpty() ? QStringLiteral("course") : out;
}

// Contact data is fictional: 555-01xx numbers and example.com addresses.
void fillContact(Course &course, int index)
{
    // The different divisors spread the gaps, so that clients meet courses with a missing phone,
    // homepage or address: index 3 has no phone, 4 no homepage and 5 a null address. Index 7 gets
    // the number +1-555-0107.
    course.phone = index % 7 == 3 ? QString()
                                  : QStringLiteral("+1-555-01%1").arg(index % 100, 2, 10, QLatin1Char('0'));
    course.homepage = index % 9 == 4 ? QString()
                                     : QStringLiteral("https://%1.example.com/").arg(slug(course.coursename));
    if (index % 11 == 5)
        course.address = QJsonValue::Null;
    else
        course.address = QStringLiteral("%1 Fairway Road, %2").arg(1 + index % 97).arg(course.town);
}

QJsonValue idFor(int index)
{
    // Index 0 gives the number 1000 and index 1 the text "1001".
    const int id = 1000 + index;
    // The real service answers some IDs as numbers and others as texts.
    return index % 2 == 0 ? QJsonValue(id) : QJsonValue(QString::number(id));
}

// A numeric ID as the app writes it into the request: whole numbers plainly,
// anything else (12.5, 1e300) in its shortest form, which no request of a
// whole ID names. Converted only inside the range a double holds exactly.
QString idText(const QJsonValue &id)
{
    if (id.isString())
        return id.toString();
    const double d = id.toDouble();
    // The range test must come before the cast, because converting a double outside the range of
    // qint64 is undefined behaviour.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QByteArray toJson(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

// Prefers the named zone. An empty name, or one this system's zone data does not know, falls
// through to a fixed offset from the longitude, which has no daylight saving time.
QTimeZone Course::zone() const
{
    if (!timeZone.isEmpty()) {
        QTimeZone zone(timeZone);
        if (zone.isValid())
            return zone;
    }
    // One hour for each 15 degrees: -122.4 / 15 is -8.16, which rounds to -8 and gives UTC-8. A
    // longitude that is not finite gives UTC, as converting NaN to int would be undefined.
    const double hours = std::isfinite(lon) ? std::clamp(std::round(lon / 15.0), -12.0, 14.0) : 0.0;
    return QTimeZone(int(hours) * 3600);
}

QJsonObject Course::listEntry() const
{
    return {{QStringLiteral("ID"), id},
            {QStringLiteral("coursename"), coursename},
            {QStringLiteral("town"), town},
            {QStringLiteral("keywords"), keywords}};
}

QJsonObject Course::nearbyEntry() const
{
    return {{QStringLiteral("ID"), id},
            {QStringLiteral("coursename"), coursename},
            {QStringLiteral("town"), town}};
}

QJsonObject Course::detail() const
{
    QJsonObject object{{QStringLiteral("ID"), id},
                       {QStringLiteral("coursename"), coursename},
                       {QStringLiteral("town"), town},
                       {QStringLiteral("country"), country},
                       {QStringLiteral("address"), address},
                       {QStringLiteral("phone"), phone},
                       {QStringLiteral("homepage"), homepage},
                       {QStringLiteral("keywords"), keywords},
                       {QStringLiteral("lat"), lat},
                       {QStringLiteral("lon"), lon}};
    // Left out when empty, so that fromJsonFile reads the course back with an empty zone and
    // zone() again goes by the longitude.
    if (!timeZone.isEmpty())
        object.insert(QStringLiteral("timezone"), QString::fromLatin1(timeZone));
    return object;
}

// Reads one course per line with fields separated by "|": name, town, country, latitude,
// longitude, zone and keywords. Blank lines and lines starting with "#" are skipped. The result is
// empty if the resource cannot be opened.
CourseData CourseData::bundled()
{
    CourseData data;
    QFile file(QStringLiteral(":/server/generated/courses.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return data;
    int index = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('|'));
        // A short line is skipped without using up an index, so the IDs stay consecutive. Adding
        // or removing a line in the middle therefore changes the ID and contact data of the
        // courses after it.
        if (f.size() < 7)
            continue;
        Course course;
        course.id = idFor(index);
        course.coursename = f[0];
        course.town = f[1];
        course.country = f[2];
        course.lat = f[3].toDouble();
        course.lon = f[4].toDouble();
        course.timeZone = f[5].toLatin1();
        course.keywords = index % 13 == 6 ? QString() : f[6];
        fillContact(course, index);
        data.m_courses.append(course);
        ++index;
    }
    return data;
}

// error must point to a string and is written only on failure. withoutPosition may be null; it is
// added to, not reset, so the caller sets its start value.
CourseData CourseData::fromJsonFile(const QString &path, QString *error, int *withoutPosition)
{
    CourseData data;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return data;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isArray()) {
        *error = QStringLiteral("%1 is not a JSON array of courses: %2").arg(path, parseError.errorString());
        return data;
    }
    for (const QJsonValue &value : doc.array()) {
        // An element that is not an object becomes an empty object here, has no position and is
        // counted with the courses left out below.
        const QJsonObject o = value.toObject();
        Course course;
        course.id = o.value(QStringLiteral("ID"));
        course.coursename = o.value(QStringLiteral("coursename")).toString();
        course.town = o.value(QStringLiteral("town")).toString();
        course.country = o.value(QStringLiteral("country")).toString();
        course.address = o.value(QStringLiteral("address"));
        // An undefined value put into a QJsonObject removes its key, so without this detail()
        // would lack "address" instead of giving null.
        if (course.address.isUndefined())
            course.address = QJsonValue::Null;
        course.phone = o.value(QStringLiteral("phone")).toString();
        course.homepage = o.value(QStringLiteral("homepage")).toString();
        course.keywords = o.value(QStringLiteral("keywords")).toString();
        // A course without a real position is left out, never placed at 0° N 0° E.
        bool latOk = false, lonOk = false;
        // Going through text accepts both 59.9 and "59.9". A missing or null value becomes an
        // empty text, which fails to convert and clears the flag.
        course.lat = o.value(QStringLiteral("lat")).toVariant().toString().toDouble(&latOk);
        course.lon = o.value(QStringLiteral("lon")).toVariant().toString().toDouble(&lonOk);
        // Zero is refused only when both coordinates are 0; a course on the equator at longitude
        // 10 stays.
        if (!latOk || !lonOk || !std::isfinite(course.lat) || !std::isfinite(course.lon) || std::abs(course.lat) > 90
            || std::abs(course.lon) > 180 || (course.lat == 0 && course.lon == 0)) {
            if (withoutPosition)
                ++*withoutPosition;
            continue;
        }
        // "tz" is how course files named it before the service sent it.
        const QJsonValue zone = o.contains(QStringLiteral("timezone")) ? o.value(QStringLiteral("timezone"))
                                                                       : o.value(QStringLiteral("tz"));
        course.timeZone = zone.toString().toLatin1();
        data.m_courses.append(course);
    }
    return data;
}

// All random choices come from one generator started with the seed. A draw added, removed or moved
// changes the courses that follow, so benchmark data would no longer be comparable.
CourseData CourseData::synthetic(int count, quint32 seed)
{
    static const char *const syllables[] = {"ash", "bel", "cor", "dun", "el", "fal", "glen", "hol",
                                            "in", "kil", "lan", "mor", "nor", "oak", "pen", "quin",
                                            "ros", "sal", "tor", "ul", "ver", "wil", "yar", "zen",
                                            "bra", "cro", "dal", "fen", "gar", "har", "lyn", "mar"};
    static const char *const kinds[] = {"Golf Club", "Golf Links", "Country Club", "Golf Resort",
                                        "Golf Course", "Golf and Country Club"};
    static const char *const words[] = {"links", "parkland", "heathland", "lake", "forest", "ocean",
                                        "mountain", "resort", "dunes", "river", "public", "private"};
    static const char *const countries[] = {"United States", "United Kingdom", "Germany", "France",
                                            "Japan", "Australia", "Canada", "Sweden", "Spain",
                                            "South Africa", "Netherlands", "Ireland"};
    QRandomGenerator rng(seed);
    // Joins random syllables and capitalizes the first letter; parts must be at least 1, since
    // w[0] needs a character.
    auto word = [&](int parts) {
        QString w;
        for (int i = 0; i < parts; ++i)
            w += QLatin1String(syllables[rng.bounded(int(std::size(syllables)))]);
        w[0] = w[0].toUpper();
        return w;
    };
    CourseData data;
    data.m_courses.reserve(count);
    for (int i = 0; i < count; ++i) {
        Course course;
        course.id = idFor(i);
        course.town = word(2 + rng.bounded(2));
        // About one course in three is named after its own town; the others get a fresh name of
        // two or three syllables.
        course.coursename = (rng.bounded(3) == 0 ? course.town : word(2 + rng.bounded(2)))
                            + QLatin1Char(' ') + QLatin1String(kinds[rng.bounded(int(std::size(kinds)))]);
        course.country = QLatin1String(countries[rng.bounded(int(std::size(countries)))]);
        QStringList keys;
        // Draws zero to three keywords; the same word may come twice.
        for (int k = rng.bounded(4); k > 0; --k)
            keys << QLatin1String(words[rng.bounded(int(std::size(words)))]);
        course.keywords = keys.join(QLatin1Char(' '));
        // Six decimals, as real course positions are given.
        course.lat = std::round((-45.0 + rng.generateDouble() * 110.0) * 1e6) / 1e6;
        // No timeZone is set, so zone() works from this longitude: 30.5 gives UTC+2.
        course.lon = std::round((-180.0 + rng.generateDouble() * 360.0) * 1e6) / 1e6;
        fillContact(course, i);
        data.m_courses.append(course);
    }
    return data;
}

QByteArray CourseData::courseListJson() const
{
    QJsonArray array;
    for (const Course &course : m_courses)
        array.append(course.listEntry());
    return toJson(array);
}

// Sorts pointers instead of copying courses; they stay valid because m_courses does not change
// during the call.
QByteArray CourseData::nearbyJson(double lat, double lon, int limit) const
{
    QList<std::pair<double, const Course *>> byDistance;
    byDistance.reserve(m_courses.size());
    for (const Course &course : m_courses)
        byDistance.append({greatCircleKm(lat, lon, course.lat, course.lon), &course});
    // partial_sort must not be given a middle beyond the end, so a list shorter than the limit is
    // returned whole.
    const auto keep = std::min<qsizetype>(limit, byDistance.size());
    std::partial_sort(byDistance.begin(), byDistance.begin() + keep, byDistance.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
    QJsonArray array;
    for (qsizetype i = 0; i < keep; ++i)
        array.append(byDistance[i].second->nearbyEntry());
    return toJson(array);
}

// Compares IDs as text, so a request for "1000" finds the course whether its ID is the number 1000
// or the text "1000". The first match wins, and the answer is an array even for one course.
QByteArray CourseData::courseJson(const QString &id) const
{
    for (const Course &course : m_courses) {
        if (idText(course.id) == id)
            return toJson(QJsonArray{course.detail()});
    }
    return QByteArrayLiteral("[]");
}

QByteArray CourseData::detailsJson() const
{
    QJsonArray array;
    for (const Course &course : m_courses)
        array.append(course.detail());
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

// Compares with a tolerance, because a position that has been through text and back need not be
// the same double. A millionth of a degree is about 11 cm of latitude. The pointer goes into
// m_courses and is valid only while that list lives unchanged.
const Course *CourseData::courseAt(double lat, double lon) const
{
    for (const Course &course : m_courses) {
        if (std::fabs(course.lat - lat) < 1e-6 && std::fabs(course.lon - lon) < 1e-6)
            return &course;
    }
    return nullptr;
}

} // namespace teesky::server
