/*
 * Drives the advertising extension by reacting to its notices. The constructor starts
 * initialisation, whose success asks for the first interstitial; closing one asks for the next.
 * Failed steps go through retry, which waits longer each time and at last parks the step until
 * resumeRetries. An interstitial that closes, fails to show or was never cached ends in
 * interstitialGone, so a caller waiting for closedInterstitial can go on in each case.
 */
#include "advertisement_admob.h"

#include "devicelog.h"

#include <QTimer>

namespace teesky {

advertisement_admob::advertisement_admob(AdExtension *extension, const QString &interID, const QString &bannerID,
                                         const QString &hAlign, const QString &vAlign, bool exitAfterInter,
                                         QObject *parent)
    : QObject(parent), exitAfterInter(exitAfterInter), interID(interID), bannerID(bannerID), m_extension(extension),
      m_h(AdExtension::hAlign(hAlign)), m_v(AdExtension::vAlign(vAlign)), m_retryTimer(new QTimer(this))
{
    m_retryTimer->setSingleShot(true);
    // Connected before initialise, so that a notice sent from within that call is not lost.
    connect(extension, &AdExtension::notice, this, &advertisement_admob::onNotice);
    extension->initialise();
}

// Also resets the delay of the next retry; a timer already running keeps the wait it was started
// with.
void advertisement_admob::setRetryDelays(int firstMs, int maxMs)
{
    m_firstDelay = firstMs;
    m_maxDelay = maxMs;
    m_retryDelay = firstMs;
}

// With the default delays the waits are 1, 2, 4, 8, 16, 32 and 60 seconds. m_waitedLongest tells
// the first failure at the limit, which still gets its 60 seconds, from the next one, which is
// parked.
void advertisement_admob::retry(const char *what, std::function<void()> again)
{
    if (m_retryDelay >= m_maxDelay && m_waitedLongest) {
        qCDebug(lcDevice).noquote() << QStringLiteral("Advertising: %1 failed, again at the next forecast")
                                           .arg(QLatin1String(what));
        m_parked = std::move(again);
        return;
    }
    m_waitedLongest = m_retryDelay >= m_maxDelay;
    qCDebug(lcDevice).noquote() << QStringLiteral("Advertising: %1 failed, again in %2 ms")
                                       .arg(QLatin1String(what))
                                       .arg(m_retryDelay);
    // The one timer serves every kind of retry. Without this, its timeout would also run the steps
    // connected earlier.
    m_retryTimer->disconnect();
    connect(m_retryTimer, &QTimer::timeout, this, std::move(again));
    m_retryTimer->start(m_retryDelay);
    m_retryDelay = std::min(m_retryDelay * 2, m_maxDelay);
}

void advertisement_admob::resumeRetries()
{
    if (!m_parked)
        return;
    m_retryDelay = m_firstDelay;
    m_waitedLongest = false;
    // The step is taken out of m_parked before it runs, so a failure during the call can park a
    // new one.
    std::exchange(m_parked, {})();
}

void advertisement_admob::onNotice(AdExtension::Notice type, const QString &data)
{
    using N = AdExtension::Notice;
    switch (type) {
    case N::InitSucceeded:
        m_retryDelay = m_firstDelay;
        m_waitedLongest = false;
        m_extension->cacheInterstitial(interID);
        return;
    case N::InitFailed:
        retry("initialisation", [this] { m_extension->initialise(); });
        return;
    case N::InterstitialCacheFailed:
        retry("caching", [this] { m_extension->cacheInterstitial(interID); });
        return;
    case N::InterstitialCached:
        m_retryDelay = m_firstDelay;
        m_waitedLongest = false;
        m_interstitialReady = true;
        break;
    case N::InterstitialClosed:
        interstitialGone();
        return;
    case N::InterstitialShowFailed:
        // Logged here because this case returns before the common log line below.
        qCDebug(lcDevice) << "Advertising notice" << type << data;
        // Nothing covers the app: go on as if it had been closed.
        if (m_interstitialShowing)
            interstitialGone();
        return;
    default:
        break;
    }
    qCDebug(lcDevice) << "Advertising notice" << type << data;
}

void advertisement_admob::interstitialGone()
{
    // Cleared first, so that a late show failure or the delayed call in showInterstitial does not
    // end the same interstitial twice.
    m_interstitialShowing = false;
    if (exitAfterInter)
        emit exitRequested();
    m_extension->cacheInterstitial(interID);
    emit closedInterstitial();
}

void advertisement_admob::showInterstitial()
{
    m_interstitialShowing = true;
    if (!m_interstitialReady) {
        qCDebug(lcDevice) << "Advertising: no interstitial cached; going on as if it was closed";
        // Put off to the event loop, so closedInterstitial comes after the caller has returned.
        // The flag is checked again because a notice may have ended the interstitial meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (m_interstitialShowing)
                interstitialGone();
        });
        return;
    }
    // One cached interstitial serves one show; the next InterstitialCached notice sets this again.
    m_interstitialReady = false;
    m_extension->showInterstitial();
}

void advertisement_admob::replaceBanner(const QString &unitId, AdExtension::BannerSize size, AdExtension::HAlign h,
                                        AdExtension::VAlign v)
{
    m_extension->showBanner(unitId, size, h, v);
}

} // namespace teesky
