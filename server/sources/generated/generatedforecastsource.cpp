/*
 * Answers forecast and UV requests from a pinned file when there is one, else from the weather
 * generator. Both methods first ask pinnedFile and take empty bytes to mean that nothing is
 * pinned. Each calls done before it returns, exactly once, with status 200.
 */
#include "generatedforecastsource.h"

#include "uvmodel.h"
#include "weathergenerator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace teesky::server {

namespace {
const QByteArray kJson = "application/json; charset=utf-8";
const QByteArray kXml = "text/xml; charset=utf-8";
} // namespace

// Tries the file for this position first, then the general one: forecast-59.91,10.75.xml before
// forecast.xml. The position is matched as the request wrote it, so 59.910 names another file. The
// first file that opens ends the search, even an empty one.
QByteArray GeneratedForecastSource::pinnedFile(const QString &stem, const ForecastQuery &query,
                                               const char *suffix) const
{
    if (m_pinnedDir.isEmpty())
        return {};
    // Only plain numbers go into a name, so the name stays in the folder.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]+)?$"));
    QStringList names;
    if (plain.match(query.latText).hasMatch() && plain.match(query.lonText).hasMatch())
        names << stem + QLatin1Char('-') + query.latText + QLatin1Char(',') + query.lonText + QLatin1String(suffix);
    names << stem + QLatin1String(suffix);
    const QDir dir(m_pinnedDir);
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

void GeneratedForecastSource::document(const ForecastQuery &query, Done done)
{
    const QByteArray pinned = pinnedFile(QStringLiteral("forecast"), query, ".xml");
    if (!pinned.isEmpty()) {
        done({200, kXml, pinned, {}});
        return;
    }
    done({200, kXml, WeatherGenerator(query.lat, query.lon, query.zone).forecastDocument(m_now()), {}});
}

void GeneratedForecastSource::uvList(const ForecastQuery &query, Done done)
{
    const QByteArray pinned = pinnedFile(QStringLiteral("uv"), query, ".json");
    if (!pinned.isEmpty()) {
        done({200, kJson, pinned, {}});
        return;
    }
    // The time is read once, so the clouds and the dates below start from the same moment even
    // around midnight.
    const QDateTime t = m_now();
    const QList<double> clouds = WeatherGenerator(query.lat, query.lon, query.zone).daytimeCloudFraction(t, kUvDays);
    // The first day is the local date in the course's zone: at 23:30 UTC a course at UTC+2 already
    // starts with the next day.
    const QDate first = t.toTimeZone(query.zone).date();
    QJsonArray days;
    for (int d = 0; d < kUvDays; ++d) {
        const QDate date = first.addDays(d);
        // value() gives 0 for a day beyond the end of the cloud list, where indexing would be
        // invalid.
        days.append(QJsonObject{{QStringLiteral("date"), date.toString(Qt::ISODate)},
                                {QStringLiteral("UV index"), uvIndex(query.lat, date, clouds.value(d))}});
    }
    done({200, kJson, QJsonDocument(days).toJson(QJsonDocument::Compact), {}});
}

} // namespace teesky::server
