#pragma once

// Starts a program of this build as a child. In a cross build (arm64 under
// qemu-user-static) the child runs under the same emulator as the tests.
#include <QProcess>
#include <QStringList>

namespace teesky::test {

inline void startBuilt(QProcess &process, const QString &program, const QStringList &arguments)
{
#ifdef TEESKY_TEST_EMULATOR
    QStringList emulator = QString::fromUtf8(TEESKY_TEST_EMULATOR).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    const QString runner = emulator.takeFirst();
    process.start(runner, emulator + QStringList{program} + arguments);
#else
    process.start(program, arguments);
#endif
}

} // namespace teesky::test
