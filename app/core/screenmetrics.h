#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QScreen;
class QWidget;

namespace teesky {

// The axis of a size or a percentage of the screen: the width or the height.
enum class Axis { X, Y };

// The text form ("x" for the width; anything else counts as the height).
Axis axisFromText(const QString &axis);

// What a real screen reports, in its device pixels: the logical size times
// the device-pixel ratio, and the physical density.
struct ScreenDescription
{
    QSize pixels;
    double physicalDpi = 0;
    double ratio = 1;

    static ScreenDescription of(const QScreen *screen);
    // The density of one of the window's (logical) pixels: the physical
    // density over the ratio; a density a screen cannot have (zero, NaN,
    // beyond 50..1200 dpi) falls back to 160 dpi per device pixel. A desktop
    // window stands in for a phone and counts at least 160 dpi per logical
    // pixel, the density a dp assumes: a 96 dpi monitor would otherwise put a
    // phone-sized window under the tablet rules with text too small to read.
    double layoutDpi(bool desktop) const;
};

// The size a window opens at: on a desktop a phone-like 400 x 800 that fits
// the available area (never taller than it, keeping the phone's shape);
// a phone shell fills the screen.
QSize phoneWindowSize(QSize available, bool phoneShell);

// Screen sizes in device pixels and the layout arithmetic every screen uses:
// dp (1/160 inch), millimetres and whole-pixel percentages of the screen,
// against an 800 x 1280 portrait reference.
class ScreenMetrics
{
public:
    ScreenMetrics() = default;
    ScreenMetrics(QSize resolution, double dpi, QSize fullScreen, QSize stage);

    double dpi() const { return m_dpi; }
    QSize resolution() const { return m_resolution; }
    QSize fullScreen() const { return m_fullScreen; }
    QSize stage() const { return m_stage; }

    // Computed once, when the controller starts; 1 before.
    void compute();
    double screenInches() const { return m_screenInches; }
    double scaleFactor() const { return m_scaleFactor; }
    double scaleFactorX() const { return m_scaleFactorX; }

    // Outside iOS the vertical percentages are of the background layer's
    // height, which the controller keeps up to date, but never of more than
    // the stage's height.
    void setBackgroundHeight(int height) { m_backgroundHeight = height; }
    void setIos(bool ios) { m_ios = ios; }

    int stagePercentage(Axis axis, double percentage) const;
    double dpToPixels(double dp, Axis axis = Axis::X) const;
    int mmToPixels(double mm, Axis axis = Axis::X) const;
    int stagePercentage(const QString &axis, double percentage) const { return stagePercentage(axisFromText(axis), percentage); }
    double dpToPixels(double dp, const QString &axis) const { return dpToPixels(dp, axisFromText(axis)); }
    int mmToPixels(double mm, const QString &axis) const { return mmToPixels(mm, axisFromText(axis)); }

    void alignObjectHor(QWidget *object, const QString &where, double scale = 1) const;
    void alignObjectVert(QWidget *object, const QString &where, double scale = 1) const;
    static void verticalAlignTextField(QLabel *field);

private:
    QSize m_resolution{720, 1280};
    double m_dpi = 320;
    QSize m_fullScreen{720, 1280};
    QSize m_stage{720, 1280};
    double m_screenInches = 0;
    double m_scaleFactor = 1;
    double m_scaleFactorX = 1;
    int m_backgroundHeight = 0;
    bool m_ios = false;
};

} // namespace teesky
