/*
 * Turns one ENDPOINT=MODE rule into an entry of the map that at() reads for each endpoint. The
 * rule is split at its first equals sign, then the endpoint and the mode are checked in turn. The
 * map changes only after both were accepted, so a rejected rule leaves the earlier ones as they
 * were.
 */
#include "faults.h"

namespace teesky::server {

bool FaultPlan::add(const QString &rule, QString *error)
{
    static const QHash<QString, Endpoint> endpoints = {
        {QStringLiteral("courseList"), Endpoint::CourseList}, {QStringLiteral("nearby"), Endpoint::Nearby},
        {QStringLiteral("course"), Endpoint::Course},         {QStringLiteral("forecast"), Endpoint::Forecast},
        {QStringLiteral("uv"), Endpoint::Uv},                 {QStringLiteral("icon"), Endpoint::Icon},
        {QStringLiteral("suggest"), Endpoint::Suggest}};
    static const QHash<QString, Fault::Mode> modes = {
        {QStringLiteral("500"), Fault::Status500},     {QStringLiteral("drop"), Fault::Drop},
        {QStringLiteral("truncate"), Fault::Truncate}, {QStringLiteral("invalid"), Fault::Invalid},
        {QStringLiteral("empty"), Fault::Empty},       {QStringLiteral("huge"), Fault::Huge},
        {QStringLiteral("none"), Fault::None}};

    // Without an equals sign eq is -1 and left() returns the whole rule, so a bare "uv" is a known
    // endpoint with an empty mode and fails below.
    const qsizetype eq = rule.indexOf(QLatin1Char('='));
    const QString name = rule.left(eq);
    const QString mode = eq < 0 ? QString() : rule.mid(eq + 1);
    if (!endpoints.contains(name)) {
        *error = QStringLiteral("unknown endpoint in --fault %1").arg(rule);
        return false;
    }
    Fault fault;
    if (mode.startsWith(QLatin1String("delay:"))) {
        bool ok = false;
        fault.mode = Fault::Delay;
        // Six characters are cut, the length of "delay:": "delay:250" gives 250, and "delay:"
        // leaves an empty text that toInt() rejects.
        fault.delayMs = mode.mid(6).toInt(&ok);
        if (!ok || fault.delayMs < 0) {
            *error = QStringLiteral("bad delay in --fault %1").arg(rule);
            return false;
        }
    } else if (mode.startsWith(QLatin1String("stale:"))) {
        bool ok = false;
        fault.mode = Fault::Stale;
        fault.staleSeconds = mode.mid(6).toInt(&ok);
        if (!ok || fault.staleSeconds < 0) {
            *error = QStringLiteral("bad age in --fault %1").arg(rule);
            return false;
        }
    } else if (modes.contains(mode)) {
        fault.mode = modes.value(mode);
    } else {
        *error = QStringLiteral("unknown mode in --fault %1").arg(rule);
        return false;
    }
    // A second rule for the same endpoint replaces the first.
    m_faults.insert(endpoints.value(name), fault);
    return true;
}

} // namespace teesky::server
