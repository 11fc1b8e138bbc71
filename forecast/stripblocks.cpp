/*
 * Places the texts and icon holders of the forecast strip as child widgets of its drawing.
 * Amounts, hours, icons and day names each have their own mark for the next free x, and a piece
 * that would come too close to the one before it is left out. Blocks must therefore be passed from
 * left to right. Icons take two steps: a holder named after its block is reserved first, and the
 * image is put into it later.
 */
#include "stripblocks.h"

#include "app/core/displaylocale.h"
#include "daysummary.h"
#include "stripdrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace teesky {

namespace {
constexpr int kTextGap = 4; // px kept clear between two texts of the strip
constexpr int kIconGap = 4; // px kept clear between two icons
} // namespace

StripBlocks::StripBlocks(StripDrawing *strip, const TextFormat &format, double blockWidth, int minTextSize,
                         int iconWidth)
    : m_strip(strip), m_format(format), m_blockWidth(blockWidth), m_minTextSize(std::min(minTextSize, format.size))
{
    // Icons stay inside their block; in a squeezed strip they keep a
    // readable size and only every so many blocks get one.
    const int inBlock = int(std::floor(blockWidth)) - kIconGap;
    // With blocks 20.7 px wide, iconWidth 40 and a smallest text size of 9, inBlock is 16 and
    // twice the text size is 18, so icons are 18 px.
    m_iconSize = std::max(std::min(iconWidth, inBlock), std::min(iconWidth, 2 * m_minTextSize));
}

// Takes the room if it is free and tells whether it did. A refusal leaves nextFree as it was, so a
// left-out piece blocks nothing after it. With nextFree at 100, a left of 90 is refused, while 104
// with width 30 moves it to 138.
bool StripBlocks::fits(double left, double &nextFree, double width) const
{
    if (left < nextFree)
        return false;
    nextFree = left + width + kTextGap;
    return true;
}

int StripBlocks::left(const StripBlock &block) const
{
    return int(std::lround(block.x));
}

int StripBlocks::width() const
{
    return int(std::lround(m_blockWidth));
}

