#pragma once

namespace teesky {

class courseForecast;
struct ForecastAge;

// Below the header: the note of a forecast that is not fresh (with "Try
// again" beside a kept one's), the course's name, a separator and the
// address.
void placeCourseTexts(courseForecast &screen, const ForecastAge &age);

} // namespace teesky
