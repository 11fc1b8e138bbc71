/*
 * Places the banner as screens change and passes on the request to quit after an interstitial.
 * Outside iOS the first forecastShown makes the advertising controller; until then searchShown and
 * compareShown do nothing, and later calls move the same banner up or down. showInterstitial uses
 * the controller without a check, so running() has to hold before it is called.
 */
#include "adsequence.h"

#include "app/core/deeptrace.h"
#include "device/advertisement_admob.h"
#include "device/simulatedads.h"
#include "main.h"

#include <cmath>

namespace teesky {

AdSequence::AdSequence(main &root, bool ios) : QObject(&root), m_root(root), m_ios(ios) {}

void AdSequence::searchShown()
{
    if (m_ad && !m_ios)
        m_ad->replaceBanner(m_ad->bannerID, AdExtension::BannerSize::SmartBanner, AdExtension::HAlign::Center,
                            AdExtension::VAlign::Top);
}

void AdSequence::forecastShown()
{
    if (m_ios)
        return;
    // The first forecast has no banner yet; it comes on the way back.
    if (!m_ad) {
        makeAdvertising();
    } else {
        m_ad->resumeRetries();
        m_ad->replaceBanner(m_ad->bannerID, AdExtension::BannerSize::SmartBanner, AdExtension::HAlign::Center,
                            AdExtension::VAlign::Bottom);
    }
}

void AdSequence::compareShown()
{
    if (m_ad && !m_ios)
        m_ad->replaceBanner(m_ad->bannerID, AdExtension::BannerSize::SmartBanner, AdExtension::HAlign::Center,
                            AdExtension::VAlign::Bottom);
}

void AdSequence::showInterstitial(bool exitAfter)
{
    // Written on each call and before the interstitial is asked for, so a true from an earlier
    // call does not carry over.
    m_ad->exitAfterInter = exitAfter;
    m_ad->showInterstitial();
}

void AdSequence::makeAdvertising()
{
    const AppSettings &settings = m_root.settings();
    // The extension shows the advertisements over the controller's window.
    AdExtension *extension = settings.adExtension
        ? settings.adExtension(&m_root)
        : new SimulatedAdExtension(&m_root, int(std::lround(m_root.dpToPixels(50, Axis::Y))));
    // Done for both branches, since a factory in the settings can return an extension with another
    // parent or none.
    extension->setParent(&m_root);
    m_ad = new advertisement_admob(extension, settings.interstID, settings.bannerID, QStringLiteral("center"),
                                   QStringLiteral("top"), false, &m_root);
    m_ad->setRetryDelays(settings.adRetryFirstMs, settings.adRetryMaxMs);
    // With this as context the connection ends together with this object.
    connect(m_ad, &advertisement_admob::exitRequested, this, [this] {
        qCDebug(lcApp) << "Exit after the interstitial";
        emit exitRequested();
    });
}

} // namespace teesky
