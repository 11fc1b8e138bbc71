#pragma once

// Contrast of text against what stands behind it, as the WCAG ratio.
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace teesky::test {

inline double luminance(QColor c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a text's box shows (glyphs cover far less than half of
// it): the median by luminance of the pixels in the box.
inline QColor backgroundIn(const QImage &image, const QRect &box)
{
    QList<QColor> pixels;
    const QRect r = box.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            pixels.append(QColor(image.pixel(x, y)));
    if (pixels.isEmpty())
        return {};
    std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end(),
                     [](QColor a, QColor b) { return luminance(a) < luminance(b); });
    return pixels.at(pixels.size() / 2);
}

} // namespace teesky::test
