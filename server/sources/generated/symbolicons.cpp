/*
 * Turns weather symbol numbers into names, codes and small PNG pictures. One constant table drives
 * it all: lookup() finds the row for a number, and the public functions read their answer from
 * that row, so a number missing there is unknown to each of them. symbolPng() paints on a square
 * of 80 units scaled to the requested size, from back to front: sun or moon, cloud, what falls,
 * lightning, fog. Nothing is kept between calls, so they can come in any order.
 */
#include "symbolicons.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace teesky::server {

namespace {

// What comes down from the cloud. symbolPng() picks the number and size of drops and flakes in a
// switch over these values, so a new one needs a case there to show up.
enum class Fall { None, Drizzle, Rain, HeavyRain, LightSleet, Sleet, HeavySleet, LightSnow, Snow, HeavySnow };

// One row describes the daytime form of a symbol. The picture is assembled from the flags, so two
// rows with equal flags would look the same whatever their names.
struct Symbol
{
    int number;
    const char *id;
    const char *code;
    bool sun;
    int cloud; // 0 none, 1 a small cloud, 2 a partly covered sky, 3 overcast
    Fall fall;
    bool thunder;
    bool fog;
};

// The numbers have gaps (16 to 19 and 35 to 39), so a number is not an index into this table;
// lookup() compares the number field instead, and the order of rows does not matter.
constexpr Symbol kSymbols[] = {
    {1, "Sun", "clearsky", true, 0, Fall::None, false, false},
    {2, "LightCloud", "fair", true, 1, Fall::None, false, false},
    {3, "PartlyCloud", "partlycloudy", true, 2, Fall::None, false, false},
    {4, "Cloud", "cloudy", false, 3, Fall::None, false, false},
    {5, "LightRainSun", "rainshowers", true, 2, Fall::Rain, false, false},
    {6, "LightRainThunderSun", "rainshowersandthunder", true, 2, Fall::Rain, true, false},
    {7, "SleetSun", "sleetshowers", true, 2, Fall::Sleet, false, false},
    {8, "SnowSun", "snowshowers", true, 2, Fall::Snow, false, false},
    {9, "LightRain", "rain", false, 3, Fall::Rain, false, false},
    {10, "Rain", "heavyrain", false, 3, Fall::HeavyRain, false, false},
    {11, "RainThunder", "heavyrainandthunder", false, 3, Fall::HeavyRain, true, false},
    {12, "Sleet", "sleet", false, 3, Fall::Sleet, false, false},
    {13, "Snow", "snow", false, 3, Fall::Snow, false, false},
    {14, "SnowThunder", "snowandthunder", false, 3, Fall::Snow, true, false},
    {15, "Fog", "fog", false, 0, Fall::None, false, true},
    {20, "SleetSunThunder", "sleetshowersandthunder", true, 2, Fall::Sleet, true, false},
    {21, "SnowSunThunder", "snowshowersandthunder", true, 2, Fall::Snow, true, false},
    {22, "LightRainThunder", "rainandthunder", false, 3, Fall::Rain, true, false},
    {23, "SleetThunder", "sleetandthunder", false, 3, Fall::Sleet, true, false},
    {24, "DrizzleThunderSun", "lightrainshowersandthunder", true, 2, Fall::Drizzle, true, false},
    {25, "RainThunderSun", "heavyrainshowersandthunder", true, 2, Fall::HeavyRain, true, false},
    {26, "LightSleetThunderSun", "lightssleetshowersandthunder", true, 2, Fall::LightSleet, true, false},
    {27, "HeavySleetThunderSun", "heavysleetshowersandthunder", true, 2, Fall::HeavySleet, true, false},
    {28, "LightSnowThunderSun", "lightssnowshowersandthunder", true, 2, Fall::LightSnow, true, false},
    {29, "HeavySnowThunderSun", "heavysnowshowersandthunder", true, 2, Fall::HeavySnow, true, false},
    {30, "DrizzleThunder", "lightrainandthunder", false, 3, Fall::Drizzle, true, false},
    {31, "LightSleetThunder", "lightsleetandthunder", false, 3, Fall::LightSleet, true, false},
    {32, "HeavySleetThunder", "heavysleetandthunder", false, 3, Fall::HeavySleet, true, false},
    {33, "LightSnowThunder", "lightsnowandthunder", false, 3, Fall::LightSnow, true, false},
    {34, "HeavySnowThunder", "heavysnowandthunder", false, 3, Fall::HeavySnow, true, false},
    {40, "DrizzleSun", "lightrainshowers", true, 2, Fall::Drizzle, false, false},
    {41, "RainSun", "heavyrainshowers", true, 2, Fall::HeavyRain, false, false},
    {42, "LightSleetSun", "lightsleetshowers", true, 2, Fall::LightSleet, false, false},
    {43, "HeavySleetSun", "heavysleetshowers", true, 2, Fall::HeavySleet, false, false},
    {44, "LightSnowSun", "lightsnowshowers", true, 2, Fall::LightSnow, false, false},
    {45, "HeavysnowSun", "heavysnowshowers", true, 2, Fall::HeavySnow, false, false},
    {46, "Drizzle", "lightrain", false, 3, Fall::Drizzle, false, false},
    {47, "LightSleet", "lightsleet", false, 3, Fall::LightSleet, false, false},
    {48, "HeavySleet", "heavysleet", false, 3, Fall::HeavySleet, false, false},
    {49, "LightSnow", "lightsnow", false, 3, Fall::LightSnow, false, false},
    {50, "HeavySnow", "heavysnow", false, 3, Fall::HeavySnow, false, false},
};

// Finds the row for a day or night number, or null. 103 becomes row 3 with the moon, while 104
// gives null because row 4 has no sun to replace. The caller must still look at the number itself
// to tell night from day, as both share one row.
const Symbol *lookup(int number)
{
    const bool night = number > 100;
    const int base = night ? number - 100 : number;
    for (const Symbol &s : kSymbols) {
        if (s.number == base)
            return night && !s.sun ? nullptr : &s;
    }
    // Zero, negative numbers, the gaps in the table and 100 itself end here.
    return nullptr;
}

// Eight rays, 45 degrees apart, run from 1.3 to 1.7 times the radius, which leaves a ring of sky
// around the disc. At r = 17 they reach about 29 units from the centre, inside the 40 available.
void drawSun(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(0xFFB300), r * 0.16, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.3, c + QPointF(std::cos(a), std::sin(a)) * r * 1.7);
    }
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(0xFFE082));
    g.setColorAt(1, QColor(0xFFB300));
    // The ray pen has to go before the disc is drawn, or the disc would get a thick outline.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// The crescent is a disc with a slightly smaller circle cut out of it. The cut is moved right and
