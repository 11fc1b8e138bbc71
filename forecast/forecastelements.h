#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstring>
#include <optional>

namespace teesky {

// The point elements of a forecast document, in the order of ForecastData's
// lists. Their names are the document's element names and the keys of
// valuesPerDate. windGust (m/s) came last and stays last.
enum class PointElement {
    Temperature,
    WindDirection,
    WindSpeed,
    Humidity,
    Pressure,
    Cloudiness,
    Fog,
    LowClouds,
    MediumClouds,
    HighClouds,
    DewpointTemperature,
    Precipitation,
    WindGust,
};

inline constexpr std::array<const char *, 13> kPointElementNames = {
    "temperature", "windDirection", "windSpeed",           "humidity",      "pressure",
    "cloudiness",  "fog",           "lowClouds",           "mediumClouds",  "highClouds",
    "dewpointTemperature",          "precipitation",       "windGust"};

constexpr int elementIndex(PointElement e) { return int(e); }

inline QLatin1StringView elementName(PointElement e)
{
    return QLatin1StringView(kPointElementNames[size_t(e)]);
}

// The name as a QString, made once: the keys of valuesPerDate.
inline const QString &elementKey(PointElement e)
{
    static const std::array<QString, kPointElementNames.size()> keys = [] {
        std::array<QString, kPointElementNames.size()> k;
        for (size_t i = 0; i < k.size(); ++i)
            k[i] = QString::fromLatin1(kPointElementNames[i]);
        return k;
    }();
    return keys[size_t(e)];
}

// Physical bounds of a point value: a number outside them (or an infinite
// one, whatever its spelling: "inf", "1e999", "nan") is no reading that could be, and the
// reader passes it over like a text without a digit. Percentages may stray a
// point past 0 and 100 (rounding: "-0.0", "100.4"); Beaufort forces run to
// what 150 m/s gives, and the rating clamps them to the scale. Pressure is
// only stored and has no bounds.
inline constexpr double kMaxCelsius = 100;
inline constexpr double kMaxWindMps = 150;
inline constexpr double kMaxBeaufortForce = 31.8; // (150 / 0.836)^(2/3)
inline constexpr double kMaxMmPerHour = 500;
inline constexpr double kPercentTolerance = 1;

// NaN (a text that is no number, such as "2,5") is not judged here: such a
// text stays as the document has it and reads as no number later.
inline bool isPhysical(PointElement e, double v)
{
    if (!(v == v) || e == PointElement::Pressure)
        return true;
    if (v - v != 0) // infinite
        return false;
    auto within = [v](double lo, double hi) { return v >= lo && v <= hi; };
    switch (e) {
    case PointElement::Temperature:
    case PointElement::DewpointTemperature:
        return within(-kMaxCelsius, kMaxCelsius);
    case PointElement::WindDirection:
        return within(-360, 360);
    case PointElement::WindSpeed:
        return within(-1, kMaxBeaufortForce);
    case PointElement::WindGust:
        return within(0, kMaxWindMps);
    case PointElement::Precipitation:
        return within(0, kMaxMmPerHour);
    case PointElement::Pressure:
        return true;
    default: // the percentages
        return within(-kPercentTolerance, 100 + kPercentTolerance);
    }
}

// An amount over a period of `hours`: at most kMaxMmPerHour for each hour
// (a shorter period counts as one hour).
inline bool isPhysicalAmount(double mm, double hours)
{
    return !(mm == mm) || mm >= 0 && mm <= kMaxMmPerHour * (hours > 1 ? hours : 1);
}

// The element a document name stands for, if it is one of the list.
inline std::optional<PointElement> pointElementNamed(QStringView name)
{
    for (size_t i = 0; i < kPointElementNames.size(); ++i) {
        if (name == QLatin1StringView(kPointElementNames[i]))
            return PointElement(i);
    }
    return std::nullopt;
}

// The same for a name straight from the parser: one comparison per
// element, the first letters pick the candidate.
inline std::optional<PointElement> pointElementNamed(const char *name)
{
    auto is = [name](PointElement e) -> std::optional<PointElement> {
        return std::strcmp(name, kPointElementNames[size_t(e)]) == 0 ? std::optional(e) : std::nullopt;
    };
    using E = PointElement;
    switch (name[0]) {
    case 't': return is(E::Temperature);
    case 'w': // windDirection, windSpeed, windGust: the fifth letter tells them apart
        if (name[1] != 'i' || name[2] != 'n' || name[3] != 'd')
            return std::nullopt;
        return name[4] == 'D' ? is(E::WindDirection) : name[4] == 'G' ? is(E::WindGust) : is(E::WindSpeed);
    case 'h': return name[1] == 'u' ? is(E::Humidity) : is(E::HighClouds);
    case 'p': return name[1] == 'r' && name[2] == 'e' && name[3] == 's' ? is(E::Pressure) : is(E::Precipitation);
    case 'c': return is(E::Cloudiness);
    case 'f': return is(E::Fog);
    case 'l': return is(E::LowClouds);
    case 'm': return is(E::MediumClouds);
    case 'd': return is(E::DewpointTemperature);
    default: return std::nullopt;
    }
}

} // namespace teesky
