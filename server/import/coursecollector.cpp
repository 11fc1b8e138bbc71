/*
 * Builds the list of courses to store from raw records handed in one at a time. add() first turns
 * a record away for its position or name, then cleans the other fields, and at last either folds
 * the record into an earlier course or appends it under a key of its own. The course list and the
 * origins list grow in step, and the name table holds indexes into both, so an index stays good
 * until takeCourses() empties them together. The first record of a course wins, so the result
 * depends on the order of the calls to add().
 */
#include "coursecollector.h"

#include "importreport.h"
#include "textcleaner.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace teesky::server {

namespace {

constexpr double earthRadiusMetres = 6371008.8;

// Fills a gap and leaves a value already there alone, so the record added first decides wherever
// both have one.
void mergeInto(QString &kept, const QString &other)
{
    if (kept.isEmpty())
        kept = other;
}

} // namespace

// Great-circle distance by the haversine formula, in metres, from degrees. One degree of latitude
// gives about 111195 m, so two records 0.001 degrees apart north to south are 111 m apart and can
// merge, while 0.002 degrees, 222 m, is beyond duplicateDistanceMetres.
double CourseCollector::distanceMetres(double lat1, double lon1, double lat2, double lon2)
{
    const double rad = M_PI / 180;
    const double dLat = (lat2 - lat1) * rad;
    const double dLon = (lon2 - lon1) * rad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push the root a hair above 1 for points on opposite sides of the globe; asin
    // would then return NaN, hence the min.
    return 2 * earthRadiusMetres * std::asin(std::min(1.0, std::sqrt(a)));
}

QString CourseCollector::listKey(const QString &name, const QString &town, const QString &country)
{
    // The unit separator keeps the fields apart: name "A B" without a town and name "A" with town
    // "B" must not hash alike. Changing this basis changes the key of each listed course.
    const QString basis = TextCleaner::normalised(name) + u'\x1f' + TextCleaner::normalised(town) + u'\x1f'
        + TextCleaner::normalised(country);
    // 20 hex digits keep 80 bits of the hash, so the whole key is 24 characters long.
    const QByteArray hash = QCryptographicHash::hash(basis.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("csv/") + QString::fromLatin1(hash);
}

QString CourseCollector::cleanField(const RawCourse &raw, const QByteArray &value, qsizetype maxLength,
                                    const char *field, bool *changed)
{
    if (value.isEmpty())
        return {};
    TextCleaner::Fixes fixes;
    QString text = TextCleaner::cleanUtf8(value, maxLength, &fixes);
    if (fixes) {
        m_report->fix(raw.origin, QString::fromLatin1(field) + QStringLiteral(": ") + TextCleaner::describe(fixes));
        *changed = true;
    }
    return text;
}

QString CourseCollector::cleanPhone(const QString &phone)
{
    // The first of a "a; b" list; a number has digits and little else.
    QString first = phone.section(u';', 0, 0).trimmed();
    // Letters are refused, so "040 123 ext 5" gives an empty result, which add() reports as left
    // out.
    static const QRegularExpression allowed(QStringLiteral("^\\+?[0-9 ()./-]{3,40}$"));
    if (!allowed.match(first).hasMatch())
        return {};
    return first;
}

QString CourseCollector::cleanHomepage(const QString &homepage)
{
    QString text = homepage.section(u';', 0, 0).trimmed();
    if (text.isEmpty())
        return {};
    // Lists often give a bare host name; without a scheme the check below would refuse it.
    if (!text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("https://"));
    // Only web addresses: the app opens this in the system.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

QString CourseCollector::cleanCountry(const QString &country)
{
    const QString text = country.trimmed();
    // Two letters are taken as a code without looking them up: "de" becomes "DE".
    if (text.size() == 2 && text.at(0).isLetter() && text.at(1).isLetter())
        return text.toUpper();
    // Course lists often spell the country out: its English name as Qt
    // knows it, or one of the usual short forms, gives the code.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> table;
        // Starts at 1 because 0 is Qt's value for any territory. Codes that are not two characters
        // long, such as the numeric one for the world, stay out of the table.
        for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
            const auto territory = QLocale::Territory(t);
            const QString code = QLocale::territoryToCode(territory);
            if (code.size() == 2)
                table.insert(QLocale::territoryToString(territory).toCaseFolded(), code);
        }
        // Inserted after Qt's own names, so these win where a name is in both.
        for (const auto &[name, code] : {std::pair{"usa", "US"}, std::pair{"united states of america", "US"},
                                         std::pair{"uk", "GB"}, std::pair{"great britain", "GB"},
                                         std::pair{"england", "GB"}, std::pair{"scotland", "GB"},
                                         std::pair{"wales", "GB"}, std::pair{"northern ireland", "GB"}})
            table.insert(QString::fromLatin1(name), QString::fromLatin1(code));
        return table;
    }();
    // "Scotland" gives "GB"; a name the table lacks comes back trimmed but otherwise as written.
    return names.value(text.toCaseFolded(), text);
}

