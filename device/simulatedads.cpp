/*
 * Plays an ad extension's life cycle with child widgets of the host and reports results as notices
 * sent from the event loop, after the call that caused them has returned. An initialisation must
 * have succeeded before caching can, and an interstitial must be cached before one can be shown;
 * the banner needs only the host. While the interstitial is open, an event filter on the host and
 * its child widgets notices additions and order changes and queues a raise that puts the page back
 * on top. Closing takes the filters off again.
 */
#include "simulatedads.h"

#include "app/core/enterpress.h"
#include "devicelog.h"

#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace teesky {

namespace {

// A banner that cannot be taken for a real advertisement.
class PlaceholderBanner : public QWidget
{
public:
    explicit PlaceholderBanner(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("adBanner")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 248, 200, 235));
        p.setPen(QPen(QColor(0xB08800), 2, Qt::DashLine));
        // The 2-pixel pen straddles the rectangle's edge, so the inset keeps the dashed frame
        // inside the widget instead of half clipped.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
        QFont f = font();
        f.setPixelSize(std::max(10, height() / 3));
        p.setFont(f);
        p.setPen(QColor(0x6A5200));
        p.drawText(rect(), Qt::AlignCenter, tr("Ad placeholder (test banner)"));
    }
};

} // namespace

SimulatedAdExtension::SimulatedAdExtension(QWidget *host, int bannerHeight, QObject *parent)
    : AdExtension(parent), m_host(host), m_bannerHeight(bannerHeight)
{
}

SimulatedAdExtension::~SimulatedAdExtension()
{
    // Both widgets are children of the host, not of this object. If the host went first, the
    // QPointers are already null and the deletes do nothing.
    delete m_banner;
    delete m_interstitial;
}

void SimulatedAdExtension::later(Notice type, const QString &data)
{
    // Notices come later, as events, like the phone extension's.
    QTimer::singleShot(0, this, [this, type, data] { emit notice(type, data); });
}

void SimulatedAdExtension::initialise()
{
    ++m_initCalls;
    // The counter falls with each failure: set to 2, the first two calls fail and the third
    // succeeds.
    if (failInitialisations > 0) {
        --failInitialisations;
        later(Notice::InitFailed, QStringLiteral("simulated failure"));
        return;
    }
    m_initialised = true;
    later(Notice::InitSucceeded);
}

void SimulatedAdExtension::cacheInterstitial(const QString &unitId)
{
    ++m_cacheCalls;
    // A request made before initialisation fails too, and still uses up one of the failures set in
    // failCaching.
    if (!m_initialised || failCaching > 0) {
        if (failCaching > 0)
            --failCaching;
        later(Notice::InterstitialCacheFailed, unitId);
        return;
    }
    m_cached = true;
    later(Notice::InterstitialCached, unitId);
}

void SimulatedAdExtension::showInterstitial()
{
    // A failure leaves m_cached as it was, so an interstitial refused because of failShowing can
    // still be shown once that is cleared.
    if (!m_cached || failShowing || !m_host) {
        later(Notice::InterstitialShowFailed, QStringLiteral("nothing to show"));
        return;
    }
    // One caching is good for one showing; the next needs a new cacheInterstitial.
    m_cached = false;
    auto *page = new QWidget(m_host);
    page->setObjectName(QStringLiteral("adInterstitial"));
    // A plain child widget paints no background of its own, so without this the app would show
    // through the page.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x24, 0x2A));
    palette.setColor(QPalette::WindowText, Qt::white);
    page->setPalette(palette);
    auto *layout = new QVBoxLayout(page);
    auto *text = new QLabel(tr("Advertisement placeholder\n(test interstitial)"), page);
    text->setAlignment(Qt::AlignCenter);
    QFont f = text->font();
    // Half the banner's height, but at least 14: a 50-pixel banner gives 25-pixel text and, below,
    // a margin of 6.
    f.setPixelSize(std::max(14, m_bannerHeight / 2));
    text->setFont(f);
    // Longer texts wrap; the margin keeps room for accents above the line.
    text->setWordWrap(true);
    text->setMargin(f.pixelSize() / 4);
    //: Button closing the full-screen advertisement
    m_close = new QPushButton(tr("Close"), page);
    m_close->setObjectName(QStringLiteral("closeInterstitial"));
    m_close->setAccessibleDescription(tr("Closes the advertisement and goes back to the app"));
    EnterPress::press(m_close);
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(m_close, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_close, &QPushButton::clicked, this, &SimulatedAdExtension::closeInterstitial);
    page->setGeometry(m_host->rect());
    page->show();
    page->raise();
    // Set before watchHost, which compares against it to leave the page itself unwatched.
    m_interstitial = page;
    watchHost();
    later(Notice::InterstitialShown);
    later(Notice::InterstitialOpened);
}