// up, since y grows downwards, so the lit part remains at the lower left.
void drawMoon(QPainter &p, QPointF c, double r)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(r * 0.55, -r * 0.35), r * 0.9, r * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCFD8E6));
    p.drawPath(disc.subtracted(bite));
}

// Builds a cloud that fills the box: a rounded slab over the lower 55 percent and two round puffs
// above it, the right one reaching the top edge.
void drawCloud(QPainter &p, QRectF box, QColor colour)
{
    const double w = box.width(), h = box.height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // overlapping puffs are one cloud, not holes
    path.addRoundedRect(QRectF(box.left(), box.top() + h * 0.45, w, h * 0.55), h * 0.27, h * 0.27);
    path.addEllipse(QRectF(box.left() + w * 0.12, box.top() + h * 0.2, w * 0.42, h * 0.62));
    path.addEllipse(QRectF(box.left() + w * 0.36, box.top(), w * 0.5, h * 0.8));
    // Merges the three shapes into one outline; without this the pen would also trace the edges
    // where they overlap.
    path = path.simplified();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, colour.lighter(112));
    g.setColorAt(1, colour.darker(108));
    p.setPen(QPen(colour.darker(130), std::max(1.0, w * 0.02)));
    p.setBrush(g);
    p.drawPath(path);
}

