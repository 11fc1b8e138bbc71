#pragma once

#include <QRgb>
#include <QString>

namespace teesky {

class ScreenMetrics;

// Font faces bundled with the app.
namespace Faces {
inline const QString thin = QStringLiteral("Roboto Thin");
inline const QString light = QStringLiteral("Roboto Light");
inline const QString regular = QStringLiteral("Roboto");
} // namespace Faces

// Colours, fonts and text sizes that suit the current background. Screens
// read a fresh copy; they never change it.
struct ColorScheme
{
    double alpha = 0.2;
    QRgb graphColor = 0xECECEC;
    QRgb graphWindColor = 0xA8E0D1;
    QRgb searchHeaderColor = 0xFFFFFF;
    QRgb courseHeaderColor = 0xFFFFFF;
    QRgb defaultTextColor = 0xFFFFFF;
    QRgb FavTextColor = 0xFFFFFF;
    QString searchHeaderFont;
    int smallTextSize = 0;
    int mediumTextSize = 0;
    int largeTextSize = 0;
    QString lightFont;
    QString heavyFont;

    static ColorScheme light(const ScreenMetrics &metrics);
    static ColorScheme dark(const ColorScheme &light);
};

// The strip's text size on the reference phone (3 % of 720 px at 320 dpi,
// 1.67 mm), in pixels at this density: strip texts and chart labels never
// get smaller, whatever the screen's diagonal says.
int phoneTextPixels(double dpi);

// A new record with every value of its source.
inline ColorScheme objCopy(const ColorScheme &source)
{
    return source;
}

// Registers the bundled faces with the font database; true when all three loaded.
bool registerAppFonts();

} // namespace teesky
