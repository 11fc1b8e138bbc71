#pragma once

#include "adextension.h"

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace teesky {

// The advertising extension on machines without the phone's: a clearly
// marked placeholder banner at the requested place and a full-window
// placeholder interstitial with a close button, sending every notice a real
// extension sends. Failures can be set, for tests.
class SimulatedAdExtension : public AdExtension
{
    Q_OBJECT
public:
    SimulatedAdExtension(QWidget *host, int bannerHeight, QObject *parent = nullptr);
    ~SimulatedAdExtension() override;

    int failInitialisations = 0; // the next n initialisations fail
    int failCaching = 0;         // the next n caching requests fail
    bool failShowing = false;    // showing the interstitial fails

    void initialise() override;
    void cacheInterstitial(const QString &unitId) override;
    void showInterstitial() override;
    void showBanner(const QString &unitId, BannerSize size, HAlign h, VAlign v) override;

    QWidget *banner() const { return m_banner; }
    QWidget *interstitial() const { return m_interstitial; }
    QPushButton *closeButton() const { return m_close; }
    // Closes the interstitial as the user's tap on its close button would.
    void closeInterstitial();
    int initialiseCalls() const { return m_initCalls; }
    int cacheCalls() const { return m_cacheCalls; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void later(Notice type, const QString &data = QString());
    void placeBanner();
    void watchHost();
    void keepInterstitialOnTop();

    QPointer<QWidget> m_host;
    int m_bannerHeight;
    bool m_initialised = false;
    bool m_cached = false;
    int m_initCalls = 0;
    int m_cacheCalls = 0;
    HAlign m_h = HAlign::Center;
    VAlign m_v = VAlign::Bottom;
    QPointer<QWidget> m_banner;
    QPointer<QWidget> m_interstitial;
    QPushButton *m_close = nullptr;
    bool m_raiseQueued = false;
};

} // namespace teesky
