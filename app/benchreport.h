#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QTimer;

namespace teesky {

class main;

// Counts the timer events delivered to objects of the main thread while it
// watches, and says who got them, so that an idle app can show that nothing
// wakes it. Objects it is told to pass over (its owner's own clock) are not
// counted.
class TimerWatch : public QObject
{
    Q_OBJECT
public:
    explicit TimerWatch(QObject *parent = nullptr);
    ~TimerWatch() override;

    void start();
    void stop();
    void passOver(QObject *object) { m_passOver.insert(object); }

    int count() const { return m_count; }
    double perSecond() const;
    // "QTimer loadbarFrames (parent teesky::Loadbar _loadbar) x12, ...", most first.
    QString receivers() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_watching = false;
    int m_count = 0;
    QElapsedTimer m_clock;
    qint64 m_watchedMs = 0;
    QSet<const QObject *> m_passOver;
    QHash<QString, int> m_receivers;
};

// For the benchmarks: once the search screen is ready for typing (or, with a
// row to pick, once that forecast is shown), prints the time since the
// process started, the peak resident memory, the CPU used and the timer
// events delivered over a few idle seconds, one "key=value" line each, then
// ends the app.
class BenchReport : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIdleMs = 5000;

    BenchReport(main *root, const QString &search, int pick, QObject *parent = nullptr);

private:
    void ready();

    main *m_root;
    bool m_reported = false;
    TimerWatch *m_timers;
    QTimer *m_clock; // the report's own wait, not counted
};

} // namespace teesky
