#pragma once

// The app's own debug lines ("teesky.*" categories), collected for a test
// to read: install capture with qInstallMessageHandler.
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

} // namespace teesky::test
