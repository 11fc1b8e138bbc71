/*
 * Draws the search field and its round buttons without image files. IconButton paints a disc and a
 * symbol in proportion to its size, and tells FocusRing where the disc lies. SearchFieldArt paints
 * a translucent rounded field and holds the text input between two such buttons. Its resizeEvent
 * places these children from the height, so the field can be scaled as a whole.
 */
#include "artwork.h"

#include "app/core/colorscheme.h"
#include "app/core/focusring.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace teesky {

IconButton::IconButton(Icon icon, const QString &name, QWidget *parent) : QAbstractButton(parent), m_icon(icon)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab; a tap leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void IconButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses it as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() goes the button's normal way, so whatever is connected to clicked() runs as for
        // a tap. The key stops here and does not reach the parent.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void IconButton::resizeEvent(QResizeEvent *)
{
    // The same 2 pixel inset and centred square as in paintEvent, so the ring follows the disc
    // even when the button is not square.
    const QRect round = rect().adjusted(2, 2, -2, -2);
    const int side = std::min(round.width(), round.height());
    FocusRing::setItem(this, QRect(round.center() - QPoint(side / 2, side / 2), QSize(side, side)), FocusRing::kRound);
}

void IconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // The symbols are drawn in shares of the disc's diameter, measured from its centre, so they
    // keep their shape at any size.
    const double s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const QColor fill = isDown() ? QColor(0x007A00) : QColor(0x009900);
    p.setPen(Qt::NoPen);
    p.setBrush(m_icon == Close ? QColor(0, 0, 0, isDown() ? 140 : 90) : fill);
    p.drawEllipse(c, s / 2, s / 2);
    p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (m_icon) {
    case Search:
        // The lens sits 0.07 up and left with a radius of 0.17, so its edge on the diagonal is at
        // about 0.05 from the centre; the handle starts at 0.06, just outside it.
        p.drawEllipse(c - QPointF(s * 0.07, s * 0.07), s * 0.17, s * 0.17);
        p.drawLine(c + QPointF(s * 0.06, s * 0.06), c + QPointF(s * 0.2, s * 0.2));
        break;
    case Plus:
        p.drawLine(c - QPointF(s * 0.2, 0), c + QPointF(s * 0.2, 0));
        p.drawLine(c - QPointF(0, s * 0.2), c + QPointF(0, s * 0.2));
        break;
    case Close:
        p.drawLine(c - QPointF(s * 0.16, s * 0.16), c + QPointF(s * 0.16, s * 0.16));
        // The minus sign on y turns the stroke: it runs from lower left to upper right and crosses
        // the one before.
        p.drawLine(c - QPointF(s * 0.16, -s * 0.16), c + QPointF(s * 0.16, -s * 0.16));
        break;
    }
}

SearchFieldArt::SearchFieldArt(QWidget *parent)
    : QWidget(parent), m_input(new QLineEdit(this)), m_search(new IconButton(IconButton::Search, QStringLiteral("parsesearch_btn"), this)),
      m_suggest(new IconButton(IconButton::Plus, QStringLiteral("sugg_btn"), this))
{
    setObjectName(QStringLiteral("searchField"));
    m_input->setObjectName(QStringLiteral("inputtxt"));
    m_input->setFrame(false);
    m_input->setPlaceholderText(tr("Course, town or keyword"));
    // The background stays transparent so that the field painted by the parent shows through.
    m_input->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #333333; }"));
    // Turns off the ring macOS would draw round the input alone.
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The ring goes round the whole field.
    m_input->setProperty(FocusRing::kTarget, QVariant::fromValue<QWidget *>(this));
    m_input->setAccessibleName(tr("Search courses"));
    m_input->setAccessibleDescription(tr("Type part of a course's name, its town or a keyword; Enter opens the first course found"));
    m_search->setAccessibleName(tr("Search"));
    m_search->setAccessibleDescription(tr("Shows the courses that match the text typed at once"));
    m_suggest->setAccessibleName(tr("Suggest a course"));
    m_suggest->setAccessibleDescription(tr("Opens a form to tell us about a course that is missing"));
    // Comes last because resizeEvent uses the children and measures the placeholder text.
    resize(kWidth, kHeight);
}

void SearchFieldArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by a pixel so that the 1.5 pixel outline is not clipped at the widget's edges.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void SearchFieldArt::resizeEvent(QResizeEvent *)
{
    // Children keep their places in the drawn proportions.
    const double s = height() / double(kHeight);
    const int button = int(52 * s);
    const int pad = int(6 * s);
    m_suggest->setGeometry(pad, (height() - button) / 2, button, button);
    m_search->setGeometry(width() - pad - button, (height() - button) / 2, button, button);
    // At the drawn height the input starts at 6 * 2 + 52 = 64 and leaves the same 64 free on the
    // right, for the other button.
    const int left = pad * 2 + button;
    m_input->setGeometry(left, int(8 * s), width() - left * 2, height() - int(16 * s));
    QFont f(Faces::light);
    f.setPixelSize(std::max(10, int(26 * s)));
    // The placeholder is read whole, never cut short with an ellipsis.
    const int room = m_input->contentsRect().width() - 6;
    // Shrinks a pixel at a time and stops at 10, even if the text is still wider, so the loop
    // always ends.
    while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(m_input->placeholderText()) > room)
        f.setPixelSize(f.pixelSize() - 1);
    m_input->setFont(f);
    // Half the height, as in paintEvent, so the focus ring follows the rounded ends; it has to be
    // set again at each new height.
    m_input->setProperty(FocusRing::kRadius, height() / 2.0);
}

} // namespace teesky
