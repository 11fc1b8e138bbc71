#include "stripblocks.h"

#include "stripdrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <cmath>

namespace teesky {

namespace {
constexpr int kTextGap = 4; // px kept clear between two texts of the strip
} // namespace

StripBlocks::StripBlocks(StripDrawing *strip, const TextFormat &format, double blockWidth)
    : m_strip(strip), m_format(format), m_blockWidth(blockWidth)
{
}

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

void StripBlocks::addAmount(const StripBlock &b)
{
    const int bx = left(b);
    const int bw = width();
    const QString amount = StripLayout::amountLabel(b.amount);
    const int amountWidth = amount.isEmpty() ? 0 : QFontMetrics(m_format.qfont()).size(0, amount).width();
    if (amount.isEmpty() || !fits(bx + (bw - amountWidth) / 2.0, m_nextAmountX, amountWidth))
        return;
    QLabel *text = textField(m_strip, m_format, amount);
    text->setObjectName(QStringLiteral("amount_") + QString::number(b.index));
    const int gauge = m_strip->gaugeHeight();
    QRect box(bx, gauge * 3 / 4, bw, 40);
    const QSize need = text->sizeHint();
    if (need.width() > bw)
        box = QRect(bx + (bw - need.width()) / 2, box.y(), need.width(), box.height());
    if (need.height() > 40)
        box = QRect(box.x(), box.y() - 20, box.width(), 80);
    text->setGeometry(box);
}

void StripBlocks::addHour(const StripBlock &b)
{
    const int bx = left(b);
    const int bw = width();
    const QString hourText = StripLayout::hourLabel(b.start);
    const int hourWidth = QFontMetrics(m_format.qfont()).horizontalAdvance(hourText);
    if (!fits(bx + (bw - hourWidth) / 2.0, m_nextHourX, hourWidth))
        return;
    QLabel *hour = textField(m_strip, m_format, hourText);
    hour->setObjectName(QStringLiteral("hour_") + QString::number(b.index));
    const int w = std::max(bw, hourWidth);
    hour->setGeometry(bx + (bw - w) / 2, m_strip->gaugeHeight() - 38, w, 36);
}

bool StripBlocks::addIconHolder(const StripBlock &b, int iconWidth)
{
    const int bx = left(b);
    // Icons are wider than a block by design; one per half an icon's width at most.
    if (!fits(bx, m_nextIconX, iconWidth / 2.0 - kTextGap))
        return false;
    auto *holder = new QWidget(m_strip);
    holder->setObjectName(QStringLiteral("tile_") + QString::number(b.index));
    holder->move(bx, 25);
    holder->resize(0, 0);
    return true;
}

void StripBlocks::addDay(const StripBlock &b)
{
    if (!b.newDay)
        return;
    const int bx = left(b);
    TextFormat leftAligned = m_format;
    leftAligned.align = Qt::AlignLeft | Qt::AlignTop;
    const QString dayText = StripLayout::dayLabel(b.index, b.start);
    if (!fits(bx + 4, m_nextDayX, QFontMetrics(m_format.qfont()).horizontalAdvance(dayText)))
        return;
    QLabel *day = textField(m_strip, leftAligned, dayText);
    day->setObjectName(QStringLiteral("day_") + QString::number(b.index));
    day->move(bx + 4, 0);
    day->adjustSize();
}

void StripBlocks::placeIcon(int block, const QImage &image, int iconWidth)
{
    QWidget *holder = m_strip->findChild<QWidget *>(QStringLiteral("tile_") + QString::number(block),
                                                    Qt::FindDirectChildrenOnly);
    if (!holder)
        return;
    auto *icon = new StripIcon(image, holder);
    const int w = iconWidth;
    const int h = int(std::lround(double(w) * image.height() / std::max(1, image.width())));
    icon->setGeometry(6, 0, w, h);
    holder->resize(6 + w, h);
    icon->show();
}

} // namespace teesky
