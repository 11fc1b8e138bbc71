/*
 * Builds a text-only forecast screen from a raw document. Gaining a parent schedules one build,
 * which parses the document, lays out the course header and a block per day, and registers the
 * temperature labels with the root. The closing procesTemperatures call fills those labels and
 * leads back to splitBitmap, which signals allDone; a document that cannot be read ends in failed
 * instead.
 */
#include "placeholderscreens.h"

#include "main.h"
#include "numbers.h"

#include <QLabel>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace teesky {

namespace {

QLabel *text(QWidget *parent, const QString &content, const QString &face, int px, QRgb colour)
{
    auto *label = new QLabel(content, parent);
    QFont f(face);
    // Sizes below 10 pixels are raised to 10, so a scheme size of 7 still gives readable text and
    // a zero never reaches QFont.
    f.setPixelSize(std::max(10, px));
    label->setFont(f);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(colour).name()));
    return label;
}

} // namespace

PendingForecastScreen::PendingForecastScreen(const QByteArray &document, const CourseDetail &course,
                                             const QList<UvEntry> &uv, main *root)
    : m_document(document), m_course(course), m_uv(uv), m_root(root)
{
    setObjectName(QStringLiteral("courseForecast"));
}

bool PendingForecastScreen::event(QEvent *event)
{
    // Laid out once, when added to the tree.
    if (event->type() == QEvent::ParentChange && parent() && !m_built) {
        // Set before the timer fires, so a second change of parent in the meantime does not
        // schedule another build.
        m_built = true;
        // The zero delay lets the reparenting finish before child widgets are added. With this
        // screen as context, the call is dropped if the screen is deleted first.
        QTimer::singleShot(0, this, &PendingForecastScreen::build);
    }
    return ForecastScreenBase::event(event);
}

void PendingForecastScreen::build()
{
    ForecastReader reader;
    // Returning here leaves the screen without a layout, and allDone is not signalled from this
    // build.
    if (!reader.processForecast(m_document)) {
        emit failed(tr("The forecast for %1 could not be read. Try again in a moment.").arg(m_course.coursename));
        return;
    }
    const ColorScheme &scheme = m_root->colorScheme();
    auto *layout = new QVBoxLayout(this);
    const int margin = m_root->stagePercentage(QStringLiteral("x"), 5);
    layout->setContentsMargins(margin, margin * 2, margin, margin);
    layout->addWidget(text(this, m_course.coursename, scheme.heavyFont, scheme.largeTextSize, scheme.courseHeaderColor));
    if (m_course.address)
        layout->addWidget(text(this, *m_course.address, scheme.lightFont, scheme.mediumTextSize, scheme.courseHeaderColor));
    const int panels = m_root->screenInches() > 6 ? 5 : 3;
    const ForecastData &d = reader.data();
    for (int k = 0; k < panels && k < d.dayForecastPositions.size(); ++k) {
        // The UV list may be shorter than the day list; a missing entry becomes an empty text with
        // NaN, so the day is still shown.
        const UvEntry uv = k < m_uv.size() ? m_uv[k] : UvEntry{QString(), std::nan("")};
        const DaySummary s = summarizeDay(d, d.dayForecastPositions[k], uv);
        auto *day = text(this, QString(), scheme.lightFont, scheme.mediumTextSize, scheme.defaultTextColor);
        // The last two texts go in through one call, so a place marker inside the UV text would
        // not be filled with the cloudiness.
        day->setText(QStringLiteral("%1\nGolf rating %2 · wind %3 Bft · UV %4 · %5")
                         .arg(s.day)
                         .arg(s.rating.rating)
                         .arg(s.windForce)
                         .arg(s.uv, s.cloudiness));
        layout->addWidget(day);
        auto *temperature = text(this, QString(), scheme.heavyFont, scheme.largeTextSize, scheme.defaultTextColor);
        // The label is still empty here. The registry keeps the Celsius value and writes the text
        // during procesTemperatures below.
        m_root->storeTemperatureField(temperature, s.temperature);
        layout->addWidget(temperature);
    }
    layout->addStretch();
    m_root->procesTemperatures();
}

} // namespace teesky
