/*
 * Shows the favourites' figures for one chosen day as a scrolling list of rows, best rating first,
 * under a bar with a back button and three day tabs. Nothing is built until event() calls build();
 * rows, day and scroll position given earlier wait in members. A change of day or row goes through
 * arrange(), which sorts the rows, has them measure themselves with layOut() and stacks them, so
 * painting only draws stored pieces. Keys, taps and swipes are caught by an event filter on the
 * application, ahead of the child widgets. Opening a course, retrying and going back leave as
 * signals.
 */
#include "comparescreen.h"

#include "app/core/colorscheme.h"
#include "app/core/displaylocale.h"
#include "app/core/displaytext.h"
#include "app/core/focusring.h"
#include "app/core/numbers.h"
#include "app/core/root.h"
#include "forecastlog.h"
#include "headerart.h"
#include "spokentext.h"
#include "textformat.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>
#include <cmath>

namespace teesky {

namespace {

constexpr double kBannerDp = 50;   // a banner may come at the bottom outside iOS, as on the forecast screen
constexpr double kMaxRowsDp = 640; // rows no wider than this: the figures stay near the name
// In pixels. eventFilter() compares squares, 144 here: a finger that moved by (8, 8) gives 128 and
// still taps, (9, 8) gives 145 and does not.
constexpr int kTapDistance = 12;
constexpr int kTapMs = 500;
// Longer than a tap may take, since a swipe has to cross part of the screen first.
constexpr int kSwipeMs = 1500;
const QColor kRowBacking(0, 0, 0, 125);
const QColor kPillBacking(0, 0, 0, 150);
// Dark, for light grounds: the rating badge and the tab of the chosen day.
const QColor kBadgeText(0x20, 0x20, 0x20);

const QString kRetryStyle = QStringLiteral(
    "QPushButton { color: white; background: rgba(0,153,0,200); border: none; border-radius: 6px; padding: 2px 10px; }"
    "QPushButton:pressed { background: rgba(0,120,0,230); }");

// Marks the time with a sign when the day's daylight is only approximate; the tee time takes its
// mark from that same flag.
QString clock(const QTime &time, bool approximate)
{
    const QString text = DisplayLocale::time(time);
    return approximate ? QStringLiteral("\u2248") + text : text;
}

// The same mark as a word, so that a sentence read aloud does not depend on how a voice reads the
// sign.
QString spokenClock(const QTime &time, bool approximate)
{
    const QString text = DisplayLocale::time(time);
    return approximate ? CompareScreen::tr("about %1").arg(text) : text;
}

// The town is tested after cleaning, so one that cleans to nothing leaves no dangling comma.
QString place(const CompareRow &row)
{
    const QString name = DisplayText::clean(row.name);
    const QString town = DisplayText::clean(row.town);
    return town.isEmpty() ? name : CompareScreen::tr("%1, %2").arg(name, town);
}

// Words broken at blanks where a line would pass width (inside a word
// only when it is wider alone), at most maxLines lines, the last one cut.
QStringList wrapped(const QString &text, const QFont &font, int width, int maxLines)
{
    QStringList out;
    for (const QString &piece : breakLines(text, font, width))
        out.append(piece.trimmed());
    // With five lines and maxLines 3, lines three to five are joined and cut to the width as the
    // new third line, so the ellipsis shows that text is missing. The rest must be taken before
    // resize() drops it, and maxLines has to be at least 1 for last() to exist.
    if (out.size() > maxLines) {
        const QString rest = QStringList(out.mid(maxLines - 1)).join(QLatin1Char(' '));
        out.resize(maxLines);
        out.last() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
    }
    return out;
}

// One of the three days; checked is the day shown.
class DayTab : public QAbstractButton
{
public:
    DayTab(const QString &text, QWidget *parent) : QAbstractButton(parent)
    {
        setText(text);
        setCheckable(true);
        // The screen sets the check marks itself, in arrange() and setDay(). A click toggles a
        // checkable button, so a click on the chosen tab would clear it if setDay() did not set it
        // again.
        setAutoExclusive(false);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("dayTab"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double radius = height() / 4.0;
        p.setPen(Qt::NoPen);
        p.setBrush(isChecked() ? QColor(255, 255, 255, 235) : QColor(0, 0, 0, isDown() ? 160 : 115));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
        p.setFont(font());
        p.setPen(isChecked() ? kBadgeText : QColor(Qt::white));
        p.drawText(rect(), Qt::AlignCenter, QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width() - 4));
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Return and Enter click at once; the other keys go to the base class. The arrows are
        // taken earlier by the screen's event filter, which turns them into a change of day or
        // row.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
    // The same quarter of the height as the radius painted, given again whenever the size changes.
    void resizeEvent(QResizeEvent *) override { FocusRing::setItem(this, QRect(), height() / 4.0); }
};

// The screen reader's view of a row: one item, its sentence for a name,
// "Press" (first, the default) opens the course.
class RowItemAccessible : public QAccessibleWidget
{
public:
    explicit RowItemAccessible(CompareRowItem *item) : QAccessibleWidget(item, QAccessible::ListItem) {}

