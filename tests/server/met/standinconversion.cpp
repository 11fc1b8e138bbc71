// A stand-in for the converter, for the source's own tests: it checks that
// the answer is a Locationforecast JSON with a time series and wraps its
// update stamp, so a test can tell which upstream answer made an answer.
#include "server/met/metconversion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace teesky::server {

std::optional<ConvertedForecast> convertLocationforecast(const QByteArray &completeJson, const QTimeZone &zone,
                                                         const QDateTime &now, QString *error)
{
    QJsonParseError parse{};
    const QJsonDocument json = QJsonDocument::fromJson(completeJson, &parse);
    const QJsonObject properties = json.object().value(QLatin1String("properties")).toObject();
    const QJsonArray series = properties.value(QLatin1String("timeseries")).toArray();
    if (parse.error != QJsonParseError::NoError || series.isEmpty()) {
        if (error)
            *error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("no timeseries");
        return std::nullopt;
    }
    const QByteArray updated =
        properties.value(QLatin1String("meta")).toObject().value(QLatin1String("updated_at")).toString().toLatin1();
    const QByteArray day = now.toTimeZone(zone.isValid() ? zone : QTimeZone::utc()).date().toString(Qt::ISODate).toLatin1();
    ConvertedForecast made;
    made.document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<weatherdata updated=\"" + updated + "\" zone=\""
                    + zone.id() + "\" periods=\"" + QByteArray::number(series.size()) + "\"/>\n";
    made.uvList = "[{\"updated\":\"" + updated + "\",\"day\":\"" + day + "\"}]";
    return made;
}

} // namespace teesky::server
