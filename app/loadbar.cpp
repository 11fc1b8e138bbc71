/*
 * Shows one widget in two modes: an animated ring while loading, or a message with a retry and a
 * close button. showSpinner() and showMessage() set m_message, which decides what is painted and
 * whether showing the widget starts the timer or announces the message. messageHeight() chooses a
 * font size and stores it in m_fontSize for layoutMessage(). As showMessage() resets that size,
 * the height has to be asked for after the message is set, and the resize that follows then lays
 * the parts out with it.
 */
#include "loadbar.h"

#include "app/core/colorscheme.h"
#include "app/core/displaytext.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace teesky {

namespace {
constexpr int kFrameMs = 80; // only runs while the spinner is visible
constexpr int kBalls = 12;

// The failure message is an alert for a screen reader, spoken without the
// isolates around the names it quotes.
class AlertText : public QAccessibleWidget
{
public:
    explicit AlertText(QWidget *label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return DisplayText::spoken(static_cast<QLabel *>(widget())->text());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *alertFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // The name alone could match a label elsewhere, so the parent must be a Loadbar as well.
    // Returning null leaves other objects to the remaining accessibility factories.
    if (label && label->objectName() == QLatin1String("message_txt") && qobject_cast<Loadbar *>(label->parentWidget()))
        return new AlertText(label);
    return nullptr;
}
} // namespace

Loadbar::Loadbar(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("_loadbar"));
    // A static initialiser runs once per process, so further bars do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(alertFactory);
        return true;
    }();
    Q_UNUSED(installed);
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % kBalls;
        update();
    });
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("message_txt"));
    m_text->setTextFormat(Qt::PlainText); // messages quote course names from the service
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("color: white; font-family: '%1';").arg(Faces::regular));
    m_retry = new QPushButton(this);
    m_retry->setObjectName(QStringLiteral("retry_btn"));
    //: Button closing the message bar
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("close_btn"));
    const QString button = QStringLiteral(
        "QPushButton { color: white; background: rgba(0,153,0,180); border: none; border-radius: 8px;"
        " font-family: '%1'; padding: 6px 14px; }"
        "QPushButton:pressed { background: rgba(0,120,0,220); }").arg(Faces::regular);
    m_retry->setStyleSheet(button);
    m_close->setStyleSheet(button + QStringLiteral("QPushButton { background: rgba(255,255,255,50); }"));
    connect(m_retry, &QPushButton::clicked, this, &Loadbar::retryClicked);
    connect(m_close, &QPushButton::clicked, this, [this] {
        // Hidden before the signal goes out, so a slot already finds the bar gone.
        hide();
        emit dismissed();
    });
    showSpinner();
}

void Loadbar::showSpinner()
{
    m_message = false;
    m_text->hide();
    m_retry->hide();
    m_close->hide();
    // While spinning, clicks go through to what lies beneath. The attribute covers the child
    // widgets too, so showMessage() has to clear it or the buttons could not be pressed.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (isVisible())
        m_timer->start();
    update();
}

void Loadbar::showMessage(const QString &message, const QString &retryText, const QString &closeDescription)
{
    m_message = true;
    m_timer->stop();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_text->setText(message);
    m_retry->setText(retryText);
    // Said with the button, so a screen reader gives the reason with it.
    m_retry->setAccessibleDescription(DisplayText::spoken(message));
    m_close->setAccessibleDescription(closeDescription);
    // A size fitted to an earlier message says nothing about this one; 0 makes layoutMessage() use
    // the full size until messageHeight() runs.
    m_fontSize = 0;
    m_text->show();
    m_retry->show();
    m_close->show();
    layoutMessage();
    update();
    // A bar that is still hidden is announced from showEvent() instead, when there is something to
    // focus.
    if (isVisible())
        announce();
}

