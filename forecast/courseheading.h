#pragma once

namespace teesky {

class courseForecast;
struct ForecastAge;

// Below the header: the note of a forecast that is not fresh (with "Try
// again" beside a kept one's), the course's name, a separator and the
// address.
void placeCourseTexts(courseForecast &screen, const ForecastAge &age);

// On a screen wider than tall the name and address stand in a column at the
// left, this percentage of the width, and the day panels fill the rest.
constexpr double kLandscapeTextColumn = 36;

// Where the panels and, in landscape, the texts may start: under the header
// and under the note of a forecast that is not fresh.
int courseTextsTop(const courseForecast &screen);

} // namespace teesky
