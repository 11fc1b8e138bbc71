/*
 * Turns back keys, leaving the front and returning to it into screen changes and a delayed exit
 * request. handleDeactivate() arms the exit timer, handleActivate() stops it, and a timeout emits
 * exitRequested(). m_listeningDeactivate keeps one departure from being handled twice, and
 * m_keysHandled is off while an interstitial opened from the forecast is up. m_exitScheduledOnce
 * stays set after the first departure, so activations before that, such as the one at startup, are
 * ignored.
 */
#include "lifecycle.h"

#include "adsequence.h"
#include "app/core/deeptrace.h"
#include "device/advertisement_admob.h"
#include "main.h"
#include "app/core/tracker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace teesky {

LifeCycle::LifeCycle(main &root, AdSequence &ads, AnalyticsTracker *tracker, int exitDelayMs, bool phoneShell)
    : QObject(&root), m_root(root), m_ads(ads), m_tracker(tracker), m_exitDelayMs(exitDelayMs), m_phoneShell(phoneShell)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // On a phone the app leaves the front as suspended or hidden.
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
            // Hidden and suspended can follow each other in one departure; handleDeactivate()
            // clears the flag, so the second state does not restart the timer or track the event
            // again.
            if (m_listeningDeactivate)
                handleDeactivate();
        } else if (state == Qt::ApplicationActive && m_exitScheduledOnce) {
            handleActivate();
        }
    });
}

LifeCycle::~LifeCycle()
{
    qApp->removeEventFilter(this);
}

void LifeCycle::backKey(bool escape)
{
    const bool ads = m_ads.running();
    // The checks go from the topmost layer down: forecast, comparison, suggestion form, then
    // leaving the app. Each press undoes one layer and returns, so changing the order changes what
    // a press closes.
    if (m_root.forecastUp()) {
        if (ads) {
            // Keys and deactivation wait until the interstitial is closed.
            m_listeningDeactivate = false;
            m_keysHandled = false;
            // Connected before the interstitial is shown, so a close reported during that call is
            // not missed. The connection is made anew on each such press and must be single-shot,
            // or the handlers would pile up.
            connect(m_ads.ad(), &advertisement_admob::closedInterstitial, this, [this] {
                m_listeningDeactivate = true;
                m_keysHandled = true;
                // The keyboard goes on where the user came back to.
                SearchScreenBase *search = m_root.searchScreen();
                // The forecast may be open again by the time the interstitial closes; the focus is
                // then left where it is.
                if (search && search->isVisible() && !m_root.forecastUp())
                    search->takeFocus();
            }, Qt::SingleShotConnection);
            m_ads.showInterstitial(false);
        }
        m_root.initSearchScreen();
        return;
    }
    if (m_root.compareUp()) {
        m_root.closeCompare();
        return;
    }
    SearchScreenBase *search = m_root.searchScreen();
    if (search && search->courseSugg() && search->courseSugg()->isVisible()) {
        search->courseSugg()->hide();
        return;
    }
    if (escape && !m_phoneShell) {
        qCDebug(lcApp) << "Escape on the search screen: a desktop window stays open";
        return;
    }
    // Cleared before leaving begins, so a state change on the way out does not call
    // handleDeactivate() a second time.
    m_listeningDeactivate = false;
    if (ads)
        m_ads.showInterstitial(true);
    else
        handleDeactivate();
}

void LifeCycle::handleDeactivate()
{
    if (!m_deactivateTimout) {
        m_deactivateTimout = new QTimer(this);
        m_deactivateTimout->setSingleShot(true);
        connect(m_deactivateTimout, &QTimer::timeout, this, [this] {
            qCDebug(lcApp) << "Exit after" << m_exitDelayMs << "ms in the background";
            emit exitRequested();
        });
    }
    // Starting a timer that already runs begins the full delay again.
    m_deactivateTimout->start(m_exitDelayMs);
    m_exitScheduledOnce = true;
    m_tracker->trackEvent(QStringLiteral("Deactivate"), QStringLiteral("Deactivate"), QStringLiteral("Deactivate app"));
    m_listeningDeactivate = false;
}

void LifeCycle::handleActivate()
{
    m_listeningDeactivate = true;
    if (m_exitScheduledOnce) {
        // The timer exists here: m_exitScheduledOnce is set only in handleDeactivate(), after the
        // timer has been created.
        m_deactivateTimout->stop();
        m_tracker->trackEvent(QStringLiteral("Reactivate"), QStringLiteral("Reactivate"), QStringLiteral("Reactivate app"));
    }
}

void LifeCycle::windowStateChanged(bool minimized, bool wasMinimized)
{
    if (!m_phoneShell)
        return;
    if (minimized) {
        if (m_listeningDeactivate)
            handleDeactivate();
    } else if (m_exitScheduledOnce && wasMinimized) {
        handleActivate();
    }
}

bool LifeCycle::isExitPending() const
{
    return m_deactivateTimout && m_deactivateTimout->isActive();
}

bool LifeCycle::eventFilter(QObject *watched, QEvent *event)
{
    // While m_keysHandled is false, the keys fall through to the base class and travel on to their
    // receiver.
    if (event->type() == QEvent::KeyPress && m_keysHandled) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Back || key == Qt::Key_Escape) {
            event->accept();
            backKey(key == Qt::Key_Escape);
            return true; // the default action is always prevented
        }
        if (key == Qt::Key_Menu) {
            event->accept();
            menuKey();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace teesky
