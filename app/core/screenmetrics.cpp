/*
 * Turns a screen's reported size and density into the numbers layouts are built from.
 * ScreenDescription supplies a density that is never zero, and ScreenMetrics converts dp,
 * millimetres and percentages with it and the stage size. The scale factors and the diagonal hold
 * their defaults until compute() runs, while the conversions work without it. Vertical percentages
 * also depend on the background height and the iOS flag, so a change to either moves later
 * results.
 */
#include "screenmetrics.h"

#include "numbers.h"

#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace teesky {

Axis axisFromText(const QString &axis)
{
    // The test is case-sensitive: "X" counts as the height.
    return axis == QLatin1String("x") ? Axis::X : Axis::Y;
}

ScreenDescription ScreenDescription::of(const QScreen *screen)
{
    // The defaults carry a density of 0, which layoutDpi() turns into 160.
    if (!screen)
        return {};
    const double ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1;
    return {(QSizeF(screen->size()) * ratio).toSize(), screen->physicalDotsPerInch(), ratio};
}

double ScreenDescription::layoutDpi(bool desktop) const
{
    const double r = std::isfinite(ratio) && ratio > 0 ? ratio : 1;
    const bool sane = std::isfinite(physicalDpi) && physicalDpi >= 50 && physicalDpi <= 1200;
    // A density of 460 at ratio 3 gives about 153, raised to 160 on a desktop. An unusable density
    // gives 160 at any ratio, as r cancels out.
    const double dpi = (sane ? physicalDpi : 160 * r) / r;
    return desktop ? std::max(dpi, 160.0) : dpi;
}

QSize phoneWindowSize(QSize available, bool phoneShell)
{
    if (phoneShell || available.isEmpty())
        return available.isEmpty() ? QSize(400, 800) : available;
    // Room for the window's frame and title bar.
    const int h = std::min(800, available.height() - 48);
    // Half the height keeps the 1:2 shape: an available 1366 x 728 gives h = 680 and w = 340.
    const int w = std::min({400, available.width(), std::max(240, h / 2)});
    return {std::max(w, 240), std::max(h, 320)};
}

ScreenMetrics::ScreenMetrics(QSize resolution, double dpi, QSize fullScreen, QSize stage)
    : m_resolution(resolution), m_dpi(dpi > 0 ? dpi : 160), m_fullScreen(fullScreen), m_stage(stage)
{
}

void ScreenMetrics::compute()
{
    const double w = m_resolution.width() / m_dpi;
    const double h = m_resolution.height() / m_dpi;
    // 720 x 1280 at 320 dpi is 2.25 x 4 inches, a diagonal of 4.59.
    m_screenInches = round2(std::sqrt(w * w + h * h), 2);
    m_scaleFactor = m_fullScreen.height() / 1280.0;
    m_scaleFactorX = m_fullScreen.width() / 800.0;
}

int ScreenMetrics::stagePercentage(Axis axis, double percentage) const
{
    double base = 0;
    if (axis == Axis::X)
        base = m_stage.width();
    else if (m_ios || m_backgroundHeight <= 0)
        base = m_stage.height();
    else
        // The background is scaled to cover the screen, so on screens wider
        // than the 800 x 1280 reference (3:4, 10:16) it runs past the
        // bottom; percentages never reach below what is shown.
        base = std::min(m_backgroundHeight, m_stage.height());
    // Cut, not rounded: 33 % of 720 is 237.6 and gives 237.
    return int(std::trunc(base / 100.0 * percentage));
}

double ScreenMetrics::dpToPixels(double dp, Axis) const
{
    return dp * m_dpi / 160.0;
}

int ScreenMetrics::mmToPixels(double mm, Axis) const
{
    return int(std::trunc(mm * m_dpi / 25.4));
}

void ScreenMetrics::alignObjectHor(QWidget *object, const QString &where, double scale) const
{
    if (!object)
        return;
    // scale stands for a size that width() doesn't include: 200 wide at scale 1.5 on a 720 screen
    // centres at x = 210. An unknown word moves nothing.
    if (where == QLatin1String("center"))
        object->move(int(std::lround((m_fullScreen.width() - object->width() * scale) / 2)), object->y());
    else if (where == QLatin1String("right"))
        object->move(m_fullScreen.width(), object->y());
    else if (where == QLatin1String("left"))
        object->move(0, object->y());
}

void ScreenMetrics::alignObjectVert(QWidget *object, const QString &where, double scale) const
{
    if (!object)
        return;
    // Goes through stagePercentage(), so the same background limit holds here as for the
    // percentages.
    const int full = stagePercentage(Axis::Y, 100);
    if (where == QLatin1String("center"))
        object->move(object->x(), int(std::lround((full - object->height() * scale) / 2)));
    else if (where == QLatin1String("bottom"))
        object->move(object->x(), int(std::lround(full - object->height() * scale)));
    else if (where == QLatin1String("top"))
        object->move(object->x(), 0);
}

void ScreenMetrics::verticalAlignTextField(QLabel *field)
{
    if (!field)
        return;
    // A wrapping field knows its text's height (its own line spacing included).
    const QMargins m = field->contentsMargins();
    // heightForWidth() includes the margins, which are taken off to leave the text alone.
    const int textHeight = field->wordWrap()
        ? field->heightForWidth(field->width()) - m.top() - m.bottom() - 2 * field->margin()
        : field->fontMetrics().boundingRect(field->rect(), int(field->alignment()) | Qt::TextWordWrap, field->text()).height();
    // A field 100 high with 40 of text moves down 30; text taller than its field gives a negative
    // shift and moves it up. The shift adds to the present y, so a repeated call moves the field
    // again; place it first.
    const double shift = roundHalfUp((field->height() - textHeight) / 2.0);
    field->move(field->x(), field->y() + int(shift));
}

} // namespace teesky
