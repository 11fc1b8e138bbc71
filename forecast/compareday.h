#pragma once

#include "comparerow.h"
#include "service/courserecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace teesky {

struct ForecastData;

// One course's figures for today, tomorrow and the day after in the
// course's clock (at `now`), from its forecast document and UV list as the
// forecast screen gets them (a kept copy through keptFromNow). Each day is
// what that day's panel shows (rating, best tee time, highest temperature,
// wind force, gust) plus the rain over its daylight hours; a day without a
// panel has no entry, and a document that does not read or has nothing to
// show gives none at all.
QList<CompareDay> compareDays(const QByteArray &document, const QList<UvEntry> &uv, const CourseDetail &course,
                              const QDateTime &now = QDateTime::currentDateTime());

// A kept document and its UV list as the forecast screen shows them at a
// reading of the course's clock: the hours before the current one left out,
// and the UV list's days with the document's days that passed.
struct KeptNow
{
    QByteArray document; // empty when no point entry is left
    QList<UvEntry> uv;
};
KeptNow keptFromNow(const QByteArray &document, const QList<UvEntry> &uv, const QDateTime &clockNow);

// The precipitation (mm) of the document's periods inside a day's daylight,
// each period counted by the share of it that falls inside: from sunrise to
// sunset, the whole day when the sun does not set, 0 when it does not rise.
// NaN when no period of the document falls inside (the daylight passed or
// lies beyond the document) or without a daylight entry.
double daylightRain(const ForecastData &data, const DayLight &daylight);

} // namespace teesky
