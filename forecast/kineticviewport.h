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

    // The content is a row of count items itemWidth wide: the arrow keys
    // move among them (Home and End to the ends), scrolling the one they are
    // on into view. Items are itemHeight high (0: the viewport's height).
    void setItems(double itemWidth, int count, int itemHeight = 0);
    int itemCount() const { return m_itemCount; }
    int currentItem() const { return m_current; }
    void setCurrentItem(int item);
    // Where an item stands now, in the viewport's coordinates.
    QRect itemRect(int item) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void showCurrent();

    double m_itemWidth = 0;
    int m_itemCount = 0;
    int m_itemHeight = 0;
    int m_current = 0;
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
