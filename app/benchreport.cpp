/*
 * Measures start-up and idle behaviour, prints the figures and ends the app. BenchReport waits for
 * the screen it was asked for, prints ready_ms, then runs one timer twice: first to let things
 * settle, then for the idle spell. During the second run TimerWatch, an event filter on the
 * application, counts timer events, leaving out that timer itself.
 */
#include "benchreport.h"

#include "main.h"
#include "processstats.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace teesky {

TimerWatch::TimerWatch(QObject *parent) : QObject(parent)
{
}

TimerWatch::~TimerWatch()
{
    stop();
}

void TimerWatch::start()
{
    // Each start counts from zero, but a filter already in place is not installed again.
    m_count = 0;
    m_receivers.clear();
    if (!m_watching && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_watching = true;
    }
    m_clock.start();
}

void TimerWatch::stop()
{
    // A second stop ends here and so keeps the time the first one measured.
    if (!m_watching)
        return;
    m_watchedMs = m_clock.elapsed();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_watching = false;
}

double TimerWatch::perSecond() const
{
    const qint64 ms = m_watching ? m_clock.elapsed() : m_watchedMs;
    // 10 events in 5000 ms give 10 * 1000.0 / 5000 = 2 per second; with no time elapsed the rate
    // is 0 instead of a division by zero.
    return ms > 0 ? m_count * 1000.0 / double(ms) : 0;
}

QString TimerWatch::receivers() const
{
    // A hash has no order of its own, so its pairs are copied into a list for sorting.
    QList<std::pair<QString, int>> all(m_receivers.keyValueBegin(), m_receivers.keyValueEnd());
    std::sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList out;
    for (const auto &[who, n] : all)
        out << QStringLiteral("%1 x%2").arg(who).arg(n);
    return out.join(QStringLiteral(", "));
}

bool TimerWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer && !m_passOver.contains(watched)) {
        ++m_count;
        QString who = QString::fromLatin1(watched->metaObject()->className());
        if (!watched->objectName().isEmpty())
            who += QLatin1Char(' ') + watched->objectName();
        if (const QObject *up = watched->parent()) {
            who += QStringLiteral(" (in %1").arg(QString::fromLatin1(up->metaObject()->className()));
            if (!up->objectName().isEmpty())
                who += QLatin1Char(' ') + up->objectName();
            who += QLatin1Char(')');
        }
        // Receivers are told apart by this text alone: unnamed timers under parents of the same
        // class and name share one entry.
        ++m_receivers[who];
    }
    // The filter only looks; the event still goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

BenchReport::BenchReport(main *root, const QString &search, int pick, QObject *parent)
    : QObject(parent), m_root(root), m_timers(new TimerWatch(this)), m_clock(new QTimer(this))
{
    m_clock->setSingleShot(true);
    m_timers->passOver(m_clock);
    connect(root, &main::searchShown, this, [this, search, pick] {
        if (m_reported)
            return;
        if (pick <= 0) {
            // Runs on a later turn of the event loop, once the present signal has been dealt with.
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
    // Set before the waiting begins, as either signal can come again meanwhile.
    m_reported = true;
    std::printf("ready_ms=%.1f\n", processstats::sinceStartMs());
    std::fflush(stdout);
    // Let the last paints and answers settle, then watch the idle app.
    m_clock->callOnTimeout(this, [this] {
        // Drops this handler, or the end of the idle spell would start another one.
        m_clock->disconnect();
        const double before = processstats::cpuSeconds();
        m_timers->start();
        m_clock->callOnTimeout(this, [this, before] {
            m_timers->stop();
            std::printf("peak_rss_kb=%ld\n", processstats::peakResidentKb());
            // CPU seconds as a share of the idle time: 0.05 s used in 5000 ms gives 0.05 * 100 *
            // 1000 / 5000 = 1.00 percent.
            std::printf("idle_cpu_percent=%.2f\n", (processstats::cpuSeconds() - before) * 100.0 * 1000.0 / kIdleMs);
            std::printf("idle_timer_events_per_s=%.2f\n", m_timers->perSecond());
            if (m_timers->count() > 0)
                std::fprintf(stderr, "idle timer events: %s\n", qPrintable(m_timers->receivers()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        m_clock->start(kIdleMs);
    });
    m_clock->start(500);
}

} // namespace teesky