    CompareRowItem *item() const { return static_cast<CompareRowItem *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        CompareScreen *screen = item()->screen();
        // Without a screen or a root the sentence still comes out, for day 0 and in Celsius.
        const TemperatureScale scale = screen && screen->root() ? screen->root()->temperatureScale() : TemperatureScale::Celsius;
        switch (t) {
        case QAccessible::Name: return CompareScreen::spoken(item()->row(), screen ? screen->day() : 0, scale);
        case QAccessible::Description: return CompareScreen::tr("Opens this course's forecast");
        default: return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Pressing here emits the signal directly, with no mouse events, so the tap rules of the
    // screen's filter play no part. Other action names are ignored.
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            item()->press();
        } else if (action == setFocusAction()) {
            item()->setFocus(Qt::OtherFocusReason);
        }
    }
};

// Returning null for other objects lets Qt go on to its other factories.
QAccessibleInterface *rowItemFactory(const QString &, QObject *object)
{
    if (auto *item = qobject_cast<CompareRowItem *>(object))
        return new RowItemAccessible(item);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- row

CompareRowItem::CompareRowItem(CompareScreen *screen, const CompareRow &row)
    : QWidget(nullptr), m_screen(screen), m_row(row)
{
    // A static local runs its initialiser once, so the factory is installed with the first row and
    // not again for each further one.
    static const bool factory = [] {
        QAccessible::installFactory(rowItemFactory);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("compareRow"));
    // Reached with Tab and the arrow keys; a tap opens the course instead.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Taps, keys and the screen reader's press meet here. The state is not looked at: a row that is
// loading or has failed also opens its course.
void CompareRowItem::press()
{
    if (m_screen)
        emit m_screen->openCourse(m_row.courseData);
}

// Works out for this width what paintEvent() draws, adds or removes the retry button, and sets the
// row's height, which arrange() needs to place the next row. It has to run again when the row, the
// day or the width changes, and it needs the screen for fonts and padding.
void CompareRowItem::layOut(int width)
{
    m_pieces.clear();
    // An empty rectangle stands for "no badge", both for painting and for the height taken below.
    m_badge = {};
    const QFont nameFont = m_screen->nameFont();
    const QFont textFont = m_screen->textFont();
    const QFontMetrics nameFm(nameFont);
    const QFontMetrics textFm(textFont);
    const int pad = m_screen->padding();
    const TemperatureScale scale =
        m_screen->root() ? m_screen->root()->temperatureScale() : TemperatureScale::Celsius;
    const CompareDay *day = m_row.state == CompareRow::State::Ready ? CompareScreen::dayOf(m_row, m_screen->day()) : nullptr;

    const int left = pad * 3 / 2;
    const int right = width - pad * 3 / 2;
    int textRight = right;
    if (day) {
        // As tall as the name line and the town line together, so the badge stands beside both.
        const int side = nameFm.height() + textFm.height();
        m_badge = QRect(right - side, pad, side, side);
        m_badgeText = ratingText(day->rating);
        // A longer word than "N/A" (a translation's) takes a smaller face,
        // down to 3/4 of it, then a wider badge (up to twice), before it is elided.
        m_badgeFont = nameFont;
        // Up to two characters ("7", "10") take half the side, longer text about a third: with a
        // side of 60, 30 pixels for "10" and 20 for "N/A".
        const int size = std::max(8, int(side * (m_badgeText.size() > 2 ? 0.34 : 0.5)));
        m_badgeFont.setPixelSize(size);
        const auto advance = [this] { return QFontMetrics(m_badgeFont).horizontalAdvance(m_badgeText); };
        // One pixel at a time, measuring anew after each step. A start of 20 ends at 15 at the
        // least, and no step goes below 8.
        for (int smaller = size; smaller > std::max(8, size * 3 / 4) && advance() > side - pad / 2;)
            m_badgeFont.setPixelSize(--smaller);
        // setLeft() moves only the left edge, so a wider badge grows towards the name and its
        // right edge stays in line. Text that fits gives exactly the side, and the badge stays
        // square.
        m_badge.setLeft(right - std::clamp(advance() + pad / 2, side, 2 * side));
        m_badgeText = QFontMetrics(m_badgeFont).elidedText(m_badgeText, Qt::ElideRight, m_badge.width() - pad / 2);
        // Limits the name and the town only; the figures begin below the badge and use the full
        // width.
        textRight = m_badge.left() - pad;
        // The day's own colour counts only when it is valid and the day is rated. A rated day
        // without one gets the colour of its rating, an unrated day the colour for 0.
        m_badgeColour = day->ratingColor.isValid() && day->rating.rated ? day->ratingColor
                                                                        : ratingColor(day->rating.rated ? day->rating.rating : 0);
    }
    int y = pad;
    // Stores a piece and returns its rectangle, from which the caller finds where the next one
    // starts. A pill is half a line height wider than its text, which is centred: at a height of
    // 20 that leaves 5 pixels on either side.
    const auto add = [this](const QString &text, int x, int top, const QFont &font, bool pill = false) {
        const QFontMetrics fm(font);
        const int extra = pill ? fm.height() / 2 : 0;
        m_pieces.append({text, QRect(x, top, fm.horizontalAdvance(text) + extra, fm.height()), font, pill});
        return m_pieces.last().rect;
    };
    add(nameFm.elidedText(DisplayText::clean(m_row.name), Qt::ElideRight, textRight - left), left, y, nameFont);
    y += nameFm.height();

    // The town, and the mark of figures from the offline copy after it.
    const QString offline = tr("Offline");
    // Must match the extra width that add gives a pill. It is set aside before the town is cut, so
    // a long town is shortened and does not push the mark into the badge.
    const int pillWidth = m_row.kept ? textFm.horizontalAdvance(offline) + textFm.height() / 2 : 0;
    const int gap = textFm.height() / 2;
    const QString town = textFm.elidedText(DisplayText::clean(m_row.town), Qt::ElideRight,
                                           textRight - left - (m_row.kept ? pillWidth + gap : 0));
    int x = left;
    // right() is the last pixel inside the rectangle, hence the + 1: a piece at 10, 50 wide, has
    // right() 59 and the next may start at 60. Without a town the mark takes its place at the left
    // edge.
    if (!town.isEmpty())
        x = add(town, left, y, textFont).right() + 1 + gap;
    if (m_row.kept)
        add(offline, x, y, textFont, true);
    y += textFm.height();
    // Below whichever reaches lower, text or badge. Without a badge, bottom() of the empty
    // rectangle is -1, so the text alone decides.
    y = std::max(y, m_badge.bottom() + 1) + pad / 2;

    QStringList chips;
    switch (m_row.state) {
    case CompareRow::State::Loading: chips << tr("Loading the forecast…"); break;
    // No figures here: the reason and the button are laid out further down.
    case CompareRow::State::Failed: break;
    case CompareRow::State::Ready:
        if (day)
            chips = CompareScreen::figureTexts(*day, scale);
        else
            chips << tr("No forecast for this day");
        break;
    }
    // The figures flow along the lines, a line's height apart.
    const int chipGap = textFm.height();
    x = left;
    for (const QString &chip : std::as_const(chips)) {
        const QString shown = textFm.elidedText(chip, Qt::ElideRight, right - left);
        const int advance = textFm.horizontalAdvance(shown);
        // With left 12 and right 300, a figure 100 wide at x 220 would end at 320 and moves to a
        // new line. At the left edge it stays, since a break there would only leave an empty line.
        if (x > left && x + advance > right) {
            x = left;
            y += textFm.height();
        }
        x = add(shown, x, y, textFont).right() + 1 + chipGap;
    }
    // The loop moves y only at a break, so the last line's height is still to be added; with no
    // figures there is no line to count.
    if (!chips.isEmpty())
        y += textFm.height();

    // The button is made once and kept through further layouts while the row stays failed, so it
    // keeps the keyboard focus when the day changes. Its font and description are set each time
    // because the row's data may have changed.
    if (m_row.state == CompareRow::State::Failed) {
        const QString failure = m_row.failure.isEmpty() ? tr("The forecast could not be loaded.") : m_row.failure;
        for (const QString &line : wrapped(DisplayText::clean(failure), textFont, right - left, 3)) {
            add(line, left, y, textFont);
            y += textFm.height();
        }
        if (!m_retry) {
            m_retry = new QPushButton(tr("Try again"), this);
            m_retry->setObjectName(QStringLiteral("retry_btn"));
            m_retry->setStyleSheet(kRetryStyle);
            m_retry->setFocusPolicy(Qt::TabFocus);
            connect(m_retry, &QPushButton::clicked, this, [this] {
                if (m_screen)
                    emit m_screen->retry(m_row.courseId);
            });
        }
        m_retry->setFont(textFont);
        m_retry->setAccessibleDescription(tr("Loads the forecast of %1 again").arg(DisplayText::clean(m_row.name)));
        // As big as a finger needs, as the header's controls are.
        const int finger = m_screen->root() ? m_screen->root()->mmToPixels(7) : 0;
        // At least 7 mm high and 14 mm wide when the root is there; the width is cut again below
        // if the row is narrower.
        const QSize hint = m_retry->sizeHint().expandedTo(QSize(finger * 2, finger));
        y += pad / 2;
        m_retry->setGeometry(left, y, std::min(hint.width(), right - left), hint.height());
        m_retry->show();
        y += hint.height();
    } else if (m_retry) {
        // Cleared as well as deleted, so the next layout does not delete it twice and a later
        // failure makes a new one.
        delete m_retry;
        m_retry = nullptr;
    }
    resize(width, y + pad);
    // The same radius as the backing that paintEvent() draws.
    FocusRing::setItem(this, QRect(), pad);
    // A layout that ends at the same size brings no resize event, so the repaint has to be asked
    // for.
    update();
}

// Measures nothing: layOut() must have run since the last change, or the old pieces are drawn.
void CompareRowItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int pad = m_screen->padding();
    p.setPen(Qt::NoPen);
    p.setBrush(kRowBacking);
    p.drawRoundedRect(QRectF(rect()), pad, pad);
    if (!m_badge.isEmpty()) {
        p.setBrush(m_badgeColour);
        p.drawRoundedRect(QRectF(m_badge), pad, pad);
        p.setFont(m_badgeFont);
        p.setPen(kBadgeText);
        p.drawText(m_badge, Qt::AlignCenter, m_badgeText);
    }
    for (const Piece &piece : std::as_const(m_pieces)) {
        // The backing goes first, then the text over it; the pen is off meanwhile so that the pill
        // gets no outline.
        if (piece.pill) {
            p.setPen(Qt::NoPen);
            p.setBrush(kPillBacking);
            p.drawRoundedRect(QRectF(piece.rect), piece.rect.height() / 3.0, piece.rect.height() / 3.0);
        }
        p.setFont(piece.font);
        p.setPen(Qt::white);
        p.drawText(piece.rect, Qt::AlignCenter | Qt::TextSingleLine, piece.text);
    }
}

void CompareRowItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // These keys get through to the row because the screen's handleKey() leaves them alone.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: press(); return;
    default: QWidget::keyPressEvent(event); // arrows, Escape: the screen's
    }
}

void CompareRowItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Into view, with a little room around it.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        // Stops at the nearest scroll area. The margin is vertical only, as the rows are exactly
        // as wide as the list.
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(this, 0, m_screen ? m_screen->padding() : 0);
            break;
        }
    }
}

