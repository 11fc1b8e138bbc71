/*
 * Maps a weather symbol code to the older number and id by way of a fixed table. The time-of-day
 * suffix is cut off first, the rest is looked up as a whole, and the suffix then decides between
 * the day number and the night number.
 */
#include "metsymbols.h"

#include <iterator>

namespace teesky::server {

namespace {

struct Row
{
    const char *code; // the symbol_code without its _day/_night/_polartwilight suffix
    int number;
    const char *id;
    bool variants; // has day, night and polar-twilight forms (a sun or a moon)
};

// MET Norway's published correspondence of the weather icon codes to the
// legacy symbol numbers and ids (the legends of weathericon 2.0, with their
// spellings: "lightssleet…" and "lightssnow…" are theirs).
constexpr Row kRows[] = {
    {"clearsky", 1, "Sun", true},
    {"fair", 2, "LightCloud", true},
    {"partlycloudy", 3, "PartlyCloud", true},
    {"cloudy", 4, "Cloud", false},
    {"rainshowers", 5, "LightRainSun", true},
    {"rainshowersandthunder", 6, "LightRainThunderSun", true},
    {"sleetshowers", 7, "SleetSun", true},
    {"snowshowers", 8, "SnowSun", true},
    {"rain", 9, "LightRain", false},
    {"heavyrain", 10, "Rain", false},
    {"heavyrainandthunder", 11, "RainThunder", false},
    {"sleet", 12, "Sleet", false},
    {"snow", 13, "Snow", false},
    {"snowandthunder", 14, "SnowThunder", false},
    {"fog", 15, "Fog", false},
    {"sleetshowersandthunder", 20, "SleetSunThunder", true},
    {"snowshowersandthunder", 21, "SnowSunThunder", true},
    {"rainandthunder", 22, "LightRainThunder", false},
    {"sleetandthunder", 23, "SleetThunder", false},
    {"lightrainshowersandthunder", 24, "DrizzleThunderSun", true},
    {"heavyrainshowersandthunder", 25, "RainThunderSun", true},
    {"lightssleetshowersandthunder", 26, "LightSleetThunderSun", true},
    {"heavysleetshowersandthunder", 27, "HeavySleetThunderSun", true},
    {"lightssnowshowersandthunder", 28, "LightSnowThunderSun", true},
    {"heavysnowshowersandthunder", 29, "HeavySnowThunderSun", true},
    {"lightrainandthunder", 30, "DrizzleThunder", false},
    {"lightsleetandthunder", 31, "LightSleetThunder", false},
    {"heavysleetandthunder", 32, "HeavySleetThunder", false},
    {"lightsnowandthunder", 33, "LightSnowThunder", false},
    {"heavysnowandthunder", 34, "HeavySnowThunder", false},
    {"lightrainshowers", 40, "DrizzleSun", true},
    {"heavyrainshowers", 41, "RainSun", true},
    {"lightsleetshowers", 42, "LightSleetSun", true},
    {"heavysleetshowers", 43, "HeavySleetSun", true},
    {"lightsnowshowers", 44, "LightSnowSun", true},
    {"heavysnowshowers", 45, "HeavysnowSun", true},
    {"lightrain", 46, "Drizzle", false},
    {"lightsleet", 47, "LightSleet", false},
    {"heavysleet", 48, "HeavySleet", false},
    {"lightsnow", 49, "LightSnow", false},
    {"heavysnow", 50, "HeavySnow", false},
};

// Cuts `suffix` off the caller's view and reports whether it was there. Only the view gets
// shorter; the characters stay where they are.
bool chopSuffix(QByteArrayView &code, QByteArrayView suffix)
{
    if (!code.endsWith(suffix))
        return false;
    code.chop(suffix.size());
    return true;
}

} // namespace

// "partlycloudy_night" becomes "partlycloudy" with `night` set, finds number 3 and returns 103
// with "PartlyCloud"; with "_day" it returns 3. "rain" returns 9. "cloudy_day" and a bare
// "clearsky" return number 0 and a null id, because the suffix does not fit the row. The id points
// to a string literal, so it stays valid.
LegacySymbol legacySymbol(QByteArrayView code)
{
    bool night = false;
    bool form = chopSuffix(code, "_day");
    // Tried only if "_day" was absent, so at most one suffix is removed. Polar twilight counts as
    // night here.
    if (!form && (chopSuffix(code, "_night") || chopSuffix(code, "_polartwilight")))
        form = night = true;
    // Whole codes are compared, so "rain" does not match "rainshowers" and the order of the rows
    // does not matter.
    for (const Row &row : kRows) {
        if (code != QByteArrayView(row.code))
            continue;
        // A code names its form exactly when the symbol has forms.
        if (form != row.variants)
            return {};
        return {night ? row.number + 100 : row.number, row.id};
    }
    return {};
}

} // namespace teesky::server
