/*
 * Paints one of eight landscape scenes into an image of the size asked for, and softens a finished
 * image on request. A scene is a stack of opaque and translucent layers put down from back to
 * front by small helpers, all in the coordinates of one reference canvas that the painter scales
 * to the real size. Random details come from generators with fixed seeds, so a scene looks the
 * same each time it is painted. The scene number ties the name table to the switch in paintScene,
 * so the two must stay in the same order.
 */
#include "backgroundart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace teesky::BackgroundArt {

namespace {

constexpr double kW = 800; // scenes are drawn on the 800 x 1280 reference
constexpr double kH = 1280;

void sky(QPainter &p, QColor top, QColor horizon, double horizonY)
{
    // The horizon colour carries on below, behind whatever land is drawn.
    QLinearGradient g(0, 0, 0, horizonY);
    g.setColorAt(0, top);
    g.setColorAt(1, horizon);
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

// The core stays at full colour out to 18% of the radius, 75.6 units for a radius of 420, then
// fades out. The outer stop keeps the same red, green and blue and drops only the alpha, so the
// rim does not darken on its way to transparent.
void glow(QPainter &p, QPointF c, double r, QColor colour)
{
    QRadialGradient g(c, r);
    QColor inner = colour;
    QColor outer = colour;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(0.18, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void cloud(QPainter &p, QPointF at, double size, QColor colour)
{
    p.setPen(Qt::NoPen);
    // Each lobe is an x offset, a y offset and a radius, all in units of size, so the cloud keeps
    // its shape at any size.
    const double lobes[][3] = {{0, 0, 1.0}, {0.8, -0.25, 0.8}, {1.55, 0.05, 0.7}, {-0.75, 0.15, 0.7}, {0.4, 0.3, 0.9}};
    for (const auto &l : lobes) {
        QRadialGradient g(at + QPointF(l[0], l[1]) * size, l[2] * size);
        QColor c = colour;
        g.setColorAt(0, c);
        c.setAlphaF(colour.alphaF() * 0.85);
        g.setColorAt(0.65, c);
        c.setAlpha(0);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(at + QPointF(l[0], l[1]) * size, l[2] * size, l[2] * size * 0.75);
    }
}

// A band of land whose top edge waves; filled down to the bottom.
void hills(QPainter &p, double baseY, double amplitude, double waves, double phase, QColor top, QColor bottom)
{
    // The outline starts at the bottom left corner, follows the wave from left to right and
    // returns along the bottom. The second sine runs at another frequency and adds up to 35% of
    // the amplitude, so the edge can leave baseY by 1.35 amplitudes: with 660 and 30 it stays
    // between 619.5 and 700.5.
    QPainterPath path;
    path.moveTo(0, kH);
    for (int x = 0; x <= int(kW); x += 10) {
        const double y = baseY + amplitude * std::sin(x / kW * waves * 2 * std::numbers::pi + phase)
                         + amplitude * 0.35 * std::sin(x / kW * waves * 5.3 + phase * 2);
        path.lineTo(x, y);
    }
    path.lineTo(kW, kH);
    path.closeSubpath();
    QLinearGradient g(0, baseY - amplitude, 0, kH);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void tree(QPainter &p, QPointF foot, double h, QColor leaves, quint32 seed)
{
    // The seed fixes the crown's shape; trees with different seeds differ, and one tree stays the
    // same from paint to paint.
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A3526));
    p.drawRect(QRectF(foot.x() - h * 0.04, foot.y() - h * 0.45, h * 0.08, h * 0.45));
    for (int i = 0; i < 9; ++i) {
        // Leaf clumps sit within 0.275 h either side of the trunk and 0.5 h to 0.88 h above the
        // foot, so the lowest ones overlap the trunk's top at 0.45 h and the crown does not float.
        const QPointF c = foot + QPointF((rng.generateDouble() - 0.5) * h * 0.55, -h * (0.5 + rng.generateDouble() * 0.38));
        const double r = h * (0.16 + rng.generateDouble() * 0.12);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.3);
        g.setColorAt(0, leaves.lighter(125));
        g.setColorAt(1, leaves.darker(135));
        p.setBrush(g);
        p.drawEllipse(c, r, r * 0.9);
    }
}

// hole is the foot of the pole and h its height. Offsets are subtracted, so the negative x puts
// the pennant's tip to the right: for h 150 it lies 63 right of the pole and 129 up, between
// corners at 150 and 108 up.
void flag(QPainter &p, QPointF hole, double h)
{
    p.setPen(QPen(QColor(0xEEEEEE), h * 0.025));
    p.drawLine(hole, hole - QPointF(0, h));
    QPainterPath f;
    f.moveTo(hole - QPointF(0, h));
    f.lineTo(hole - QPointF(-h * 0.42, h * 0.86));
    f.lineTo(hole - QPointF(0, h * 0.72));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE53935));
    p.drawPath(f);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(hole, h * 0.09, h * 0.03);
}

