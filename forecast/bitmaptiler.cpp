#include "bitmaptiler.h"

#include <QPainter>

namespace teesky {

QList<TileContainer::Tile> BitmapTiler::cut(QWidget *drawing) const
{
    const QRect content = drawing->childrenRect().united(QRect(0, 0, 1, 1));
    drawing->resize(content.right() + 1, content.bottom() + 1);

    QImage full(drawing->size(), QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter p(&full);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        drawing->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    const double tileW = drawing->width() / double(kColumns);
    const double tileH = drawing->height() / double(kRows);
    const QSize tileSize(std::max(1, int(tileW)), std::max(1, int(tileH)));
    QList<TileContainer::Tile> tiles;
    tiles.reserve(kColumns * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // Handed over, not copied again.
            QImage piece = full.copy(QRect(QPoint(int(tileW * col), int(tileH * row)), tileSize));
            tiles.append({QPoint(col * tileSize.width(), row * tileSize.height()), QPixmap::fromImage(std::move(piece))});
        }
    }
    return tiles;
}

} // namespace teesky
