#pragma once

#include <QObject>

namespace teesky {

// Keeps the screen from dimming or locking while the app is in front. On a
// Linux desktop it holds a freedesktop ScreenSaver inhibit over D-Bus and
// releases it when destroyed; elsewhere it only logs until the phone layer
// exists.
class KeepAwake : public QObject
{
    Q_OBJECT
public:
    explicit KeepAwake(QObject *parent = nullptr);
    ~KeepAwake() override;

    void hold();
    void release();
    bool isHeld() const { return m_cookie != 0; }

private:
    quint32 m_cookie = 0;
};

} // namespace teesky