// ---------------------------------------------------------------- screen

CompareScreen::CompareScreen(Root *root, const QList<CompareRow> &rows, QWidget *parent)
    : QWidget(parent), m_root(root), m_rows(rows)
{
    // No child widgets yet: they need the root's sizes and colours, which build() reads later.
    setObjectName(QStringLiteral("compareScreen"));
}

CompareScreen::~CompareScreen()
{
    // First, so that deleting the list below sends no events into a screen that is half gone.
    // Harmless when build() never ran, as removing a filter that is not installed does nothing.
    qApp->removeEventFilter(this);
    // The rows ask the screen for the day and the root while they go (the
    // accessible tree): before the screen's own members.
    delete m_list;
}

// The root is tested first: without it m_built is not even asked. The children are made before the
// base class handles the event that set this off.
bool CompareScreen::event(QEvent *event)
{
    if (!m_root.isNull() && m_built.first(this, event))
        build();
    return QWidget::event(event);
}

// Null stands for "no figures for this day", for a loading or failed row even if its list has
// days. The pointer leads into the row's own list and holds only while that row is neither changed
// nor destroyed.
const CompareDay *CompareScreen::dayOf(const CompareRow &row, int day)
{
    if (row.state != CompareRow::State::Ready || day < 0 || day >= row.days.size())
        return nullptr;
    return &row.days.at(day);
}