void SimulatedAdExtension::closeInterstitial()
{
    // A second call finds no page and sends nothing, so one showing gives one closed notice.
    if (!m_interstitial)
        return;
    m_interstitial->hide();
    // The call may come from the close button's own clicked signal, and the button is a child of
    // the page; deleting at once would destroy the sender while it is still emitting.
    m_interstitial->deleteLater();
    m_interstitial = nullptr;
    m_close = nullptr;
    if (m_host) {
        m_host->removeEventFilter(this);
        // Children that were not being watched are no problem: Qt ignores the removal of a filter
        // that is not installed.
        for (QObject *child : m_host->children())
            child->removeEventFilter(this);
    }
    later(Notice::InterstitialClosed);
}

void SimulatedAdExtension::showBanner(const QString &unitId, BannerSize, HAlign h, VAlign v)
{
    if (!m_host) {
        later(Notice::BannerShowFailed, unitId);
        return;
    }
    m_h = h;
    m_v = v;
    // A later call reuses the banner and just moves it to the new place.
    if (!m_banner)
        m_banner = new PlaceholderBanner(m_host);
    placeBanner();
    m_banner->show();
    m_banner->raise();
    // The raise above may have put the banner over an open interstitial.
    keepInterstitialOnTop();
    later(Notice::BannerShown, unitId);
}

// The phone's extension draws its interstitial above the whole app; here it
// is a child of the app's window, so whatever the app raises or adds while it
// shows is put back below it.
void SimulatedAdExtension::watchHost()
{
    m_host->installEventFilter(this);
    for (QObject *child : m_host->children()) {
        if (child->isWidgetType() && child != m_interstitial)
            child->installEventFilter(this);
    }
}

bool SimulatedAdExtension::eventFilter(QObject *watched, QEvent *event)
{
    // Skipping the page's own events keeps its raise from queueing another raise without end.
    if (!m_interstitial || watched == m_interstitial)
        return false;
    if (watched == m_host && event->type() == QEvent::ChildAdded) {
        // The child may still be under construction when this event arrives, so it is used only as
        // a QObject here.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType() && child != m_interstitial)
            child->installEventFilter(this);
        keepInterstitialOnTop();
    } else if (watched != m_host && event->type() == QEvent::ZOrderChange) {
        keepInterstitialOnTop();
    }
    // The filter just observes; returning false lets the event go on to its receiver.
    return false;
}

void SimulatedAdExtension::keepInterstitialOnTop()
{
    if (!m_interstitial || m_raiseQueued)
        return;
    // After the event that changed the order has been handled in full.
    m_raiseQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before raising, so a later change can queue again, while several changes before
        // this point share one raise. The page may have been closed in the meantime.
        m_raiseQueued = false;
        if (m_interstitial)
            m_interstitial->raise();
    });
}

void SimulatedAdExtension::placeBanner()
{
    // A smart banner spans the screen's width.
    const int w = m_host->width();
    const int x = m_h == HAlign::Left ? 0 : m_h == HAlign::Right ? m_host->width() - w : (m_host->width() - w) / 2;
    // Any alignment but Top goes to the bottom edge: a host 800 high with a 50-pixel banner gives
    // y = 750.
    const int y = m_v == VAlign::Top ? 0 : m_host->height() - m_bannerHeight;
    m_banner->setGeometry(x, y, w, m_bannerHeight);
}

} // namespace teesky
