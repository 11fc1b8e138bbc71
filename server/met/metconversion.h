#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace teesky::server {

// Both of our answers for one point, made from one upstream answer.
struct ConvertedForecast
{
    QByteArray document; // the forecast document the app reads (cacheForecast.php)
    QByteArray uvList;   // the UV list, one entry per local day from today (getUVi.php)
};

// Converts a Locationforecast 2.0 `complete` JSON answer into our document
// and UV list, with times in the course's zone. `now` is the service clock.
// Nothing on an answer that does not read, with the reason in `error`.
std::optional<ConvertedForecast> convertLocationforecast(const QByteArray &completeJson, const QTimeZone &zone,
                                                         const QDateTime &now, QString *error);

} // namespace teesky::server
