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
