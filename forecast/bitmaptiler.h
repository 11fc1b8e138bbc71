#pragma once

#include "kineticviewport.h"

namespace teesky {

// Renders a drawing once, at scale 1 and best quality, and cuts the bitmap
// into a grid of tiles for the sideways viewport. The tiles are windows on
// the one bitmap, which lives as long as they do.
class BitmapTiler
{
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 3;

    // The drawing is first sized to what it holds, from its origin.
    QList<TileContainer::Tile> cut(QWidget *drawing) const;
};

} // namespace teesky
