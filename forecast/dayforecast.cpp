#include "dayforecast.h"

#include "app/core/focusring.h"
#include "app/core/root.h"
#include "app/core/temperatureregistry.h"
#include "courseforecast.h"
#include "dayart.h"
#include "easing.h"
#include "forecastlog.h"
#include "hourlygrade.h"
#include "textformat.h"
#include "app/core/numbers.h"
#include "app/core/colorscheme.h"
#include "webimage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace teesky {

namespace {
const QString kDetailsFound = QStringLiteral("weatherDetailsFound");

// A rectangle with round corners on top or at the bottom only.
QPainterPath halfRounded(const QRectF &r, double radius, bool top)
{
    QPainterPath path;
    if (top) {
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + radius);
        path.arcTo(QRectF(r.left(), r.top(), radius * 2, radius * 2), 180, -90);
        path.lineTo(r.right() - radius, r.top());
        path.arcTo(QRectF(r.right() - radius * 2, r.top(), radius * 2, radius * 2), 90, -90);
        path.lineTo(r.bottomRight());
    } else {
        path.moveTo(r.topLeft());
        path.lineTo(r.topRight());
        path.lineTo(r.right(), r.bottom() - radius);
        path.arcTo(QRectF(r.right() - radius * 2, r.bottom() - radius * 2, radius * 2, radius * 2), 0, -90);
        path.lineTo(r.left() + radius, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - radius * 2, radius * 2, radius * 2), 270, -90);
    }
    path.closeSubpath();
    return path;
}
} // namespace

dayForecast::dayForecast(int pos, courseForecast *screen, int, int panelWidth, const UvEntry &uvIndex,
                         const ValuesPerDate &valuesPerDate)
    : m_pos(pos), m_screen(screen), m_panelWidth(panelWidth),
      m_panelHeight(int(std::lround(panelWidth * 1.57))), m_artScale(panelWidth / UpperSessionArt::kWidth),
      m_uv(uvIndex), m_valuesPerDate(valuesPerDate)
{
    setObjectName(QStringLiteral("dayForecast"));
    resize(m_panelWidth + 4, m_panelHeight + 2);
    // Tab reaches it and Enter turns its details as a tap does; the ring
    // follows its outline.
    setFocusPolicy(Qt::TabFocus);
    FocusRing::setItem(this, QRect(2, 2, m_panelWidth, m_panelHeight), 20);
    // The tweens: the strip's slide and the band's tint.
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(pennerExpoOutCurve());
    m_tint = new QVariantAnimation(this);
    m_tint->setDuration(kTintMs);
}

bool dayForecast::event(QEvent *event)
{
    if (m_built.first(this, event))
        go();
    return QWidget::event(event);
}

