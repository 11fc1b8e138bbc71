#pragma once

#include "comparerow.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace teesky {

struct CourseDetail;
struct ForecastData;
struct UvEntry;

// One course's figures for today, tomorrow and the day after in the
// course's clock, from its forecast document and UV list as the forecast
// screen gets them. Each day is what that day's panel shows (rating, best
// tee time, highest temperature, wind force, gust) plus the rain over its
// daylight hours; a day without a panel has no entry, and a document that
// does not read or has nothing left to come gives none at all. The points
// and periods before the current hour are left out first, as for a kept
// forecast, and the UV list loses the days that went with them.
QList<CompareDay> compareDays(const QByteArray &document, const QList<UvEntry> &uv, const CourseDetail &course,
                              const QDateTime &now = QDateTime::currentDateTime());

// The precipitation (mm) of the document's periods inside a day's daylight,
// each period counted by the share of it that falls inside: from sunrise to
// sunset, the whole day when the sun does not set, 0 when it does not rise.
// NaN without a daylight entry or without periods.
double daylightRain(const ForecastData &data, const DayLight &daylight);

} // namespace teesky
