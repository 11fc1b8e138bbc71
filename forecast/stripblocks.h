#pragma once

#include "striplayout.h"
#include "textformat.h"

#include <limits>

class QImage;
class QWidget;

namespace teesky {

class StripDrawing;

// The texts and icon holders the strip's blocks put on the drawing. A text
// wider than its block is first set smaller (never under the phone's text
// size), then shortened ("18:00" to "18", "Saturday 26-12" to "Sat 26-12");
// only in a strip squeezed to its width cap, where even that would run into
// the text before it, is it left out. Each field is as high as its text.
class StripBlocks
{
public:
    // minTextSize: the smallest text size in pixels; iconWidth: the icons'
    // width wanted, narrowed to fit a block.
    StripBlocks(StripDrawing *strip, const TextFormat &format, double blockWidth, int minTextSize, int iconWidth);

    // Added block by block, from left to right, in this order.
    void addAmount(const StripBlock &block);
    void addHour(const StripBlock &block);
    // The holder "tile_<block>" the block's icon goes in, as large as the
    // icon will be; false when there is no room for one.
    bool addIconHolder(const StripBlock &block);
    // room: pixels from the block's left edge to the next day's.
    void addDay(const StripBlock &block, double room = std::numeric_limits<double>::infinity());

    // Puts an icon in the block's holder, if it has one, fitted into it.
    void placeIcon(int block, const QImage &image);

    int iconSize() const { return m_iconSize; }
    int iconTop() const;

private:
    bool fits(double left, double &nextFree, double width) const;
    int left(const StripBlock &block) const;
    int width() const;
    // The format made smaller, down to the minimum, so that text is at most
    // maxWidth wide if it can be.
    TextFormat fitted(const QString &text, double maxWidth) const;
    int textWidth(const TextFormat &format, const QString &text) const;
    int hourHeight() const;

    StripDrawing *m_strip;
    TextFormat m_format;
    double m_blockWidth;
    int m_minTextSize;
    int m_iconSize;
    // Where the next text or icon of each kind may start.
    double m_nextAmountX = -1e9;
    double m_nextHourX = -1e9;
    double m_nextDayX = -1e9;
    double m_nextIconX = -1e9;
};

} // namespace teesky