void Loadbar::announce()
{
    // The way on is where the keyboard and the screen reader are.
    m_retry->setFocus(Qt::OtherFocusReason);
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(m_text, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString Loadbar::messageText() const
{
    return m_message ? m_text->text() : QString();
}

// Not a pure measurement: it sets the label's font, which layoutMessage() reads back for the
// buttons. At width 360 the margin and gap are 360 / 24 = 15, and the text gets 360 - 2 * 30 = 300
// pixels.
Loadbar::MessageLayout Loadbar::messageLayout(int width, int fontSize)
{
    QFont f(Faces::regular);
    f.setPixelSize(fontSize);
    m_text->setFont(f); // measured as the label itself lays it out
    const QFontMetrics metrics(f);
    MessageLayout l;
    l.fontSize = fontSize;
    l.margin = std::max(8, width / 24);
    l.gap = l.margin;
    l.buttonHeight = std::max(36, metrics.height() * 3 / 2);
    const int textWidth = width - 2 * (width / 12);
    l.textHeight = m_text->heightForWidth(textWidth);
    return l;
}

int Loadbar::messageHeight(int width, int maxHeight)
{
    // The full size first, then smaller until the whole text fits.
    constexpr int kSmallest = 12;
    int size = std::max(kSmallest, width / 14);
    MessageLayout l = messageLayout(width, size);
    // At width 360 the sizes tried are 25, 22, 19, 17, 15, 13 and 12. Integer division makes each
    // step at least one pixel smaller, so the loop ends at kSmallest at the latest.
    while (l.height() > maxHeight && size > kSmallest) {
        size = std::max(kSmallest, size * 9 / 10);
        l = messageLayout(width, size);
    }
    m_fontSize = size;
    // At the smallest size the text may still be too tall; the height is capped, and the label
    // gets less than it needs.
    return std::min(l.height(), maxHeight);
}

void Loadbar::layoutMessage()
{
    const int w = width();
    const MessageLayout l = messageLayout(w, m_fontSize > 0 ? m_fontSize : std::max(12, w / 14));
    const QFont f = m_text->font();
    m_retry->setFont(f);
    m_close->setFont(f);
    // The buttons keep their place at the bottom; the text takes the rest.
    const int buttonsY = height() - l.margin - l.buttonHeight;
    // When the bar has exactly the height from MessageLayout::height(), this comes to textHeight.
    // A lower bar would give a negative value, hence the floor of 0.
    m_text->setGeometry(w / 12, l.margin, w - 2 * (w / 12), std::max(0, buttonsY - l.gap - l.margin));
    // The buttons share the width of the text: at 360 each is 150 wide, retry from 30 to 180 and
    // close from 180 to 330.
    const int bw = w * 5 / 12;
    m_retry->setGeometry(w / 12, buttonsY, bw, l.buttonHeight);
    m_close->setGeometry(w - w / 12 - bw, buttonsY, bw, l.buttonHeight);
}

void Loadbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_message) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 205)); // dark enough for white text on any background
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 16, 16);
        return;
    }
    // A ring of golf balls, the leading one brightest.
    const double r = std::min(width(), height()) / 2.0;
    const QPointF c(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kBalls; ++i) {
        // Subtracting a quarter turn puts ball 0 at the top; as y grows downwards, higher indexes
        // follow clockwise.
        const double a = 2 * std::numbers::pi * i / kBalls - std::numbers::pi / 2;
        // Steps since the lead was at this ball. In phase 2, ball 2 has age 0 and ball 11 has (2 -
        // 11 + 12) % 12 = 3. Adding kBalls keeps the remainder from going negative.
        const int age = (m_phase - i + kBalls) % kBalls;
        // Age 11 still leaves an alpha of 255 - 198 = 57, and below a radius of 0.094 r, so the
        // last ball stays visible. With more balls, both formulas would need smaller steps.
        QColor ball(255, 255, 255, 255 - age * 18);
        const double size = r * (0.16 - age * 0.006);
        // The largest ball reaches 0.78 + 0.16 = 0.94 of r from the centre, so the ring stays
        // inside the widget.
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * 0.78;
        QRadialGradient g(at - QPointF(size * 0.3, size * 0.3), size * 1.2);
        g.setColorAt(0, ball);
        g.setColorAt(1, QColor(190, 200, 190, ball.alpha()));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, size, size);
    }
}

void Loadbar::showEvent(QShowEvent *)
{
    if (!m_message)
        m_timer->start();
    else
        announce();
}

void Loadbar::hideEvent(QHideEvent *)
{
    // Without this the timer would go on waking the app for a ring nobody sees; showEvent() starts
    // it again in spinner mode.
    m_timer->stop();
}

void Loadbar::resizeEvent(QResizeEvent *)
{
    // A font size chosen by messageHeight() is kept here, not fitted again to the new size.
    layoutMessage();
}

} // namespace teesky