QList<CompareRow> CompareScreen::ordered(const QList<CompareRow> &rows, int day)
{
    QCollator collator{QLocale()};
    // Numbers inside names compare by value, so "Course 2" comes before "Course 10", and case
    // makes no difference.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // 0: rated, 1: figures without a rating, 2: no figures for the day.
    const auto group = [day](const CompareRow &row) {
        const CompareDay *d = dayOf(row, day);
        return !d ? 2 : d->rating.rated ? 0 : 1;
    };
    QList<CompareRow> out = rows;
    // Higher rating first, then a day with a tee time before one without, then the earlier time.
    // Ratings of 7 at 09:00, 7 at 08:00 and 8 with no time come out as 8, 7 at 08:00, 7 at 09:00.
    std::stable_sort(out.begin(), out.end(), [&](const CompareRow &a, const CompareRow &b) {
        const int ga = group(a);
        const int gb = group(b);
        if (ga != gb)
            return ga < gb;
        // Group 2 has no day, so dayOf() gives null there and must not be dereferenced; such rows
        // are ordered by name alone.
        if (ga < 2) {
            const CompareDay &da = *dayOf(a, day);
            const CompareDay &db = *dayOf(b, day);
            // Only rated days compare ratings; for the others the number means nothing.
            if (ga == 0 && da.rating.rating != db.rating.rating)
                return da.rating.rating > db.rating.rating;
            const bool ta = da.bestTeeTime.isValid();
            const bool tb = db.bestTeeTime.isValid();
            if (ta != tb)
                return ta;
            if (ta && da.bestTeeTime != db.bestTeeTime)
                return da.bestTeeTime < db.bestTeeTime;
        }
        const int byName = collator.compare(a.name, b.name);
        if (byName != 0)
            return byName < 0;
        // Favourites of the same name keep a fixed order by id, whichever order the rows arrived
        // in.
        return a.courseId < b.courseId;
    });
    return out;
}

// The short texts under the name, in reading order. A figure that is unknown (NaN, or -1 for the
// wind) is left out, but the tee time always gets a text, since having none is news in itself.
QStringList CompareScreen::figureTexts(const CompareDay &day, TemperatureScale scale)
{
    QStringList out;
    const bool approximate = day.daylight.approximate;
    out << (day.bestTeeTime.isValid() ? tr("Best tee time %1").arg(clock(day.bestTeeTime, approximate)) : tr("No tee time"));
    if (std::isfinite(day.highest))
        out << TemperatureRegistry::text(day.highest, scale);
    // Gusts appear only together with the wind force here, whereas spoken() tells each by itself.
    if (day.windForce >= 0) {
        out << (std::isfinite(day.gust) ? tr("%1 Bft, gusts %2 m/s").arg(day.windForce).arg(DisplayLocale::number(roundHalfUp(day.gust)))
                                        : tr("%1 Bft").arg(day.windForce));
    }
    if (std::isfinite(day.daylightRain))
        out << tr("Rain %1 mm").arg(DisplayLocale::number(round2(day.daylightRain, 1)));
    const DayLight &light = day.daylight;
    // An invalid date means that no daylight was worked out, so the kind is not read.
    if (light.date.isValid()) {
        switch (light.kind) {
        case DayLight::Kind::PolarDay: out << tr("Polar day"); break;
        case DayLight::Kind::PolarNight: out << tr("Polar night"); break;
        case DayLight::Kind::RisesOnly: out << tr("Sunrise %1, no sunset").arg(sunTimeText(light.sunrise, approximate)); break;
        case DayLight::Kind::SetsOnly: out << tr("No sunrise, sunset %1").arg(sunTimeText(light.sunset, approximate)); break;
        case DayLight::Kind::RisesAndSets: {
            const QString window = tr("Daylight %1–%2").arg(sunTimeText(light.sunrise, approximate), sunTimeText(light.sunset, approximate));
            // Far north the sun can set after midnight: with a sunset at 00:30 the window would
            // seem to end before it began, so the next day is named.
            out << (light.sunset.isValid() && light.sunset.date() > light.date ? tr("%1 next day").arg(window) : window);
            break;
        }
        }
    }
    return out;
}

