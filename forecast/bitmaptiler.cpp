/*
 * Paints a widget's children into one transparent bitmap and hands out a grid of images that point
 * into its memory, listed row by row.
 */
#include "bitmaptiler.h"

#include <QPainter>

#include <memory>

namespace teesky {

QList<TileContainer::Tile> BitmapTiler::cut(QWidget *drawing) const
{
    // Uniting with one pixel at the origin keeps an empty drawing from having no size and counts
    // the space before the content: children from (20, 10), 100 by 50, give a drawing of 120 by
    // 60.
    const QRect content = drawing->childrenRect().united(QRect(0, 0, 1, 1));
    drawing->resize(content.right() + 1, content.bottom() + 1);

    auto shared = std::make_shared<QImage>(drawing->size(), QImage::Format_ARGB32_Premultiplied);
    QImage &full = *shared;
    full.fill(Qt::transparent);
    {
        QPainter p(&full);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        drawing->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    const double tileW = drawing->width() / double(kColumns);
    const double tileH = drawing->height() / double(kRows);
    // Rounding down keeps the windows inside the bitmap: at width 1234 a tile is 123 wide and the
    // last starts at 1110, ending at 1233. Below 10 pixels the width stays at 1.
    const QSize tileSize(std::max(1, int(tileW)), std::max(1, int(tileH)));
    QList<TileContainer::Tile> tiles;
    tiles.reserve(kColumns * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // A window on the one bitmap, not a copy: the render and its
            // tiles are never held side by side. The last tile frees it.
            uchar *corner = full.bits() + qsizetype(int(tileH * row)) * full.bytesPerLine()
                + qsizetype(int(tileW * col)) * 4;
            // Each tile owns a share of the bitmap, released by the cleanup function when the
            // tile's image data goes.
            auto *keep = new std::shared_ptr<QImage>(shared);
            const QImage piece(corner, tileSize.width(), tileSize.height(), full.bytesPerLine(), full.format(),
                               [](void *kept) { delete static_cast<std::shared_ptr<QImage> *>(kept); }, keep);
            tiles.append({QPoint(col * tileSize.width(), row * tileSize.height()), piece});
        }
    }
    return tiles;
}

} // namespace teesky