void dayForecast::go()
{
    Root *r = m_screen->root();
    // The day's values come from the list the panel was given.
    ForecastData data = m_screen->data();
    data.valuesPerDate = m_valuesPerDate;
    m_summary = summarizeDay(data, m_pos, m_uv, m_screen->daylight());
    m_summary.bestTeeTime = bestTeeTime(m_screen->hourGrades(), m_screen->daylight(), m_summary.date.date());
    m_bandColor = m_summary.ratingColor;

    // 1. The art, at the panel's scale.
    m_art = new UpperSessionArt(m_artScale, this);

    // 2-3. UV and rating in the panel's own format; the UV text shrinks to fit.
    QLabel *uvText = m_art->label("UVText");
    QLabel *ratingText = m_art->label("ratingText");
    for (QLabel *field : {uvText, ratingText}) {
        QFont f = field->font();
        f.setFamily(Faces::light);
        field->setFont(f);
        field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        field->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    uvText->setText(m_summary.uv);
    for (QFont f = uvText->font(); f.pixelSize() > 1 && QFontMetrics(f).horizontalAdvance(m_summary.uv) > uvText->width();) {
        f.setPixelSize(f.pixelSize() - 1);
        uvText->setFont(f);
    }
    Root::verticalAlignTextField(uvText);
    ratingText->setText(teesky::ratingText(m_summary.rating));

    // 4. Texts, and the two temperatures through the registry.
    m_art->label("sessionName")->setText(m_summary.day);
    m_art->label("humidity_txt")->setText(m_summary.humidity);
    m_art->label("cloudiness_txt")->setText(m_summary.cloudiness);
    m_art->label("windspeed_txt")->setText(QString::number(m_summary.windForce) + QStringLiteral(" Bft"));
    if (std::isfinite(m_summary.gust)) {
        m_art->showGust(numberText(roundHalfUp(m_summary.gust)) + QStringLiteral(" m/s"),
                        QString::number(beaufortOf(m_summary.gust)) + QStringLiteral(" Bft"));
    }
    for (auto [name, value] : {std::pair{"temperature_txt", m_summary.temperature}, std::pair{"dewpoint_txt", m_summary.dewpoint}}) {
        QLabel *field = m_art->label(name);
        field->setProperty(TemperatureRegistry::kFixedBox, true);
        if (std::isnan(value))
            field->setText(QCoreApplication::translate("teesky::Forecast", "N/A"));
        else
            r->storeTemperatureField(field, value);
    }

    // The daylight page.
    showDaylight();

    // 5. Arrow and symbol.
    m_art->arrow()->setRotation(m_summary.windDirection);
    WebImage *image = m_art->weather_image();
    image->setSource(r->endpoints().symbolIcon(m_summary.symbol));
    m_screen->loadSymbol(image, m_summary.symbol); // one request per symbol, shared with the strip
    image->setOpacity(0.8);

    // 7. A tap on the art moves the strip.
    connect(m_art, &UpperSessionArt::released, this, &dayForecast::pressDetails);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &x) { m_art->weatherdetails()->setArtX(x.toDouble()); });
    connect(m_tint, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &c) { setBandColor(c.value<QColor>()); });

    // 8-11. Band, background and the art on top.
    m_bandHeight = int(std::lround(m_art->height() / 6.7));
    m_art->move(4, -3);
    m_art->raise();

    // The best tee time on the band, above the art, which is clear there.
    if (m_summary.bestTeeTime.isValid()) {
        auto *teeTime = new TextLabel(QString(), this);
        m_teeTime = teeTime;
        m_teeTime->setObjectName(QStringLiteral("teeTime_txt"));
        m_teeTime->setTextFormat(Qt::PlainText);
        // Bounded by daylight on an approximate clock, the time is about right too.
        const QString time = m_summary.bestTeeTime.toString(QStringLiteral("HH:mm"));
        m_teeTime->setText(tr("Best tee time %1").arg(m_summary.daylight.approximate ? QStringLiteral("\u2248") + time : time));
        QFont f(Faces::regular);
        f.setPixelSize(std::max(1, int(std::lround(10.5 * m_artScale))));
        m_teeTime->setFont(f);
        m_teeTime->setAlignment(Qt::AlignCenter);
        QPalette pal = m_teeTime->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        m_teeTime->setPalette(pal);
        m_teeTime->setAttribute(Qt::WA_TranslucentBackground);
        m_teeTime->setAttribute(Qt::WA_TransparentForMouseEvents);
        // On a dark backing of its own: the band is pale in the rating's
        // good colours, and paler still over white clouds.
        teeTime->setHalo(false);
        teeTime->setBacking(QColor(0, 0, 0, 165));
        const QFontMetrics fm(f);
        const int pad = std::max(2, fm.height() / 4);
        const QSize box(std::min(m_panelWidth, fm.horizontalAdvance(m_teeTime->text()) + 4 * pad),
                        std::min(m_bandHeight - 2, fm.height() + pad));
        m_teeTime->setGeometry(2 + (m_panelWidth - box.width()) / 2, m_panelHeight - m_bandHeight + 2 + (m_bandHeight - box.height()) / 2,
                               box.width(), box.height());
        m_teeTime->raise();
        m_teeTime->show();
    }

    // 12. Show the user the strip moves, until they have found it.
    if (!r->checkLocalItem(kDetailsFound))
        startDemonstration();
}

