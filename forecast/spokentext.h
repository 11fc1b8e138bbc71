#pragma once

#include "app/core/temperatureregistry.h"
#include "daysummary.h"
#include "headerart.h"
#include "striplayout.h"

#include <QString>

namespace teesky {

struct CourseDetail;
struct ForecastData;

// What a screen reader says for the forecast screen's panels, strip blocks
// and header controls, worked out without any widget.
namespace SpokenText {

// "−0.7 °C", "30.7 °F": the shown value, with a true minus sign and a space.
QString temperature(double celsius, TemperatureScale scale);
// One of the eight points a wind comes from: "north", "north-east", ...
QString compassPoint(double degrees);

// "Wednesday 23-12: golf 7 of 10, highest −0.7 °C, wind 3 Beaufort from the
// north-east, gusts up to 12 m/s, UV 1.2 low, best tee time 10:00"
QString panelName(const DaySummary &day, TemperatureScale scale);
// The details page and what Enter does: "Humidity 81%, cloudiness 35%, ..."
QString panelDescription(const DaySummary &day, TemperatureScale scale);

// "Today 9:00: no rain, 12.5 °C, wind 3 Beaufort"
QString blockName(const StripBlock &block, const ForecastData &data, TemperatureScale scale);
QString stripDescription(int blocks);

struct Control
{
    QString name;
    QString description;
};
// A header control, in the state it is in now.
Control headerControl(HeaderButton::Kind kind, const CourseDetail &course, bool favourite, TemperatureScale scale);

} // namespace SpokenText
} // namespace teesky
