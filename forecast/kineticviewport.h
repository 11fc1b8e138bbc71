#pragma once

#include <QImage>
#include <QScrollArea>

namespace teesky {

// A clipped rectangle through which a wider content is dragged sideways
// with momentum.
class KineticViewport : public QScrollArea
{
    Q_OBJECT
public:
    explicit KineticViewport(QWidget *parent = nullptr);

    // Replaces (and drops) the previous content.
    void setContent(QWidget *content);
    QWidget *content() const { return widget(); }
    // Back to the start, with the content measured again.
    void refresh();
    int scrollPosition() const;
};

// The rendered strip: bitmap tiles, each at its place in the grid.
class TileContainer : public QWidget
{
    Q_OBJECT
public:
    struct Tile
    {
        QPoint at;
        QImage image; // may be a window on a bitmap the tiles share
    };
    explicit TileContainer(QList<Tile> tiles, QWidget *parent = nullptr);
    const QList<Tile> &tiles() const { return m_tiles; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Tile> m_tiles;
};

} // namespace teesky
