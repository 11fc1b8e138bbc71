#include "benchreport.h"

#include "main.h"
#include "processstats.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace teesky {

BenchReport::BenchReport(main *root, const QString &search, int pick, QObject *parent) : QObject(parent), m_root(root)
{
    connect(root, &main::searchShown, this, [this, search, pick] {
        if (m_reported)
            return;
        if (pick <= 0) {
            QTimer::singleShot(0, this, &BenchReport::ready);
            return;
        }
        if (SearchScreenBase *screen = m_root->searchScreen()) {
            screen->typeSearch(search);
            QTimer::singleShot(300, this, [screen, pick] { screen->pickRow(pick); });
        }
    });
    connect(root, &main::forecastShown, this, &BenchReport::ready);
}

void BenchReport::ready()
{
    if (m_reported)
        return;
    m_reported = true;
    std::printf("ready_ms=%.1f\n", processstats::sinceStartMs());
    std::fflush(stdout);
    // Let the last paints and answers settle, then watch the idle app.
    QTimer::singleShot(500, this, [] {
        const double before = processstats::cpuSeconds();
        QTimer::singleShot(kIdleMs, qApp, [before] {
            std::printf("peak_rss_kb=%ld\n", processstats::peakResidentKb());
            std::printf("idle_cpu_percent=%.2f\n", (processstats::cpuSeconds() - before) * 100.0 * 1000.0 / kIdleMs);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace teesky
