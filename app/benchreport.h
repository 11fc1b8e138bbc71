#pragma once

#include <QObject>

namespace teesky {

class main;

// For the benchmarks: once the search screen is ready for typing (or, with a
// row to pick, once that forecast is shown), prints the time since the
// process started, the peak resident memory, and the CPU used over a few
// idle seconds, one "key=value" line each, then ends the app.
class BenchReport : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIdleMs = 3000;

    BenchReport(main *root, const QString &search, int pick, QObject *parent = nullptr);

private:
    void ready();

    main *m_root;
    bool m_reported = false;
};

} // namespace teesky