// One sentence for the whole row, such as "Name, Town: rating 7 of 10, best tee time 09:00, wind
// force 4." Loading and failed rows return early with sentences of their own, and unknown figures
// are skipped as on the screen.
QString CompareScreen::spoken(const CompareRow &row, int day, TemperatureScale scale)
{
    const QString where = DisplayText::spoken(place(row));
    if (row.state == CompareRow::State::Loading)
        return tr("%1: loading the forecast.").arg(where);
    if (row.state == CompareRow::State::Failed) {
        QString why = DisplayText::spoken(DisplayText::clean(row.failure.isEmpty() ? tr("The forecast could not be loaded.") : row.failure));
        // Closes the reason, so that it does not run into the sentence after it.
        if (!why.endsWith(QLatin1Char('.')))
            why += QLatin1Char('.');
        // Holds because arrange() puts the button right after its row in the Tab order.
        return tr("%1: %2 Try again is the next control.").arg(where, why);
    }
    const CompareDay *d = dayOf(row, day);
    if (!d)
        return tr("%1: no forecast for this day.").arg(where);
    QStringList parts;
    parts << (d->rating.rated ? tr("rating %1 of 10").arg(d->rating.rating) : tr("not rated"));
    const bool approximate = d->daylight.approximate;
    parts << (d->bestTeeTime.isValid() ? tr("best tee time %1").arg(spokenClock(d->bestTeeTime, approximate))
                                       : tr("no tee time"));
    if (std::isfinite(d->highest))
        parts << tr("up to %1").arg(SpokenText::temperature(d->highest, scale));
    if (d->windForce >= 0)
        parts << tr("wind force %1").arg(d->windForce);
    if (std::isfinite(d->gust))
        parts << tr("gusts up to %1 metres per second").arg(DisplayLocale::number(roundHalfUp(d->gust)));
    if (std::isfinite(d->daylightRain))
        parts << tr("%1 millimetres of rain in daylight").arg(DisplayLocale::number(round2(d->daylightRain, 1)));
    const DayLight &light = d->daylight;
    if (light.date.isValid()) {
        switch (light.kind) {
        case DayLight::Kind::PolarDay: parts << tr("the sun does not set"); break;
        case DayLight::Kind::PolarNight: parts << tr("the sun does not rise"); break;
        case DayLight::Kind::RisesOnly:
            parts << tr("sunrise %1, no sunset").arg(spokenClock(light.sunrise.time(), approximate));
            break;
        case DayLight::Kind::SetsOnly:
            parts << tr("no sunrise, sunset %1").arg(spokenClock(light.sunset.time(), approximate));
            break;
        case DayLight::Kind::RisesAndSets:
            // Both ends are needed for a range; with one missing, nothing is said about daylight.
            if (light.sunrise.isValid() && light.sunset.isValid()) {
                const QString window = tr("daylight from %1 to %2")
                                           .arg(spokenClock(light.sunrise.time(), approximate),
                                                spokenClock(light.sunset.time(), approximate));
                parts << (light.sunset.date() > light.date ? tr("%1 the next day").arg(window) : window);
            }
            break;
        }
    }
    if (row.kept)
        parts << tr("from the offline copy");
    return tr("%1: %2.").arg(where, parts.join(QStringLiteral(", ")));
}

QString CompareScreen::dayName(int day) const
{
    if (day == 0)
        return tr("Today");
    if (day == 1)
        return tr("Tomorrow");
    // The day after in the courses' own clock: the date of their figures.
    QDate date;
    // The first row in m_rows with a valid date for that day decides.
    for (const CompareRow &row : m_rows) {
        if (const CompareDay *d = dayOf(row, day); d && d->date.isValid()) {
            date = d->date;
            break;
        }
    }
    // While no row has figures for it, the device's own date is used. The answer can therefore
    // change when a row arrives, which is why arrange() sets the tab texts again.
    if (!date.isValid())
        date = QDate::currentDate().addDays(day);
    return DisplayLocale::dayName(date, DisplayLocale::DayCase::Heading);
}

