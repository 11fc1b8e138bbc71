#pragma once

#include "forecast/daylight.h"
#include "forecast/forecastreader.h"
#include "service/courserecords.h"

#include <QJsonObject>

namespace teesky {

// Everything the reader made of one document, as the inspect tool prints it:
// every list, the chart series and the day panels of a screen of that size.
// The reader's golden test compares against the same dump. Tee times need
// the course's daylight; without it every panel has none.
QJsonObject forecastDump(const ForecastData &data, const QList<UvEntry> &uv, double inches,
                         const DayLights &daylight = {});
QByteArray forecastDumpText(const ForecastData &data, const QList<UvEntry> &uv, double inches,
                            const DayLights &daylight = {});

} // namespace teesky
