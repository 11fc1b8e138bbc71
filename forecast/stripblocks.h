#pragma once

#include "striplayout.h"
#include "textformat.h"

class QImage;
class QWidget;

namespace teesky {

class StripDrawing;

// The texts and icon holders the strip's blocks put on the drawing. In a
// strip squeezed to its width cap, blocks can be far narrower than their
// texts and icons: a text or icon that would run into the one before it
// could not be read, so it is not made at all.
class StripBlocks
{
public:
    StripBlocks(StripDrawing *strip, const TextFormat &format, double blockWidth);

    // Added block by block, from left to right, in this order.
    void addAmount(const StripBlock &block);
    void addHour(const StripBlock &block);
    // The holder "tile_<block>" the block's icon goes in; false when there
    // is no room for an icon of this width.
    bool addIconHolder(const StripBlock &block, int iconWidth);
    void addDay(const StripBlock &block);

    // Puts an icon of this width in the block's holder, if it has one.
    void placeIcon(int block, const QImage &image, int iconWidth);

private:
    bool fits(double left, double &nextFree, double width) const;
    int left(const StripBlock &block) const;
    int width() const;

    StripDrawing *m_strip;
    TextFormat m_format;
    double m_blockWidth;
    // Where the next text or icon of each kind may start.
    double m_nextAmountX = -1e9;
    double m_nextHourX = -1e9;
    double m_nextDayX = -1e9;
    double m_nextIconX = -1e9;
};

} // namespace teesky