// Spreads slanted strokes evenly over the width, each in the middle of its own column. Four drops
// in an area 48 wide starting at 18 stand at x = 24, 36, 48 and 60. Every second one starts 30
// percent lower, and strokes may run past the bottom of the area.
void drawDrops(QPainter &p, QRectF area, int count, double length)
{
    p.setPen(QPen(QColor(0x1E88E5), area.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + area.width() * (i + 0.5) / count;
        const double y = area.top() + (i % 2) * area.height() * 0.3;
        p.drawLine(QPointF(x, y), QPointF(x - length * 0.3, y + length));
    }
}

// Each flake is three lines through one centre, 60 degrees apart, giving six arms. Every second
// flake sits lower; an offset of 1 swaps which ones, so flakes can be low where neighbouring drops
// are high.
void drawFlakes(QPainter &p, QRectF area, int count, double r, int offset = 0)
{
    p.setPen(QPen(QColor(0x90CAF9), std::max(1.0, r * 0.35), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + area.width() * (i + 0.5) / count;
        const double y = area.top() + r + ((i + offset) % 2) * area.height() * 0.35;
        for (int k = 0; k < 3; ++k) {
            const double a = k * std::numbers::pi / 3;
            const QPointF d(std::cos(a) * r, std::sin(a) * r);
            p.drawLine(QPointF(x, y) - d, QPointF(x, y) + d);
        }
    }
}

void drawBolt(QPainter &p, QPointF top, double s)
{
    const QPointF pts[] = {top, top + QPointF(-s * 0.45, s * 0.55), top + QPointF(-s * 0.1, s * 0.55),
                           top + QPointF(-s * 0.35, s * 1.1), top + QPointF(s * 0.35, s * 0.4),
                           top + QPointF(s * 0.02, s * 0.4), top + QPointF(s * 0.25, 0)};
    p.setPen(QPen(QColor(0xF57F17), s * 0.05));
    p.setBrush(QColor(0xFFD54F));
    p.drawPolygon(pts, int(std::size(pts)));
}

} // namespace

bool isKnownSymbol(int number)
{
    return lookup(number) != nullptr;
}

// False for an unknown number too. symbolFor() relies on this answer to decide whether a symbol
// has a night form.
bool symbolHasSun(int number)
{
    const Symbol *s = lookup(number);
    return s && s->sun;
}

// Night numbers share the id of the day: 1 and 101 both give Sun.
QByteArray symbolId(int number)
{
    const Symbol *s = lookup(number);
    return s ? QByteArray(s->id) : QByteArray("Unknown");
}

// The suffix is added just for symbols with a sun: 3 gives partlycloudy_day, 103
// partlycloudy_night, and 4 plain cloudy.
QByteArray symbolCode(int number)
{
    const Symbol *s = lookup(number);
    if (!s)
        return "unknown";
    return QByteArray(s->code) + (s->sun ? (number > 100 ? "_night" : "_day") : "");
}

QByteArray beaufortName(int b)
{
    static const char *const names[] = {"Calm", "Light air", "Light breeze", "Gentle breeze",
                                        "Moderate breeze", "Fresh breeze", "Strong breeze",
                                        "Near gale", "Gale", "Strong gale", "Storm",
                                        "Violent storm", "Hurricane"};
    // Out-of-range forces are pulled to the nearest end, so the index stays within the 13 names.
    return names[std::clamp(b, 0, 12)];
}

// Returns empty bytes for an unknown number and for sizes outside 8 to 1024, which also bounds the
// memory a call can take.
QByteArray symbolPng(int number, int size)
{
    const Symbol *s = lookup(number);
    if (!s || size < 8 || size > 1024)
        return {};
    const bool night = number > 100;
    const double u = size / 80.0;

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in 80ths of the picture; a size of 160 doubles everything, pen
    // widths included.
    p.scale(u, u);

    if (s->sun) {
        // Alone, the sun or moon is large and centred. With a cloud it shrinks and moves to the
        // upper left, so that the cloud painted next covers just part of it.
        const QPointF c = s->cloud == 0 ? QPointF(40, 40) : QPointF(28, 26);
        const double r = s->cloud == 0 ? 17 : 13;
        night ? drawMoon(p, c, r) : drawSun(p, c, r);
    }
    const bool falls = s->fall != Fall::None;
    if (s->cloud > 0) {
        const QColor colour = s->cloud == 3 ? (falls || s->thunder ? QColor(0x90A4AE) : QColor(0xB0BEC5))
                                            : QColor(0xF5F7F8);
        const QRectF box = s->cloud == 1 ? QRectF(34, 36, 40, 26)
                         : s->cloud == 2 ? QRectF(22, 28, 52, 34)
                                         : QRectF(8, 14, 64, 42);
        // Lifting the cloud by 8 units makes room below: the partly covered one then ends at 54,
        // just above the drops that start at 56.
        const QRectF shifted = falls ? box.translated(0, -8) : box;
        drawCloud(p, shifted, colour);
    }
    const QRectF below(18, 56, 48, 20);
    switch (s->fall) {
    case Fall::None:
        break;
    case Fall::Drizzle: drawDrops(p, below, 3, 8); break;
    case Fall::Rain: drawDrops(p, below, 4, 11); break;
    case Fall::HeavyRain: drawDrops(p, below, 6, 14); break;
    // One drop and one flake, each given its own half of the area so they do not overlap.
    case Fall::LightSleet:
        drawDrops(p, below.adjusted(0, 0, -24, 0), 1, 10);
        drawFlakes(p, below.adjusted(24, 0, 0, 0), 1, 4);
        break;
    case Fall::Sleet:
        drawDrops(p, below, 2, 11);
        drawFlakes(p, below.adjusted(12, 0, -12, 0), 2, 4, 1);
        break;
    case Fall::HeavySleet:
        drawDrops(p, below, 3, 13);
        drawFlakes(p, below.adjusted(8, 0, -8, 0), 3, 4.5, 1);
        break;
    case Fall::LightSnow: drawFlakes(p, below, 2, 4.5); break;
    case Fall::Snow: drawFlakes(p, below, 3, 5); break;
    case Fall::HeavySnow: drawFlakes(p, below, 4, 5.5); break;
    }
    if (s->thunder)
        drawBolt(p, QPointF(44, 44), 26);
    if (s->fog) {
        p.setPen(QPen(QColor(0x9E9E9E), 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(14 + (i % 2) * 6, 24 + i * 11), QPointF(66 - ((i + 1) % 2) * 6, 24 + i * 11));
    }
    // Painting has to be finished before the image is read for saving.
    p.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace teesky::server
