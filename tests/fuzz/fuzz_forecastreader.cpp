// Bytes as a forecast document: every list, both chart series and their
// geometry, the strip's blocks, and each day panel's values and rating.
#include "forecast/daysummary.h"
#include "forecast/forecastreader.h"
#include "forecast/linechartgeometry.h"
#include "forecast/striplayout.h"
#include "service/courserecords.h"

#include <cmath>

// Runs arbitrary bytes through the reader and then the calculations that use its data. Refused
// documents end the run early. Most results are dropped, since reaching the end without a crash is
// the test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    ForecastReader reader;
    if (!reader.processForecast(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    reader.buildTemperatureArray();
    reader.buildWindArray();
    const ForecastData &d = reader.data();
    for (const QList<double> *series : {&d.graphTempArr, &d.graphWindArr}) {
        // Geometry is only asked for with at least two points, enough for a line.
        if (series->size() > 1) {
            const ChartGeometry g = chartGeometry(*series, 4000, 280, 4);
            curveControls(g.points);
        }
    }
    const QList<StripBlock> blocks = StripLayout::blocks(d, StripLayout::blockWidth(72, d.precipitation.size()));
    for (const StripBlock &b : blocks) {
        StripLayout::barHeight(b.amount, 300);
        StripLayout::amountLabel(b.amount);
        StripLayout::dayLabel(b.index, b.start);
    }
    for (int pos : d.dayForecastPositions) {
        const DaySummary s = summarizeDay(d, pos, UvEntry{QStringLiteral("3.5"), 3.5});
        // A rated day must score 1 to 10 and an unrated one exactly 0, so 0 with the rated flag
        // set traps.
        if (s.rating.rated ? s.rating.rating < 1 || s.rating.rating > 10 : s.rating.rating != 0)
            __builtin_trap();
    }
    hasAnythingToShow(d);
    return 0;
}