void water(QPainter &p, QRectF area, QColor top, QColor bottom, quint32 seed)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
    QRandomGenerator rng(seed);
    for (int i = 0; i < 60; ++i) {
        // The power draws values towards zero, 0.5 becoming about 0.33, so the glints crowd near
        // the top edge, which reads as distance.
        const double y = area.top() + area.height() * std::pow(rng.generateDouble(), 1.6);
        const double x = area.left() + rng.generateDouble() * area.width();
        // Glints grow from 20 units at the top to nearly 110 at the bottom. One may run past the
        // right side of the area, so an area that ends inside the picture needs a clip.
        const double w = 20 + rng.generateDouble() * 90 * (y - area.top()) / area.height();
        p.setPen(QPen(QColor(255, 255, 255, 30 + rng.bounded(40)), 2));
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
}

void palm(QPainter &p, QPointF foot, double h, double lean)
{
    const QColor dark(0x1B1420);
    QPainterPath trunk;
    // lean shifts the crown sideways by that share of the height, negative to the left. The
    // control point below moves only a tenth as far, so the trunk starts almost upright and bends
    // higher up.
    const QPointF top = foot + QPointF(lean * h, -h);
    trunk.moveTo(foot);
    trunk.quadTo(foot + QPointF(lean * h * 0.1, -h * 0.6), top);
    p.setPen(QPen(dark, h * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    for (int i = 0; i < 8; ++i) {
        // The eight fronds fan out evenly around straight up, the outermost about 1.47 radians to
        // each side.
        const double a = -std::numbers::pi / 2 + (i - 3.5) * 0.42;
        // The added 0.16 h makes the fronds droop: the middle pair still ends about 0.055 h above
        // the crown, the outermost about 0.14 h below it.
        const QPointF tip = top + QPointF(std::cos(a) * h * 0.42, std::sin(a) * h * 0.22 + h * 0.16);
        QPainterPath frond;
        frond.moveTo(top);
        // Out and back use control points at different heights, which leaves a thin curved blade
        // between the two curves.
        frond.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.09), tip);
        frond.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.03), top);
        p.drawPath(frond);
    }
}

void mountains(QPainter &p, double baseY, double peak, QColor colour, quint32 seed, bool snow)
{
    QRandomGenerator rng(seed);
    QPainterPath ridge;
    ridge.moveTo(0, kH);
    ridge.lineTo(0, baseY);
    QList<QPointF> tops;
    double x = 0;
    // Each mountain is 120 to 280 units wide. The loop ends only when a foot lies at or beyond the
    // right edge, so the ridge leaves no gap there.
    while (x < kW) {
        const double w = 120 + rng.generateDouble() * 160;
        const QPointF top(x + w / 2, baseY - peak * (0.5 + rng.generateDouble() * 0.5));
        ridge.lineTo(top);
        ridge.lineTo(x + w, baseY - peak * rng.generateDouble() * 0.25);
        tops.append(top);
        x += w;
    }
    ridge.lineTo(kW, kH);
    ridge.closeSubpath();
    QLinearGradient g(0, baseY - peak, 0, baseY + 200);
    g.setColorAt(0, colour.lighter(115));
    g.setColorAt(1, colour.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ridge);
    if (!snow)
        return;
    // Caps go on after the whole ridge is filled, or it would paint over them. Their size is fixed
    // in scene units and does not follow the peak's height.
    p.setBrush(QColor(255, 255, 255, 210));
    for (const QPointF &t : tops) {
        QPainterPath cap;
        cap.moveTo(t);
        cap.lineTo(t + QPointF(-36, 48));
        cap.lineTo(t + QPointF(-10, 38));
        cap.lineTo(t + QPointF(8, 52));
        cap.lineTo(t + QPointF(34, 44));
        cap.closeSubpath();
        p.drawPath(cap);
    }
}

