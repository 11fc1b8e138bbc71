/*
 * Asks the desktop's screen saver service to wait and keeps the cookie it answers with. That
 * cookie is the only state: zero means nothing is held, so hold and release may each be called
 * repeatedly. Without a session bus or the service, hold logs and returns, and a later call tries
 * again. The destructor releases what is still held.
 */
#include "keepawake.h"

#include "app/core/deeptrace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace teesky {

namespace {
// Serves as both the service name and the interface name.
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
} // namespace

KeepAwake::KeepAwake(QObject *parent) : QObject(parent) {}

KeepAwake::~KeepAwake()
{
    release();
}

void KeepAwake::hold()
{
    if (m_cookie != 0)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcApp) << "Keep-awake: no session bus here; nothing to hold";
        return;
    }
    QDBusInterface screenSaver(kService, kPath, kService, bus);
    if (!screenSaver.isValid()) {
        qCDebug(lcApp) << "Keep-awake: no screen saver service; nothing to hold";
        return;
    }
    //: Why the screen saver waits, as the desktop may show it
    const QString why = QCoreApplication::translate("teesky::KeepAwake", "Showing a forecast");
    const QDBusReply<quint32> reply = screenSaver.call(QStringLiteral("Inhibit"), QStringLiteral("TeeSky"), why);
    // An error reply leaves the cookie at zero, which counts as refused.
    if (reply.isValid())
        m_cookie = reply.value();
    qCDebug(lcApp) << "Keep-awake:" << (m_cookie ? "held" : "refused");
}

void KeepAwake::release()
{
    if (m_cookie == 0)
        return;
    // Goes out on the same shared session connection as the inhibit, which belongs to that
    // connection.
    QDBusInterface screenSaver(kService, kPath, kService, QDBusConnection::sessionBus());
    screenSaver.call(QStringLiteral("UnInhibit"), m_cookie);
    m_cookie = 0;
}

} // namespace teesky