void CourseCollector::add(const RawCourse &raw)
{
    if (!raw.hasPosition) {
        m_report->skip(raw.origin, QStringLiteral("no position"));
        return;
    }
    // NaN fails every comparison, so the range tests alone would let it through. The limits
    // themselves, 90 and 180 degrees, are accepted.
    if (!std::isfinite(raw.lat) || !std::isfinite(raw.lon) || raw.lat < -90 || raw.lat > 90 || raw.lon < -180
        || raw.lon > 180) {
        m_report->skip(raw.origin, QStringLiteral("position out of range"),
                       QString::number(raw.lat) + u',' + QString::number(raw.lon));
        return;
    }
    // 0° N 0° E is where records without a position land; no course lies there.
    if (raw.lat == 0 && raw.lon == 0) {
        m_report->skip(raw.origin, QStringLiteral("position 0,0"));
        return;
    }

    bool changed = false;
    ImportedCourse course;
    course.coursename = cleanField(raw, raw.name, maxNameLength, "name", &changed);
    // Tested after cleaning, since a name can be present in the record and still have nothing
    // left; the two reasons in the report tell these cases apart.
    if (course.coursename.isEmpty()) {
        m_report->skip(raw.origin, raw.name.isEmpty() ? QStringLiteral("no name") : QStringLiteral("name unusable"));
        return;
    }
    course.town = cleanField(raw, raw.town, maxFieldLength, "town", &changed);
    course.region = cleanField(raw, raw.region, maxFieldLength, "region", &changed);
    course.country = cleanCountry(cleanField(raw, raw.country, maxFieldLength, "country", &changed));
    // Set before the key is made, so the default country goes into listKey() just as a stated one
    // does.
    if (course.country.isEmpty())
        course.country = m_defaultCountry;
    course.address = cleanField(raw, raw.address, maxFieldLength, "address", &changed);
    const QString phone = cleanField(raw, raw.phone, maxFieldLength, "phone", &changed);
    course.phone = cleanPhone(phone);
    if (!phone.isEmpty() && course.phone.isEmpty())
        m_report->fix(raw.origin, QStringLiteral("phone: not a number, left out"));
    const QString homepage = cleanField(raw, raw.homepage, maxHomepageLength, "homepage", &changed);
    course.homepage = cleanHomepage(homepage);
    if (!homepage.isEmpty() && course.homepage.isEmpty())
        m_report->fix(raw.origin, QStringLiteral("homepage: not a web address, left out"));
    course.keywords = cleanField(raw, raw.keywords, maxKeywordsLength, "keywords", &changed);
    const QString zone = cleanField(raw, raw.timezone, 64, "timezone", &changed);
    // One to three parts, such as "UTC", "Europe/Berlin" or "America/Argentina/Buenos_Aires".
    // Anything else leaves the zone empty, so it can still be filled from a duplicate or by the
    // caller.
    static const QRegularExpression zoneName(QStringLiteral("^[A-Za-z]+(/[A-Za-z0-9_+-]+){0,2}$"));
    if (zoneName.match(zone).hasMatch())
        course.timezone = zone;
    course.lat = raw.lat;
    course.lon = raw.lon;

    const QString name = TextCleaner::normalised(course.coursename);
    // Creates an empty list for a new name. The reference is used again at the end, so nothing in
    // between may insert into m_byName.
    QList<qsizetype> &sameName = m_byName[name];
    for (const qsizetype index : std::as_const(sameName)) {
        ImportedCourse &kept = m_courses[index];
        if (distanceMetres(kept.lat, kept.lon, course.lat, course.lon) <= duplicateDistanceMetres) {
            mergeInto(kept.town, course.town);
            mergeInto(kept.region, course.region);
            mergeInto(kept.address, course.address);
            mergeInto(kept.phone, course.phone);
            mergeInto(kept.homepage, course.homepage);
            mergeInto(kept.timezone, course.timezone);
            // The joined text is cleaned again to hold it to maxKeywordsLength; what that cuts is
            // not reported.
            if (!course.keywords.isEmpty() && !kept.keywords.contains(course.keywords)) {
                TextCleaner::Fixes ignored;
                kept.keywords = TextCleaner::clean(kept.keywords + u' ' + course.keywords, maxKeywordsLength, &ignored);
            }
            m_report->skip(raw.origin, QStringLiteral("duplicate"), QStringLiteral("same name within 200 m as ") + m_origins[index]);
            return;
        }
    }

    // A key from the source is preferred, as it does not change when the course is renamed.
    QString key = raw.sourceKey.isEmpty() ? listKey(course.coursename, course.town, course.country) : raw.sourceKey;
    if (m_byKey.contains(key)) {
        // The same name, town and country twice, far apart: the later one
        // is told apart by a counter (stable while the list keeps its order).
        int n = 2;
        // The first holder keeps the plain key, the second gets "-2", the third "-3".
        while (m_byKey.contains(key + u'-' + QString::number(n)))
            ++n;
        key += u'-' + QString::number(n);
    }
    course.sourceKey = key;
    // The size before the append is the index the course is about to get, so both tables must be
    // filled before m_courses grows.
    m_byKey.insert(key, m_courses.size());
    sameName.append(m_courses.size());
    m_courses.append(std::move(course));
    m_origins.append(raw.origin);
}

QList<ImportedCourse> CourseCollector::takeCourses()
{
    // The indexes would point into a list that is gone, so the tables go with it. The default
    // country stays, and the collector can be filled again.
    m_byName.clear();
    m_byKey.clear();
    m_origins.clear();
    return std::exchange(m_courses, {});
}

} // namespace teesky::server
