#include "heading.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace teesky {

namespace {
constexpr int kDirections = 16;
constexpr double kHaloOpacity = 0.8;

double luminance(QColor c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

HaloEffect::HaloEffect(QColor textColour, int radius, QObject *parent)
    : QGraphicsEffect(parent), m_halo(contrasting(textColour)), m_radius(std::max(1, radius)),
      m_dense(contrast(textColour, m_halo) < 4.5)
{
}

QColor HaloEffect::contrasting(QColor textColour)
{
    // The grey of the dark scheme counts as dark.
    return luminance(textColour) >= 0.5 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QRectF HaloEffect::boundingRectFor(const QRectF &rect) const
{
    return rect.adjusted(-m_radius, -m_radius, m_radius, m_radius);
}

void HaloEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const qreal dpr = source.devicePixelRatio();

    // The text's shape in the halo colour...
    QImage mask(source.size(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(dpr);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.drawPixmap(0, 0, source);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(QPointF(0, 0), mask.deviceIndependentSize()), m_halo);
    }
    // ...spread in rings that fade outwards: dense near the strokes, soft at
    // the edge. Drawn rarely (a heading changes only when built).
    QImage halo(source.size(), QImage::Format_ARGB32_Premultiplied);
    halo.setDevicePixelRatio(dpr);
    halo.fill(Qt::transparent);
    {
        QPainter p(&halo);
        for (int ring = 1; ring <= m_radius; ++ring) {
            const double fade = 1.0 - double(ring - 1) / m_radius;
            p.setOpacity((m_dense ? 1.0 : 0.4) * fade * fade);
            for (int k = 0; k < kDirections; ++k) {
                const double angle = 2 * M_PI * k / kDirections;
                p.drawImage(QPointF(ring * std::cos(angle), ring * std::sin(angle)), mask);
            }
        }
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(m_dense ? 1.0 : kHaloOpacity);
    painter->drawImage(offset, halo);
    painter->setOpacity(1);
    painter->drawPixmap(offset, source);
    painter->restore();
}

QLabel *makeHeading(QWidget *parent, const QString &text, const QFont &font, QRgb colour, int width)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Its box reaches past the text, over what lies under it (the first
    // favourite): a tap there is for that, not for the heading.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(colour).name()));
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 4 / 3);
    label->setGraphicsEffect(new HaloEffect(QColor(colour), std::max(2, int(std::lround(pixelSize / 8.0))), label));
    // A text field's default height, taller only where the text's glyphs
    // reach below it (a longer text in another language wraps, or has
    // descenders the English heading lacks).
    const QFontMetrics fm(font);
    const int lines = fm.boundingRect(QRect(0, 0, width, 1 << 16), Qt::AlignHCenter | Qt::TextWordWrap, text).height();
    const int inkBottom = lines - fm.descent() + std::max(0, fm.tightBoundingRect(text).bottom()) + 1;
    label->resize(width, std::max(100, inkBottom));
    return label;
}

} // namespace teesky
