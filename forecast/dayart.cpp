#include "dayart.h"

#include "app/core/colorscheme.h"
#include "webimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace teesky {

namespace {
int px(double units, double scale)
{
    return int(std::lround(units * scale));
}
} // namespace

DetailsStrip::DetailsStrip(double scale, double windowX, QWidget *window)
    : QWidget(window), m_scale(scale), m_windowX(windowX)
{
    setObjectName(QStringLiteral("weatherdetails"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(px(kWidth, scale), px(kHeight, scale));
    setArtX(m_artX);
}

void DetailsStrip::setArtX(double x)
{
    m_artX = x;
    move(int(std::lround((x - kLeftReach - m_windowX) * m_scale)), px(5, m_scale));
}

WindArrow::WindArrow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("arrow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WindArrow::setRotation(double degrees)
{
    m_rotation = degrees;
    update();
}

void WindArrow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(m_rotation);
    QPainterPath arrow;
    arrow.moveTo(0, s * 0.45);
    arrow.lineTo(s * 0.28, -s * 0.4);
    arrow.lineTo(0, -s * 0.22);
    arrow.lineTo(-s * 0.28, -s * 0.4);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(arrow);
}

UpperSessionArt::UpperSessionArt(double scale, QWidget *parent) : QWidget(parent), m_scale(scale)
{
    setObjectName(QStringLiteral("upperSession"));
    resize(px(kWidth, scale), px(kHeight, scale));

    field(this, "sessionName", 0, 8, kWidth, 20, 13, Faces::regular);
    m_image = new WebImage(QStringLiteral("weather_image"), this);
    m_image->setGeometry(px(32.75, scale), px(28, scale), px(90, scale), px(72, scale));
    field(this, "temperature_txt", 0, 100, kWidth, 40, 30, Faces::light);

    // The clip window: 4 units narrower than the art, 5 units above and
    // below the strip, passing presses through to the art.
    const double windowX = (kWidth - kClipWidth) / 2;
    m_window = new QWidget(this);
    m_window->setObjectName(QStringLiteral("weatherdetailsMask"));
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_window->setGeometry(px(windowX, scale), px(kStripY - 5, scale), px(kClipWidth, scale),
                          px(DetailsStrip::kHeight + 10, scale));
    m_strip = new DetailsStrip(scale, windowX, m_window);

    // Rating page: widget units 0 to 151.5, the clip window at x = 40.
    field(m_strip, "ratingText", 4, 0, 58, 42, 36, Faces::light);
    //: Caption under the day's golf weather rating (0 to 10); keep it short
    field(m_strip, "ratingCaption", 4, 40, 58, 14, 9, Faces::light)->setText(tr("golf"));
    field(m_strip, "windspeed_txt", 62, 4, 86, 22, 15, Faces::light);
    auto *vane = new QWidget(m_strip);
    vane->setObjectName(QStringLiteral("windvane_mc"));
    vane->setGeometry(px(91, scale), px(27, scale), px(28, scale), px(28, scale));
    m_arrow = new WindArrow(vane);
    m_arrow->setGeometry(vane->rect());

    // UV page: widget units 157 to 308.5, the clip window at x = -117.
    field(m_strip, "UVText", 160, 0, 145.5, 22, 15, Faces::light);
    field(m_strip, "humidity_txt", 157, 24, 50, 18, 12, Faces::light);
    field(m_strip, "cloudiness_txt", 207.5, 24, 50, 18, 12, Faces::light);
    field(m_strip, "dewpoint_txt", 258, 24, 50.5, 18, 12, Faces::light);
    field(m_strip, "humidityCaption", 157, 41, 50, 12, 8, Faces::light)->setText(tr("humidity"));
    field(m_strip, "cloudinessCaption", 207.5, 41, 50, 12, 8, Faces::light)->setText(tr("clouds"));
    field(m_strip, "dewpointCaption", 258, 41, 50.5, 12, 8, Faces::light)->setText(tr("dew point"));

    // Daylight page: widget units 314 to 465.5, the clip window at x = -274.
    field(m_strip, "sunrise_txt", 314, 4, 75.75, 26, 18, Faces::light);
    field(m_strip, "sunset_txt", 389.75, 4, 75.75, 26, 18, Faces::light);
    field(m_strip, "sunriseCaption", 314, 31, 75.75, 14, 9, Faces::light)->setText(tr("sunrise"));
    field(m_strip, "sunsetCaption", 389.75, 31, 75.75, 14, 9, Faces::light)->setText(tr("sunset"));
    // Polar day and night: one text across the page instead of the two times.
    field(m_strip, "daylight_txt", 314, 4, 151.5, 26, 16, Faces::light)->hide();
    field(m_strip, "daylightCaption", 314, 31, 151.5, 14, 9, Faces::light)->hide();
}

void UpperSessionArt::showGust(const QString &speed, const QString &force)
{
    // The free room left and right of the vane (x 91 to 119) under the wind force.
    field(m_strip, "gust_txt", 62, 29, 29, 14, 10, Faces::light)->setText(speed);
    field(m_strip, "gustforce_txt", 119, 29, 29, 14, 10, Faces::light)->setText(force);
    //: Caption under the gust speed in m/s; very little room
    field(m_strip, "gustCaption", 62, 42, 29, 12, 8, Faces::light)->setText(tr("gust"));
    //: Caption under the gust force in Beaufort; very little room
    field(m_strip, "gustforceCaption", 119, 42, 29, 12, 8, Faces::light)->setText(tr("gust"));
    for (const char *name : {"gust_txt", "gustforce_txt", "gustCaption", "gustforceCaption"}) {
        QLabel *l = label(name);
        // A long speed ("13.5 m/s" at a small scale) gets a smaller face, never cut.
        for (QFont f = l->font(); f.pixelSize() > 1 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width();) {
            f.setPixelSize(f.pixelSize() - 1);
            l->setFont(f);
        }
        l->show();
    }
}

QLabel *UpperSessionArt::field(QWidget *parent, const char *name, double x, double y, double w, double h,
                               double size, const QString &face, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(px(x, m_scale), px(y, m_scale), px(w, m_scale), px(h, m_scale));
    QFont f(face);
    f.setPixelSize(std::max(1, px(size, m_scale)));
    label->setFont(f);
    label->setAlignment(align);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *UpperSessionArt::label(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

void UpperSessionArt::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void UpperSessionArt::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit released();
}

} // namespace teesky
