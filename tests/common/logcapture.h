#pragma once

// The app's own debug lines ("teesky.*" categories), collected for a test
// to read: install capture (or captureAll) with qInstallMessageHandler.
#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>

namespace teesky::test {

inline QStringList g_log;

inline void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category).startsWith("teesky"))
        g_log.append(message);
}

// Every line, whatever its category: for checks that nothing at all leaks.
inline void captureAll(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

} // namespace teesky::test
