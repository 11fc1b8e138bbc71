#pragma once

namespace teesky {

class courseForecast;

// The credits for the course's and the forecast's data ("Weather data: MET
// Norway"), as the course record names them, in one quiet line under the
// strip. Nothing when the record names none.
void placeDataCredits(courseForecast &screen);

} // namespace teesky