// size is half the leaf's length and angle is in degrees. The leaf is drawn lying flat around the
// origin, so save and restore must enclose the moved and turned coordinates.
void leaf(QPainter &p, QPointF c, double size, double angle, QColor colour)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath shape;
    shape.moveTo(-size, 0);
    shape.cubicTo(-size * 0.4, -size * 0.55, size * 0.5, -size * 0.5, size, 0);
    shape.cubicTo(size * 0.5, size * 0.5, -size * 0.4, size * 0.55, -size, 0);
    QLinearGradient g(0, -size * 0.5, 0, size * 0.5);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.setPen(QPen(colour.darker(170), size * 0.03));
    p.drawLine(QPointF(-size, 0), QPointF(size * 0.95, 0));
    for (int i = -3; i <= 3; ++i) {
        const double x = i * size * 0.22;
        p.drawLine(QPointF(x, 0), QPointF(x + size * 0.22, -size * 0.28));
        p.drawLine(QPointF(x, 0), QPointF(x + size * 0.22, size * 0.28));
    }
    p.restore();
}

// Later calls cover earlier ones, so the order within a case is its depth. Land fills down to the
// bottom edge, and the nearer layers hide what they overlap.
void paintScene(QPainter &p, int index)
{
    switch (index) {
    case 0: // clouds
        sky(p, QColor(0x6FA8DC), QColor(0xDDEBF7), kH);
        glow(p, QPointF(620, 260), 420, QColor(255, 255, 240, 170));
        // Rows 85 units apart, from y 120 to 1225, cover the full height; only the sideways place
        // and the size are random.
        for (int i = 0; i < 14; ++i) {
            QRandomGenerator rng(quint32(100 + i));
            cloud(p, QPointF(rng.generateDouble() * kW, 120 + i * 85.0), 70 + rng.generateDouble() * 90,
                  QColor(255, 255, 255, 210));
        }
        break;
    case 1: // golf course in autumn
        sky(p, QColor(0x5D8AA8), QColor(0xF3C98B), 700);
        glow(p, QPointF(200, 560), 300, QColor(255, 220, 150, 200));
        hills(p, 660, 30, 1.3, 0.4, QColor(0x8D6E3F), QColor(0x5B4A2A));
        // Colours repeat every three trees and heights every four, so no two of the nine share
        // both.
        for (int i = 0; i < 9; ++i)
            tree(p, QPointF(40 + i * 95.0, 700 + (i % 3) * 14.0), 220 + (i % 4) * 35.0,
                 QColor(i % 3 == 0 ? 0xC0392B : i % 3 == 1 ? 0xE67E22 : 0xD4A017), quint32(10 + i));
        hills(p, 800, 24, 0.8, 2.0, QColor(0x6FAF3F), QColor(0x2E6B24));
        hills(p, 960, 18, 0.6, 1.1, QColor(0x86C34F), QColor(0x3C7D2A));
        flag(p, QPointF(520, 930), 150);
        break;
    case 2: // leaves
        p.fillRect(QRectF(0, 0, kW, kH), QColor(0x1E3B1C));
        for (int i = 0; i < 46; ++i) {
            QRandomGenerator rng(quint32(300 + i));
            const QColor colours[] = {QColor(0x6B8E23), QColor(0xC0392B), QColor(0xE67E22), QColor(0x8DB600),
                                      QColor(0xB8860B)};
            leaf(p, QPointF(rng.generateDouble() * kW, rng.generateDouble() * kH), 70 + rng.generateDouble() * 80,
                 rng.generateDouble() * 360, colours[rng.bounded(5)]);
        }
        break;
    case 3: // mountains
        sky(p, QColor(0x2C3E73), QColor(0xE8A87C), 760);
        mountains(p, 720, 380, QColor(0x6A5D8C), 7, true);
        mountains(p, 820, 240, QColor(0x44507A), 8, false);
        hills(p, 930, 30, 1.1, 0.2, QColor(0x4E7D3A), QColor(0x1F3D1A));
        break;
    case 4: // palms
        sky(p, QColor(0x3B2667), QColor(0xF7797D), 760);
        // The sun reaches down to y 980, and the water drawn next hides the part below the horizon
        // at 760.
        glow(p, QPointF(400, 720), 260, QColor(255, 214, 120, 230));
        water(p, QRectF(0, 760, kW, kH - 760), QColor(0xD9736A), QColor(0x2A1E4A), 4);
        // The feet lie on or below the bottom edge, so the trunks rise from outside the picture.
        palm(p, QPointF(120, 1280), 780, 0.18);
        palm(p, QPointF(700, 1280), 640, -0.22);
        palm(p, QPointF(600, 1300), 470, 0.1);
        break;
    case 5: // tree
        sky(p, QColor(0x2F80ED), QColor(0xBFE3FF), 900);
        for (int i = 0; i < 5; ++i)
            cloud(p, QPointF(120 + i * 170.0, 160 + (i % 2) * 90.0), 60, QColor(255, 255, 255, 200));
        hills(p, 880, 60, 0.5, 1.2, QColor(0x7CB342), QColor(0x33691E));
        tree(p, QPointF(420, 860), 520, QColor(0x2E7D32), 55);
        break;
    case 6: // water course
        sky(p, QColor(0x4A90D9), QColor(0xD6ECFA), 640);
        hills(p, 600, 25, 1.6, 0.9, QColor(0x4F7F3A), QColor(0x2F5A25));
        for (int i = 0; i < 10; ++i)
            tree(p, QPointF(i * 90.0, 640 + (i % 2) * 10.0), 170 + (i % 3) * 30.0, QColor(0x2E6B30), quint32(60 + i));
        hills(p, 720, 16, 0.9, 2.5, QColor(0x7CC35A), QColor(0x3F8A35));
        {
            QPainterPath pond;
            pond.addEllipse(QRectF(-120, 900, 700, 260));
            p.save();
            // water fills a rectangle, so the clip gives the pond its round shore and cuts off
            // glints that run over. The restore must come before the flag, which stands outside
            // the ellipse and would otherwise vanish.
            p.setClipPath(pond);
            water(p, QRectF(-120, 900, 700, 260), QColor(0x5DADE2), QColor(0x1B4F72), 6);
            p.restore();
        }
        flag(p, QPointF(640, 860), 130);
        break;
    default: // water view
        sky(p, QColor(0x355C7D), QColor(0xF8B195), 700);
        glow(p, QPointF(560, 660), 240, QColor(255, 230, 180, 200));
        mountains(p, 700, 110, QColor(0x3C4F6B), 9, false);
        water(p, QRectF(0, 700, kW, kH - 700), QColor(0xC9A1A0), QColor(0x1D3557), 7);
        hills(p, 1150, 20, 0.7, 0.5, QColor(0x3B5E2B), QColor(0x1B3014));
        break;
    }
}

} // namespace

