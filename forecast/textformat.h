#pragma once

#include <QImage>
#include <QLabel>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace teesky {

struct ColorScheme;

// The look of a text field: size, colour, face and alignment.
struct TextFormat
{
    int size = 12;
    QRgb color = 0xFFFFFF;
    QString font;
    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop;
    double letterSpacing = -1;
    int lineSpacing = 0; // px added between lines (negative: closer)

    QFont qfont() const;
    // Applies the format; the field is not selectable.
    void apply(QLabel *field) const;
};

// A plain-text field that draws its own lines: with a line spacing (px
// added to the distance between lines, negative to bring them closer) and a
// soft dark halo, so that white text stays readable on white artwork.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TextLabel(const QString &text = QString(), QWidget *parent = nullptr);

    void setLineSpacing(int px);
    int lineSpacing() const { return m_lineSpacing; }
    void setHalo(bool on);
    // At most this many lines (0: no limit); the last one shown ends in "…".
    void setMaxLines(int lines);
    int maxLines() const { return m_maxLines; }
    bool halo() const { return m_halo; }
    // A rounded backing behind the whole field (transparent: none), for
    // texts that stand over bright artwork of any kind.
    void setBacking(const QColor &colour);
    QColor backing() const { return m_backing; }
    // Where the lines are drawn, in the field's coordinates; may reach past
    // the field when the text outgrows it.
    QRect textRect() const;

    // The height of the text's lines when laid out width pixels wide
    // (any width when not word-wrapping), without margins.
    int textHeight(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;

private:
    struct Line
    {
        QString text;
        int width;
    };
    QList<Line> lines(int width) const;
    int extra() const; // margins on one axis
    void paintText(QPainter &p) const;

    // The haloed text as last drawn: nine draws of every line, and the
    // strip is rendered again at each unit switch.
    struct Drawn
    {
        QString text;
        QSize size;
        double ratio = 0;
        Qt::Alignment align;
        bool wrap = false;
        int margin = 0;
        bool operator==(const Drawn &) const = default;
    };
    void forget();
    QImage m_drawn;
    Drawn m_drawnFor;
    bool m_drawnOnce = false;

    int m_lineSpacing = 0;
    bool m_halo = true;
    QColor m_backing = Qt::transparent;
    int m_maxLines = 0;
};

// A text field in the format, transparent to the background.
QLabel *textField(QWidget *parent, const TextFormat &format, const QString &text = QString());
// One paragraph in lines of at most width pixels: broken at blanks where a
// line would pass it, and inside a word only when one word alone is wider.
// The pieces keep their blanks.
QStringList breakLines(const QString &paragraph, const QFont &font, int width);

} // namespace teesky
