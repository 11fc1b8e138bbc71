#pragma once

#include "daylight.h"
#include "striplayout.h"

#include <QList>

namespace teesky {

// A stretch of the strip drawing, in its pixels, where the sun is down.
struct NightSpan
{
    double from = 0;
    double to = 0;
    bool operator==(const NightSpan &) const = default;
};

// Where the strip's night hours lie. A block stands for the time from its
// start to the next block's start (the last one as long as the one before),
// spread evenly over its width; times are compared as clock readings, the
// strip's hours against the course's sunrise and sunset. Hours outside the
// days that `daylight` covers are not shaded.
QList<NightSpan> nightSpans(const QList<StripBlock> &blocks, double blockWidth, const DayLights &daylight);

} // namespace teesky
