#pragma once

class QDateTime;

namespace teesky {

class courseForecast;

// Below the header: the note of a kept forecast (when offlineSince is
// valid), the course's name, a separator and the address.
void placeCourseTexts(courseForecast &screen, const QDateTime &offlineSince);

} // namespace teesky
