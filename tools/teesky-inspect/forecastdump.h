#pragma once

#include "forecast/daylight.h"
#include "forecast/forecastreader.h"
#include "service/courserecords.h"

#include "forecast/daylight.h"

#include <QJsonObject>

#include <optional>

namespace teesky {

// Everything the reader made of one document, as the inspect tool prints it:
// every list, the chart series and the day panels of a screen of that size.
// The reader's golden test compares against the same dump. With the course's
// daylight, each panel also has its "sunrise" and "sunset" ("HH:MM" in the
// course's clock, null when the sun does not rise or set that day) and tee
// times need it: without it every panel's "bestTeeTime" is null.
QJsonObject forecastDump(const ForecastData &data, const QList<UvEntry> &uv, double inches,
                         const std::optional<DayLights> &daylight = std::nullopt);
QByteArray forecastDumpText(const ForecastData &data, const QList<UvEntry> &uv, double inches,
                            const std::optional<DayLights> &daylight = std::nullopt);

} // namespace teesky
