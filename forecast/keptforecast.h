#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace teesky {

// A kept forecast document as it stands at a clock reading of the course's
// clock (the clock its time stamps are written in): the point entries
// before the current hour and the periods that start before it are left
// out, so that the panels begin today and the strip at the current hour.
// Empty when no point entry is left: a forecast wholly in the past is no
// forecast. A document that does not parse is given back as it is, for the
// reader to turn away with its reason.
QByteArray forecastFromNow(const QByteArray &document, const QDateTime &clockNow);

// The course's clock now as a zoneless reading (Qt::UTC), as the document's
// stamps are: in the course's zone where it has one, else the phone's.
QDateTime courseClockNow(const QTimeZone &zone, const QDateTime &now = QDateTime::currentDateTime());

} // namespace teesky
