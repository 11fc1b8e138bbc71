#pragma once

#include <QAbstractButton>

namespace teesky {

// The header's controls, drawn in code at their natural size in art units
// and scaled as a whole. They carry no behaviour of their own.
class HeaderButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum Kind { SearchBack, Phone, Web, TempScale, FavoriteArea };
    static constexpr int kNatural = 48;

    HeaderButton(Kind kind, QWidget *parent);
    Kind kind() const { return m_kind; }

    // Places the drawing at art (in the parent's coordinates) and makes the
    // pressable area around it at least minSide square, kept inside bounds
    // where it fits. The drawing keeps its size.
    void placeArt(const QRect &art, int minSide, const QRect &bounds);
    // Where the drawing stands, in the parent's coordinates.
    QRect artGeometry() const { return m_art.translated(pos()); }
    // Moves the drawing and its press area together.
    void shift(int dx) { move(x() + dx, y()); }

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Kind m_kind;
    QRect m_art{0, 0, kNatural, kNatural};
};

// The filled star "starlight" that marks a favourite.
class StarArt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNatural = 40;
    explicit StarArt(QWidget *parent);

    static QPainterPath starPath(const QRectF &box);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace teesky
