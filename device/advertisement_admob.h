#pragma once

#include "adextension.h"

#include <QPointer>

#include <functional>

class QTimer;

namespace teesky {

// AdMob banner and interstitial through an advertising extension. It asks
// for an interstitial once the extension is ready and a new one after each
// close; failed initialisation or caching is tried again after a delay that
// doubles up to a limit, never in a tight loop.
class advertisement_admob : public QObject
{
    Q_OBJECT
public:
    advertisement_admob(AdExtension *extension, const QString &interID, const QString &bannerID,
                        const QString &hAlign = QStringLiteral("center"), const QString &vAlign = QStringLiteral("bottom"),
                        bool exitAfterInter = false, QObject *parent = nullptr);

    void showInterstitial();
    void replaceBanner(const QString &unitId, AdExtension::BannerSize size, AdExtension::HAlign h, AdExtension::VAlign v);

    bool exitAfterInter = false;
    const QString interID;
    const QString bannerID;
    AdExtension::HAlign horizontalAlign() const { return m_h; }
    AdExtension::VAlign verticalAlign() const { return m_v; }
    bool hasInterstitial() const { return m_interstitialReady; }
    AdExtension *extension() const { return m_extension; }

    void setRetryDelays(int firstMs, int maxMs);
    int nextRetryDelay() const { return m_retryDelay; }
    // A failure after the longest wait is not retried on a timer: an idle
    // app stays quiet. This tries it again, from the first delay on.
    void resumeRetries();
    bool retriesParked() const { return bool(m_parked); }

signals:
    void closedInterstitial();
    // The interstitial closed while exitAfterInter was set: the app ends.
    void exitRequested();

private:
    void onNotice(AdExtension::Notice type, const QString &data);
    void retry(const char *what, std::function<void()> again);
    void interstitialGone();

    QPointer<AdExtension> m_extension;
    AdExtension::HAlign m_h;
    AdExtension::VAlign m_v;
    bool m_interstitialReady = false;
    bool m_interstitialShowing = false;
    int m_firstDelay = 1000;
    int m_maxDelay = 60000;
    int m_retryDelay = 1000;
    QTimer *m_retryTimer;
    std::function<void()> m_parked;
    bool m_waitedLongest = false; // the pending retry waits the longest delay
};

} // namespace teesky
