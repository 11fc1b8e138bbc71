#pragma once

#include <QObject>
#include <QString>

namespace teesky {

// What the app needs of an advertising extension: initialise, cache and
// show an interstitial, show or move a banner, and the notices of each.
class AdExtension : public QObject
{
    Q_OBJECT
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Bottom };
    enum class BannerSize { SmartBanner };
    enum class Notice {
        InitSucceeded,
        InitFailed,
        InterstitialCached,
        InterstitialCacheFailed,
        InterstitialShown,
        InterstitialShowFailed,
        InterstitialOpened,
        InterstitialClosed,
        InterstitialLeftApp,
        BannerShown,
        BannerShowFailed,
        BannerOpened,
        BannerClosed,
        BannerLeftApp,
    };
    Q_ENUM(Notice)

    using QObject::QObject;

    // The extension's alignment constants by name: "left", "center",
    // "right", "top", "bottom".
    static HAlign hAlign(const QString &name);
    static VAlign vAlign(const QString &name);

    virtual void initialise() = 0;
    virtual void cacheInterstitial(const QString &unitId) = 0;
    virtual void showInterstitial() = 0;
    virtual void showBanner(const QString &unitId, BannerSize size, HAlign h, VAlign v) = 0;

signals:
    void notice(teesky::AdExtension::Notice type, const QString &data);
};

} // namespace teesky
