/*
 * Paints the round header controls and the favourite star with QPainter, every measure a fraction
 * of the drawing's shorter side, so the art scales as a whole. A button keeps two rectangles: its
 * own geometry, which takes the presses, and m_art, the drawing's place inside it in local
 * coordinates. placeArt() sets both together and paintEvent() reads m_art, so a plain move of the
 * button carries the drawing along. The outlined star of the favourite button and the filled star
 * widget share starPath(), which keeps their shapes alike.
 */
#include "headerart.h"

#include "app/core/focusring.h"

#include <QKeyEvent>

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace teesky {

namespace {
const char *artName(HeaderButton::Kind kind)
{
    // Without a default case, a compiler that checks enum switches can report a kind added without
    // a name.
    switch (kind) {
    case HeaderButton::SearchBack: return "search_n_back_btn";
    case HeaderButton::Phone: return "phone_btn";
    case HeaderButton::Web: return "www_btn";
    case HeaderButton::TempScale: return "tempScale_btn";
    case HeaderButton::FavoriteArea: return "favorite_btn";
    }
    return "";
}
} // namespace

HeaderButton::HeaderButton(Kind kind, QWidget *parent) : QAbstractButton(parent), m_kind(kind)
{
    setObjectName(QLatin1String(artName(kind)));
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab; a tap leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // Matches the initial m_art, so the drawing fills the button until placeArt() is called.
    resize(kNatural, kNatural);
}

void HeaderButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses it as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The return keeps the base class from handling the same key as well.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HeaderButton::placeArt(const QRect &art, int minSide, const QRect &bounds)
{
    QRect press = art;
    // The missing width is split over both sides, and the +1 gives an odd pixel to the right: art
    // 31 wide with minSide 44 lacks 13, so 6 go left and 7 right.
    if (press.width() < minSide)
        press.adjust(-(minSide - art.width()) / 2, 0, (minSide - art.width() + 1) / 2, 0);
    if (press.height() < minSide)
        press.adjust(0, -(minSide - art.height()) / 2, 0, (minSide - art.height() + 1) / 2);
    // Inside the bar where it fits, never so far that the drawing leaves it.
    if (press.width() <= bounds.width()) {
        // moveLeft() and moveRight() shift the area without resizing it, so minSide still holds at
        // the bar's edge, but the drawing may then sit off-centre in its press area.
        if (press.left() < bounds.left())
            press.moveLeft(bounds.left());
        if (press.right() > bounds.right())
            press.moveRight(bounds.right());
    }
    if (press.height() <= bounds.height()) {
        if (press.top() < bounds.top())
            press.moveTop(bounds.top());
        if (press.bottom() > bounds.bottom())
            press.moveBottom(bounds.bottom());
    }
    setGeometry(press);
    // From parent to local coordinates; artGeometry() adds pos() to get back.
    m_art = art.translated(-press.topLeft());
    // The ring round the drawing, a little outside it where the press area allows.
    const int room = std::max(0, std::min({m_art.left(), m_art.top(), width() - m_art.right() - 1, height() - m_art.bottom() - 1}));
    // The narrowest margin limits the ring, as it cannot be wider than the widget. Art 48 wide
    // centred in a 60 pixel area has margins of 6 and 48 / 8 = 6, so the ring grows by 6; with no
    // margin it hugs the drawing.
    const int grow = std::min(room, std::max(2, m_art.width() / 8));
    FocusRing::setItem(this, m_art.adjusted(-grow, -grow, grow, grow), FocusRing::kRound);
    update();
}

void HeaderButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing fills its own box; the rest of the press area is clear.
    p.translate(m_art.topLeft());
    const double s = std::min(m_art.width(), m_art.height());
    const QPointF c(m_art.width() / 2.0, m_art.height() / 2.0);
    const QColor ink(255, 255, 255, isDown() ? 150 : 235);

    if (m_kind == FavoriteArea) {
        // The star's outline, so the press area shows where to press.
        p.setPen(QPen(ink, s * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The inset of 0.06 exceeds half the pen's width of 0.05, so the stroke is not cut off at
        // the box.
        p.drawPath(StarArt::starPath(QRectF(QPointF(), m_art.size()).adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06)));
        return;
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, isDown() ? 70 : 38));
    p.drawEllipse(c, s * 0.46, s * 0.46);
    QPen pen(ink, s * 0.075, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (m_kind) {
    case SearchBack: {
        // A magnifier with a back chevron: the way to the search screen.
        p.drawEllipse(c + QPointF(s * 0.04, -s * 0.04), s * 0.15, s * 0.15);
        p.drawLine(c + QPointF(s * 0.15, s * 0.07), c + QPointF(s * 0.25, s * 0.17));
        QPainterPath chevron;
        chevron.moveTo(c + QPointF(-s * 0.14, -s * 0.13));
        chevron.lineTo(c + QPointF(-s * 0.27, 0));
        chevron.lineTo(c + QPointF(-s * 0.14, s * 0.13));
        p.drawPath(chevron);
        break;
    }
    case Phone: {
        QPainterPath handset;
        handset.moveTo(c + QPointF(-s * 0.2, -s * 0.17));
        handset.cubicTo(c + QPointF(-s * 0.24, s * 0.05), c + QPointF(-s * 0.05, s * 0.24), c + QPointF(s * 0.17, s * 0.2));
        // The handset is a single thick curve; its round caps form the two ends.
        pen.setWidthF(s * 0.11);
        p.setPen(pen);
        p.drawPath(handset);
        break;
    }
    case Web: {
        const double r = s * 0.22;
        p.setPen(QPen(ink, s * 0.055));
        p.drawEllipse(c, r, r);
        p.drawEllipse(c, r * 0.45, r);
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        // At half the radius above or below the centre a circle is about 0.87 radius wide to each
        // side, so these lines end on the globe's rim.
        p.drawLine(c + QPointF(-r * 0.87, -r * 0.5), c + QPointF(r * 0.87, -r * 0.5));
        p.drawLine(c + QPointF(-r * 0.87, r * 0.5), c + QPointF(r * 0.87, r * 0.5));
        break;
    }
    case TempScale: {
        // A thermometer.
        const QRectF stem(c.x() - s * 0.06, c.y() - s * 0.26, s * 0.12, s * 0.34);
        p.setPen(QPen(ink, s * 0.05));
        p.drawRoundedRect(stem, s * 0.06, s * 0.06);
        p.setBrush(ink);
        p.drawEllipse(c + QPointF(0, s * 0.15), s * 0.1, s * 0.1);
        // The column runs from 0.08 above the centre to 0.12 below it, overlapping the bulb, whose
        // top is at 0.05, so no gap shows between them.
        p.drawRect(QRectF(c.x() - s * 0.02, c.y() - s * 0.08, s * 0.04, s * 0.2));
        break;
    }
    // Drawn and returned from above; listed so that the switch names every kind.
    case FavoriteArea:
        break;
    }
}

StarArt::StarArt(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("starlight"));
    // Presses fall through to the widget beneath, so the star can lie over a button without
    // blocking it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kNatural, kNatural);
}

QPainterPath StarArt::starPath(const QRectF &box)
{
    QPainterPath path;
    const QPointF c = box.center();
    const double outer = std::min(box.width(), box.height()) / 2;
    const double inner = outer * 0.45;
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting at -90 degrees, which is straight up because y
        // grows downwards. Even corners are tips and odd ones notches: a 40 by 40 box gives radii
        // 20 and 9.
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double r = k % 2 ? inner : outer;
        const QPointF point = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        k ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

void StarArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(width(), height());
    p.setPen(QPen(QColor(0xFFF3B0), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFFC928));
    p.drawPath(starPath(QRectF(rect()).adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06)));
}

} // namespace teesky