// Out-of-range indices are clamped as in paint, so name and picture agree: -1 gives the clouds, 99
// the water view.
QString name(int index, bool blurred)
{
    static const char *const names[kCount] = {"bg_clouds", "bg_golf_fall", "bg_leafs",       "bg_mount",
                                              "bg_palms",  "bg_tree",      "bg_watercourse", "bg_waterview"};
    const QString base = QLatin1String(names[qBound(0, index, kCount - 1)]);
    return blurred ? base + QStringLiteral("_blur") : base;
}

bool usesDarkScheme(int index)
{
    return index == 0;
}

QImage paint(int index, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so a size that is not 5:8 stretches the scene instead of
    // cropping it.
    p.scale(size.width() / kW, size.height() / kH);
    paintScene(p, qBound(0, index, kCount - 1));
    return image;
}

QImage blur(const QImage &sharp, int radius)
{
    if (sharp.isNull() || radius <= 0)
        return sharp;
    // Shrinking and growing back with smoothing, twice, makes a soft blur
    // at a fraction of the cost of a true Gaussian.
    const QSize small(std::max(1, sharp.width() / radius), std::max(1, sharp.height() / radius));
    // With radius 18, an 800 x 1280 image shrinks to 44 x 71, goes up to 88 x 142 and back, and
    // then returns to full size. A larger radius means a smaller middle step and a softer result.
    QImage out = sharp.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out = out.scaled(small * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace teesky::BackgroundArt