void CompareScreen::build()
{
    // event() has already made sure that the root is there.
    Root *r = m_root;
    const ColorScheme &scheme = r->colorScheme();
    const QSize stage = r->metrics().stage();
    const bool ios = r->isIos();
    const bool landscape = stage.width() > stage.height();
    const bool large = r->screenInches() > 6;
    // Before anything is placed, as the positions below are taken from width().
    resize(stage);

    // Text sizes of the scheme; wider than tall, from the height, so that
    // a row of figures is not as tall as a third of the screen.
    int textSize = std::max(landscape ? int(stage.height() * (large ? 0.015 : 0.03)) : scheme.smallTextSize,
                                  phoneTextPixels(r->metrics().dpi()));
    // Keeps the name at least 2 pixels above the text. On a large landscape stage 1000 high, with
    // the phone minimum lower, the text starts at 15 and the name at 30; the next step then lifts
    // the text to 18, 0.6 of the name.
    const int nameSize = std::max(landscape ? int(stage.height() * (large ? 0.03 : 0.04)) : scheme.mediumTextSize, textSize + 2);
    // A large screen's small size is half its medium one: the figures then
    // read as footnotes to the name.
    textSize = std::max(textSize, int(nameSize * 0.6));
    const int titleSize = std::max(landscape ? int(stage.height() * (large ? 0.04 : 0.05)) : scheme.largeTextSize, nameSize);
    const auto font = [](const QString &face, int size) {
        QFont f(face);
        // QFont needs a pixel size above zero.
        f.setPixelSize(std::max(1, size));
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setStyleStrategy(QFont::PreferAntialias);
        return f;
    };
    m_nameFont = font(scheme.heavyFont, nameSize);
    m_textFont = font(scheme.lightFont, textSize);
    m_padding = std::max(4, int(std::lround(r->dpToPixels(8))));
    m_rowGap = std::max(2, int(std::lround(r->dpToPixels(6))));

    // The bar: the forecast header's height and its back button.
    const int s = ios ? int(std::lround(r->dpToPixels(8, Axis::Y))) : 0;
    m_barHeight = int(std::lround(r->dpToPixels(ios ? 60 : 48, Axis::Y)));
    const double scale = r->dpToPixels(22, Axis::Y) / StarArt::kNatural;
    const int art = int(std::lround(HeaderButton::kNatural * scale));
    const int leftMargin = (m_barHeight - StarArt::kNatural) / 2 - s;
    // 7 mm written in dp, at 160 dp to the inch: 7 / 25.4 * 160 is about 44.
    const int minPress = int(std::ceil(r->dpToPixels(7 / 25.4 * 160, Axis::X)));
    auto *back = new HeaderButton(HeaderButton::SearchBack, this);
    back->placeArt(QRect(leftMargin, (m_barHeight - art) / 2 + s, art, art), minPress, QRect(0, 0, width(), m_barHeight));
    back->setAccessibleName(tr("Back to the search"));
    back->setAccessibleDescription(tr("Leaves the comparison for the course search"));
    connect(back, &QAbstractButton::clicked, this, &CompareScreen::back);
    m_back = back;

    m_title = new QLabel(tr("Compare"), this);
    m_title->setObjectName(QStringLiteral("compareTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(font(scheme.heavyFont, titleSize));
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, QColor(scheme.courseHeaderColor));
    m_title->setPalette(pal);
    m_title->setAlignment(Qt::AlignCenter);
    // The label covers most of the bar; this way a press or swipe on it reaches the screen
    // underneath.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int titleLeft = back->geometry().right() + 1;
    // As much room is left free on the right as the button takes on the left, which centres the
    // title on the screen: 400 wide with 60 taken gives 60 to 340.
    m_title->setGeometry(titleLeft, s, width() - 2 * titleLeft, m_barHeight - s);

    // Rows, and the tabs above them, as wide as the rows may be.
    const int margin = r->stagePercentage(Axis::X, 2);
    const int rowsWidth = std::min(width() - 2 * margin, int(r->dpToPixels(kMaxRowsDp)));
    const int rowsLeft = (width() - rowsWidth) / 2;
    const QFont tabFont = font(scheme.lightFont, std::max(textSize, int(nameSize * 0.85)));
    const int tabHeight = std::max(r->mmToPixels(7), QFontMetrics(tabFont).height() + m_padding);
    const int tabGap = m_padding;
    const int tabTop = m_barHeight + m_rowGap;
    // Three tabs and the two gaps between them: 400 wide with gaps of 8 gives 128 each, at 0, 136
    // and 272 from the left. The 2 is one less than kCompareDays and has to change with it.
    const int tabWidth = (rowsWidth - 2 * tabGap) / kCompareDays;
    for (int k = 0; k < kCompareDays; ++k) {
        auto *tab = new DayTab(dayName(k), this);
        tab->setFont(tabFont);
        tab->setAccessibleDescription(tr("Shows the figures of this day"));
        tab->setGeometry(rowsLeft + k * (tabWidth + tabGap), tabTop, tabWidth, tabHeight);
        connect(tab, &QAbstractButton::clicked, this, [this, k] { setDay(k); });
        m_tabs.append(tab);
    }

    m_list = new QScrollArea(this);
    m_list->setObjectName(QStringLiteral("compareList"));
    m_list->setAccessibleName(tr("Favorites compared"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // arrange() sizes the content itself, to the height of the stacked rows.
    m_list->setWidgetResizable(false);
    // Keeps the list out of the Tab order, which runs over the tabs and the rows.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_list->viewport()->setAutoFillBackground(false);
    const int listTop = tabTop + tabHeight + m_rowGap;
    // Outside iOS the list ends above the strip where a banner may appear.
    const int bottom = ios ? stage.height() : stage.height() - int(std::lround(r->dpToPixels(kBannerDp, Axis::Y)));
    m_list->setGeometry(rowsLeft, listTop, rowsWidth, std::max(1, bottom - listTop));
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("compareRows"));
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    m_list->setWidget(m_content);
    QScroller::grabGesture(m_list->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties props = QScroller::scroller(m_list->viewport())->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::DragStartDistance, 0.004);
    // Presses are handed on without waiting to see whether a drag follows.
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootWhenScrollable);
    QScroller::scroller(m_list->viewport())->setScrollerProperties(props);

    // The map holds one item per course id, so the ids must differ from row to row.
    for (const CompareRow &row : std::as_const(m_rows)) {
        auto *item = new CompareRowItem(this, row);
        item->setParent(m_content);
        m_items.insert(row.courseId, item);
    }
    arrange();
    // After arrange(), which sets the scroll range: a scroll bar cuts a value to its range, and
    // before that the position would be lost.
    m_list->verticalScrollBar()->setValue(m_pendingScroll);
    // On the application, because a filter on the screen alone would not see events sent to its
    // children. Last, when the tabs and rows it works with exist.
    qApp->installEventFilter(this);
    qCDebug(lcForecast) << "Compare screen:" << m_rows.size() << "favourites, day" << m_day;
}

// Brings tabs, rows and Tab order in line with m_rows and m_day; before build() there is nothing
// to do. Items are moved and not made anew, so a focused row keeps its focus when the order
// changes.
void CompareScreen::arrange()
{
    if (!m_list)
        return;
    for (int k = 0; k < m_tabs.size(); ++k) {
        m_tabs[k]->setChecked(k == m_day);
        m_tabs[k]->setText(dayName(k));
    }
    m_shown.clear();
    int y = 0;
    // The list's own width: its viewport is laid out only when it is shown.
    const int width = m_list->width();
    for (const CompareRow &row : ordered(m_rows, m_day)) {
        CompareRowItem *item = m_items.value(row.courseId);
        if (!item)
            continue;
        // Must come before the height is read, since layOut() sets it.
        item->layOut(width);
        item->move(0, y);
        item->show();
        y += item->height() + m_rowGap;
        m_shown.append(item);
    }
    // The gap after the last row is taken off: two rows of 80 with gaps of 6 bring y to 172, and
    // the content is 166 high. An empty list keeps a height of 1.
    m_content->resize(width, std::max(1, y - m_rowGap));
    // The range now, not at the next resize event: a position given before
    // the screen was shown is kept.
    m_list->verticalScrollBar()->setRange(0, std::max(0, m_content->height() - m_list->height()));
    // Tab: back, the days, then the rows in the order shown (a failed
    // row's "Try again" right after it).
    QList<QWidget *> chain{m_back};
    for (QAbstractButton *tab : std::as_const(m_tabs))
        chain.append(tab);
    for (CompareRowItem *item : std::as_const(m_shown)) {
        chain.append(item);
        if (item->retryButton())
            chain.append(item->retryButton());
    }
    // Linked in pairs from front to back, so that each link starts from a widget already in its
    // place.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// A row's accessible name is its whole sentence, which changes with the day and with the figures.
// Called after arrange(), so that it goes over the rows now shown; skipped when no assistive tool
// is listening.
void CompareScreen::nameChanged()
{
    if (!QAccessible::isActive())
        return;
    for (CompareRowItem *item : std::as_const(m_shown)) {
        QAccessibleEvent changed(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Replaces the row with the same id or adds a new one. Before build() only the data is kept, and
// build() makes the items from it.
void CompareScreen::updateRow(const CompareRow &row)
{
    const auto at = std::find_if(m_rows.begin(), m_rows.end(), [&](const CompareRow &r) { return r.courseId == row.courseId; });
    if (at != m_rows.end())
        *at = row;
    else
        m_rows.append(row);
    if (!m_list)
        return;
    CompareRowItem *item = m_items.value(row.courseId);
    if (!item) {
        item = new CompareRowItem(this, row);
        item->setParent(m_content);
        m_items.insert(row.courseId, item);
    }
    // Focus on its "Try again", which goes with the failure: onto the row.
    const bool retryFocused = item->retryButton() && item->retryButton()->hasFocus();
    // Whether the button has the focus is read before this point, because arrange() lays the row
    // out and deletes the button once the row is no longer failed. If it failed again, the button
    // stays and so does its focus.
    item->setRow(row);
    arrange();
    if (retryFocused && !item->retryButton())
        item->setFocus(Qt::OtherFocusReason);
    nameChanged();
}

void CompareScreen::setDay(int day)
{
    // Days outside the range stop at the ends, so callers may pass m_day - 1 or m_day + 1
    // unchecked, and m_tabs[m_day] exists once the tabs are built.
    day = std::clamp(day, 0, kCompareDays - 1);
    if (day == m_day) {
        for (int k = 0; k < m_tabs.size(); ++k)
            m_tabs[k]->setChecked(k == m_day); // a tap on the shown day's tab leaves it chosen
        return;
    }
    m_day = day;
    arrange();
    nameChanged();
    // Before build() there are no tabs to report on.
    if (m_day < m_tabs.size() && QAccessible::isActive()) {
        QAccessibleEvent changed(m_tabs[m_day], QAccessible::StateChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // Sent last, when the screen already shows the new day, and not at all when the day stays the
    // same.
    emit dayChanged(m_day);
}

void CompareScreen::takeFocus()
{
    if (m_tabs.size() > m_day)
        m_tabs[m_day]->setFocus(Qt::OtherFocusReason);
}

int CompareScreen::scrollPosition() const
{
    // Until the list exists, the position set earlier is the answer; afterwards the scroll bar is.
    return m_list ? m_list->verticalScrollBar()->value() : m_pendingScroll;
}

void CompareScreen::setScrollPosition(int position)
{
    // Kept for build() when the list is not there yet. Only the lower end is cut here; the scroll
    // bar's range sees to the upper one.
    m_pendingScroll = std::max(0, position);
    if (m_list)
        m_list->verticalScrollBar()->setValue(m_pendingScroll);
}

void CompareScreen::moveFocus(CompareRowItem *from, int step)
{
    const qsizetype at = m_shown.indexOf(from);
    if (at < 0 || m_shown.isEmpty())
        return;
    // Stops at the first and last row and does not wrap. The row scrolls itself into view when it
    // gets the focus.
    const qsizetype next = std::clamp<qsizetype>(at + step, 0, m_shown.size() - 1);
    m_shown[next]->setFocus(Qt::TabFocusReason);
}

void CompareScreen::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

// True means the key is used up: as the event filter's result, it keeps the key from the focused
// widget.
bool CompareScreen::handleKey(QKeyEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    auto *row = qobject_cast<CompareRowItem *>(focus);
    // -1 unless the focus is on a day tab; other buttons, such as the back button, are not in the
    // list.
    const qsizetype tab = m_tabs.indexOf(qobject_cast<QAbstractButton *>(focus));
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back: emit back(); return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        setDay(m_day + (event->key() == Qt::Key_Left ? -1 : 1));
        // On the tabs the focus goes along with the day.
        if (tab >= 0)
            m_tabs[m_day]->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // From anywhere but a row, Down enters the list at its first row and Up does nothing. Both
        // count as used either way, so the list does not scroll beneath the focus.
        if (row)
            moveFocus(row, event->key() == Qt::Key_Up ? -1 : 1);
        else if (event->key() == Qt::Key_Down && !m_shown.isEmpty())
            m_shown.first()->setFocus(Qt::TabFocusReason);
        return true;
    default: return false;
    }
}

// Mouse events are only watched: false is returned for them throughout, so buttons and the
// scrolling still get theirs.
bool CompareScreen::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // The application's filter sees the events of other screens and windows too; only those for
    // this screen and the widgets inside it count.
    if (!widget || !isVisible() || (widget != this && !isAncestorOf(widget)))
        return false;
    // Before the list's own handling, which would scroll on the arrows.
    if (type == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // A press handed on to the parents is seen again: the first one counts.
        if (m_pressed && m_pressStamp == mouse->timestamp() && m_pressedOn && widget->isAncestorOf(m_pressedOn))
            return false;
        // The innermost widget gets a press first, and m_pressedOn must stay that one. The release
        // looks upwards from it, and from a parent it would miss the button or row under the
        // finger.
        m_pressStamp = mouse->timestamp();
        m_pressed = true;
        m_pressAt = at;
        m_pressTime.start();
        m_pressedOn = widget;
        return false;
    }
    // A release can be handed on to the parents as well. The flag is cleared at the first one, so
    // one press leads to one action at most.
    if (!m_pressed)
        return false;
    m_pressed = false;
    const QPoint moved = at - m_pressAt;
    const qint64 ms = m_pressTime.elapsed();
    // The larger of 40 dp and an eighth of the width: on a screen 800 wide, at least 100 pixels.
    const int swipe = std::max(int(m_root ? m_root->dpToPixels(40) : 40), width() / 8);
    // Tested before the tap, and more than twice as wide as high, so that scrolling does not
    // change the day. With a limit of 100, a move of (120, 50) counts and (120, 60) does not.
    if (std::abs(moved.x()) >= swipe && std::abs(moved.x()) > 2 * std::abs(moved.y()) && ms < kSwipeMs) {
        // The next day comes from the right, as a page turns.
        setDay(m_day + (moved.x() < 0 ? 1 : -1));
        return false;
    }
    // In 64 bits, so that the squares cannot overflow on a long drag.
    const qint64 squared = qint64(moved.x()) * moved.x() + qint64(moved.y()) * moved.y();
    if (squared >= qint64(kTapDistance) * kTapDistance || ms >= kTapMs)
        return false;
    // Upwards from the pressed widget to the screen. Buttons are looked for first at each step:
    // "Try again" lies inside a row, and a tap on it must not open the course as well.
    for (QWidget *w = m_pressedOn; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<QAbstractButton *>(w))
            return false; // its own click
        if (auto *item = qobject_cast<CompareRowItem *>(w)) {
            item->press();
            return false;
        }
    }
    return false;
}

void CompareScreen::paintEvent(QPaintEvent *)
{
    // The bar, shaded as the forecast header is.
    QPainter p(this);
    // Without a root a plain value stands in. The shade deepens downwards from a third of it to a
    // half: for 0.2, from about 0.07 to 0.1.
    const double alpha = m_root ? m_root->colorScheme().alpha : 0.2;
    const int height = m_barHeight;
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor::fromRgbF(0, 0, 0, alpha / 3));
    g.setColorAt(1, QColor::fromRgbF(0, 0, 0, alpha / 2));
    p.fillRect(QRect(0, 0, width(), height), g);
}

} // namespace teesky