QString dayForecast::sunTimeText(const QDateTime &time)
{
    return teesky::sunTimeText(time, false);
}

void dayForecast::showDaylight()
{
    const DayLight &d = m_summary.daylight;
    QLabel *whole = m_art->label("daylight_txt");
    QLabel *wholeCaption = m_art->label("daylightCaption");
    const bool polar = d.date.isValid() && (d.kind == DayLight::Kind::PolarDay || d.kind == DayLight::Kind::PolarNight);
    for (const char *name : {"sunrise_txt", "sunset_txt", "sunriseCaption", "sunsetCaption"})
        m_art->label(name)->setVisible(!polar);
    whole->setVisible(polar);
    wholeCaption->setVisible(polar);
    if (polar) {
        const bool day = d.kind == DayLight::Kind::PolarDay;
        whole->setText(day ? tr("Polar day") : tr("Polar night"));
        wholeCaption->setText(day ? tr("the sun does not set") : tr("the sun does not rise"));
        return;
    }
    m_art->label("sunrise_txt")->setText(teesky::sunTimeText(d.sunrise, d.approximate));
    m_art->label("sunset_txt")->setText(teesky::sunTimeText(d.sunset, d.approximate));
    // After the midnight-sun weeks the sun can set after midnight: that
    // time is the next day's, not one before the sunrise.
    if (d.sunset.isValid() && d.date.isValid() && d.sunset.date() > d.date)
        m_art->label("sunsetCaption")->setText(tr("sunset next day"));
    if (d.date.isValid() && d.kind == DayLight::Kind::SetsOnly)
        m_art->label("sunriseCaption")->setText(tr("no sunrise"));
    if (d.date.isValid() && d.kind == DayLight::Kind::RisesOnly)
        m_art->label("sunsetCaption")->setText(tr("no sunset"));
}

void dayForecast::pressDetails()
{
    QMouseEvent tap(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    toggleWeatherDetails(&tap);
}

void dayForecast::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        pressDetails();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void dayForecast::startDemonstration()
{
    const int delay = m_screen->root()->settings().detailsDemoDelayMs;
    QTimer::singleShot(delay, this, [this, delay] {
        toggleWeatherDetails();
        QTimer::singleShot(delay, this, [this] { toggleWeatherDetails(); });
    });
}

void dayForecast::toggleWeatherDetails(QMouseEvent *event)
{
    if (!m_art)
        return;
    if (event && m_screen && m_screen->root())
        m_screen->root()->saveLocalItem(kDetailsFound, QStringLiteral("true"));
    DetailsStrip *strip = m_art->weatherdetails();
    const bool toUv = strip->artX() == kRatingX;
    const bool toDaylight = event && strip->artX() == kUvX;
    m_slide->stop();
    m_slide->setStartValue(strip->artX());
    m_slide->setEndValue(toUv ? kUvX : toDaylight ? kDaylightX : kRatingX);
    m_tint->stop();
    m_tint->setStartValue(m_bandColor);
    m_tint->setEndValue(toUv ? m_summary.uvColor : m_summary.ratingColor);
    // The tint toward the UV colour runs plain; back to the rating it eases.
    // The daylight page has the rating's colour below it.
    m_tint->setEasingCurve(toUv ? QEasingCurve(QEasingCurve::Linear) : pennerExpoOutCurve());
    m_slide->start();
    m_tint->start();
}

void dayForecast::setBandColor(const QColor &color)
{
    m_bandColor = color;
    update();
}

void dayForecast::paintEvent(QPaintEvent *)
{
    if (!m_built.done())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double backgroundHeight = m_panelHeight - m_bandHeight;
    const QRectF background(2, 2, m_panelWidth, backgroundHeight);
    QLinearGradient g(background.topLeft(), background.bottomLeft());
    g.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.15));
    g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.2));
    p.fillPath(halfRounded(background, 20, true), g);
    QColor band = m_bandColor;
    band.setAlphaF(0.45);
    p.fillPath(halfRounded(QRectF(2, backgroundHeight + 2, m_panelWidth, m_bandHeight), 20, false), band);
}

} // namespace teesky
