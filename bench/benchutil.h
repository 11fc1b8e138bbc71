#pragma once

// Plain timed loops: the median of repeated runs, printed as one line
//   name: value unit | baseline: value unit | ratio: x
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace teesky::bench {

template <typename F>
double medianMs(int runs, F &&work)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void report(const char *name, double value, const char *baselineName, double baseline, const char *unit = "ms")
{
    std::printf("%s: %.3f %s | %s: %.3f %s | ratio: %.2f\n", name, value, unit, baselineName, baseline, unit,
                baseline > 0 ? value / baseline : 0.0);
    std::fflush(stdout);
}

} // namespace teesky::bench