int StripBlocks::textWidth(const TextFormat &format, const QString &text) const
{
    int widest = 0;
    const QFontMetrics fm(format.qfont());
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Shrinks one step at a time and stops at the smallest size, so the result can still be too wide
// and has to be measured again.
TextFormat StripBlocks::fitted(const QString &text, double maxWidth) const
{
    TextFormat f = m_format;
    while (f.size > m_minTextSize && textWidth(f, text) > maxWidth)
        --f.size;
    return f;
}

// Used by addHour to place the hour and by addAmount to stay above it, so both must take the
// height from here.
int StripBlocks::hourHeight() const
{
    return std::max(36, QFontMetrics(m_format.qfont()).height() + 2);
}

int StripBlocks::iconTop() const
{
    // Below the day's name, which stands at the top of the drawing.
    return std::max(25, QFontMetrics(m_format.qfont()).height() + 2);
}

void StripBlocks::addAmount(const StripBlock &b)
{
    const int bx = left(b);
    const int bw = width();
    const QString amount = StripLayout::amountLabel(b.amount);
    if (amount.isEmpty())
        return;
    const TextFormat format = fitted(amount, bw - std::max(kTextGap, m_format.size / 4));
    const int amountWidth = textWidth(format, amount);
    if (!fits(bx + (bw - amountWidth) / 2.0, m_nextAmountX, amountWidth))
        return;
    auto *text = static_cast<TextLabel *>(textField(m_strip, format, amount));
    text->setObjectName(QStringLiteral("amount_") + QString::number(b.index));
    const int gauge = m_strip->gaugeHeight();
    QRect box(bx, gauge * 3 / 4, bw, 40);
    const QSize need = text->sizeHint();
    if (need.width() > bw)
        box = QRect(bx + (bw - need.width()) / 2, box.y(), need.width(), box.height());
    if (need.height() > 40)
        box = QRect(box.x(), box.y() - 20, box.width(), std::max(80, need.height()));
    // Never into the hour under it.
    const int limit = gauge - 2 - hourHeight() - 2;
    // QRect's bottom is its last row, hence limit - 1. With a gauge of 200 and hours 36 px high,
    // limit is 160, and a box on rows 150 to 189 moves to 120 to 159.
    if (box.bottom() >= limit)
        box.moveBottom(limit - 1);
    // A short strip (a screen wider than tall): not up into the days' names.
    if (box.top() < iconTop())
        box.setTop(std::min(iconTop(), box.bottom() + 1 - need.height()));
    text->setGeometry(box);
}

void StripBlocks::addHour(const StripBlock &b)
{
    const int bx = left(b);
    const int bw = width();
    QString hourText = StripLayout::hourLabel(b.start);
    // Side by side in every block, the hours need a clear gap to be read apart.
    const double room = bw - std::max(kTextGap, m_format.size / 4);
    TextFormat format = fitted(hourText, room);
    // When the full label is too wide even at the smallest size, the bare hour is tried, starting
    // from the full size again.
    if (textWidth(format, hourText) > room) {
        hourText = QString::number(b.start.time().hour());
        format = fitted(hourText, room);
    }
    const int hourWidth = textWidth(format, hourText);
    if (!fits(bx + (bw - hourWidth) / 2.0, m_nextHourX, hourWidth))
        return;
    QLabel *hour = textField(m_strip, format, hourText);
    hour->setObjectName(QStringLiteral("hour_") + QString::number(b.index));
    const int w = std::max(bw, hourWidth);
    const int h = hourHeight();
    hour->setGeometry(bx + (bw - w) / 2, m_strip->gaugeHeight() - 2 - h, w, h);
}

bool StripBlocks::addIconHolder(const StripBlock &b)
{
    const int bx = left(b);
    const int x = bx + (width() - m_iconSize) / 2;
    // fits adds kTextGap by itself, so it is taken off here and kIconGap put in its place.
    if (!fits(x, m_nextIconX, m_iconSize - kTextGap + kIconGap))
        return false;
    auto *holder = new QWidget(m_strip);
    holder->setObjectName(QStringLiteral("tile_") + QString::number(b.index));
    holder->setGeometry(x, iconTop(), m_iconSize, m_iconSize);
    return true;
}

void StripBlocks::addDay(const StripBlock &b, double room)
{
    if (!b.newDay)
        return;
    const int bx = left(b);
    TextFormat leftAligned = m_format;
    leftAligned.align = Qt::AlignLeft | Qt::AlignTop;
    // The first block has this one wording only; later days can fall back to the shorter ones
    // added below.
    QStringList candidates{StripLayout::dayLabel(b.index, b.start)};
    if (b.index != 0) {
        const QDate d = b.start.date();
        const QString shortName = DisplayLocale::shortDayName(d);
        candidates << shortName + QLatin1Char(' ') + DisplayLocale::dayMonth(d) << shortName;
    }
    const double maxWidth = room - 4 - kTextGap;
    QString dayText = candidates.last();
    TextFormat format = leftAligned;
    bool found = false;
    for (const QString &candidate : std::as_const(candidates)) {
        if (textWidth(leftAligned, candidate) <= maxWidth) {
            dayText = candidate;
            found = true;
            break;
        }
    }
    // A shorter wording at full size goes before a longer one shrunk, so sizes are reduced only
    // now. If nothing fits, the last wording stays at the smallest size.
    if (!found) {
        for (const QString &candidate : std::as_const(candidates)) {
            format = fitted(candidate, maxWidth);
            // fitted starts from m_format, so the alignment has to be set again.
            format.align = leftAligned.align;
            dayText = candidate;
            if (textWidth(format, candidate) <= maxWidth)
                break;
        }
    }
    // A first day of an hour or two whose word does not fit even at the
    // smallest size: the next day's name says more than a cut "Today".
    if (b.index == 0 && textWidth(format, dayText) > maxWidth)
        return;
    // The return above comes before this call, so a skipped first name takes no room from the next
    // day's.
    if (!fits(bx + 4, m_nextDayX, textWidth(format, dayText)))
        return;
    QLabel *day = textField(m_strip, format, dayText);
    day->setObjectName(QStringLiteral("day_") + QString::number(b.index));
    day->move(bx + 4, 0);
    day->adjustSize();
}

// A block whose icon was left out has no holder, and its image is dropped here.
void StripBlocks::placeIcon(int block, const QImage &image)
{
    QWidget *holder = m_strip->findChild<QWidget *>(QStringLiteral("tile_") + QString::number(block),
                                                    Qt::FindDirectChildrenOnly);
    if (!holder || image.isNull())
        return;
    auto *icon = new StripIcon(image, holder);
    // A 100 x 50 image in an 18 px holder becomes 18 x 9 and sits 4 px from the top.
    const QSize size = image.size().scaled(holder->size(), Qt::KeepAspectRatio);
    icon->setGeometry((holder->width() - size.width()) / 2, (holder->height() - size.height()) / 2, size.width(),
                      size.height());
    icon->show();
}

} // namespace teesky
