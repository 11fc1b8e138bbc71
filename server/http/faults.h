#pragma once

#include <QHash>
#include <QString>

namespace teesky::server {

enum class Endpoint { CourseList, Nearby, Course, Forecast, Uv, Icon, Suggest };

struct Fault
{
    enum Mode { None, Status500, Drop, Delay, Truncate, Invalid, Empty, Huge, Stale };
    Mode mode = None;
    int delayMs = 0;
    int staleSeconds = 0; // Stale: how old the copy is said to be
};

// What goes wrong at which endpoint, from "--fault ENDPOINT=MODE" options.
class FaultPlan
{
public:
    // ENDPOINT=MODE with ENDPOINT one of courseList, nearby, course, forecast,
    // uv, icon, suggest and MODE one of 500, drop, delay:MS, truncate,
    // invalid, empty, huge, stale:SECONDS (the answer as from an old copy:
    // Age, Warning: 110, an expired Cache-Control and Expires).
    bool add(const QString &rule, QString *error);
    Fault at(Endpoint endpoint) const { return m_faults.value(endpoint); }
    bool isEmpty() const { return m_faults.isEmpty(); }

private:
    QHash<Endpoint, Fault> m_faults;
};

} // namespace teesky::server
