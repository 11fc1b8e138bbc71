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

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind m_kind;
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
