#include "loadbar.h"

#include "colorscheme.h"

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
} // namespace

Loadbar::Loadbar(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("_loadbar"));
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % kBalls;
        update();
    });
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText); // messages quote course names
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("color: white; font-family: '%1';").arg(Faces::regular));
    m_retry = new QPushButton(this);
    m_retry->setObjectName(QStringLiteral("retry_btn"));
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
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (isVisible())
        m_timer->start();
    update();
}

void Loadbar::showMessage(const QString &message, const QString &retryText)
{
    m_message = true;
    m_timer->stop();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_text->setText(message);
    m_retry->setText(retryText);
    m_text->show();
    m_retry->show();
    m_close->show();
    layoutMessage();
    update();
}

QString Loadbar::messageText() const
{
    return m_message ? m_text->text() : QString();
}

void Loadbar::layoutMessage()
{
    const int w = width();
    QFont f(Faces::regular);
    f.setPixelSize(std::max(12, w / 14));
    m_text->setFont(f);
    m_retry->setFont(f);
    m_close->setFont(f);
    m_text->setGeometry(w / 12, height() / 10, w - w / 6, height() / 2);
    const int bh = std::max(36, height() / 5);
    const int bw = w * 5 / 12;
    m_retry->setGeometry(w / 12, height() - bh - height() / 10, bw, bh);
    m_close->setGeometry(w - w / 12 - bw, height() - bh - height() / 10, bw, bh);
}

void Loadbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_message) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 16, 16);
        return;
    }
    // A ring of golf balls, the leading one brightest.
    const double r = std::min(width(), height()) / 2.0;
    const QPointF c(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kBalls; ++i) {
        const double a = 2 * std::numbers::pi * i / kBalls - std::numbers::pi / 2;
        const int age = (m_phase - i + kBalls) % kBalls;
        QColor ball(255, 255, 255, 255 - age * 18);
        const double size = r * (0.16 - age * 0.006);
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
}

void Loadbar::hideEvent(QHideEvent *)
{
    m_timer->stop();
}

void Loadbar::resizeEvent(QResizeEvent *)
{
    layoutMessage();
}

} // namespace teesky
