#pragma once

#include <QObject>

class QTimer;

namespace teesky {

class AdSequence;
class AnalyticsTracker;
class main;

// The app's life in front and behind: the hardware keys, deactivation with
// its exit timer and activation that cancels it. The back key leads back to
// the search screen, hides the suggestion form or ends the app.
class LifeCycle : public QObject
{
    Q_OBJECT
public:
    // phoneShell: the platform really sends the app to the background (a
    // phone); on a desktop a minimised or unfocused window is still in use.
    LifeCycle(main &root, AdSequence &ads, AnalyticsTracker *tracker, int exitDelayMs, bool phoneShell);
    ~LifeCycle() override;

    // escape: the desktop's stand-in for the back key, which never ends the
    // app on a desktop.
    void backKey(bool escape = false);
    void menuKey() {}
    void handleDeactivate();
    void handleActivate();
    // The window was minimised or brought back: on a phone shell, leaving
    // the front and coming back.
    void windowStateChanged(bool minimized, bool wasMinimized);

    bool isExitPending() const;
    bool keysHandled() const { return m_keysHandled; }

signals:
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    main &m_root;
    AdSequence &m_ads;
    AnalyticsTracker *m_tracker;
    const int m_exitDelayMs;
    const bool m_phoneShell;
    QTimer *m_deactivateTimout = nullptr;
    bool m_exitScheduledOnce = false;
    bool m_listeningDeactivate = true;
    bool m_keysHandled = true;
};

} // namespace teesky
