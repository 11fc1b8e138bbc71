/*
 * Gives text fields their look and draws their text line by line. TextFormat sets font, colour and
 * alignment on a label; TextLabel splits its text in lines(), which the size hints, textRect and
 * paintText all use, so measuring and drawing agree. A haloed label keeps its drawing as an image
 * once the same state has been painted before. Whatever changes the drawing must either be part of
 * the compared state or call forget(), or an outdated image would be shown.
 */
#include "textformat.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStaticText>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace teesky {

QFont TextFormat::qfont() const
{
    QFont f(font);
    // Qt refuses pixel sizes of 0 and below, so the size is held at 1 or more.
    f.setPixelSize(std::max(1, size));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void TextFormat::apply(QLabel *field) const
{
    field->setTextFormat(Qt::PlainText); // texts from the service are never markup
    field->setFont(qfont());
    QPalette p = field->palette();
    // paintText takes the text colour from this palette role, so a colour set elsewhere would not
    // show.
    p.setColor(QPalette::WindowText, QColor(color));
    field->setPalette(p);
    field->setAlignment(align);
    field->setTextInteractionFlags(Qt::NoTextInteraction);
    field->setAttribute(Qt::WA_TranslucentBackground);
}

QLabel *textField(QWidget *parent, const TextFormat &format, const QString &text)
{
    auto *field = new TextLabel(text, parent);
    format.apply(field);
    // Set apart from apply(), which takes any QLabel and so cannot reach the line spacing.
    field->setLineSpacing(format.lineSpacing);
    return field;
}

TextLabel::TextLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void TextLabel::setLineSpacing(int px)
{
    m_lineSpacing = px;
    forget();
    // The spacing changes the height the label asks for, so layouts have to measure it again; a
    // halo or backing changes only the painting.
    updateGeometry();
    update();
}

void TextLabel::setBacking(const QColor &colour)
{
    m_backing = colour;
    // The backing is painted into the kept image and is not among the compared values, so the
    // image has to go.
    forget();
    update();
}

QRect TextLabel::textRect() const
{
    const QFontMetrics fm(font());
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Repeats the placing done in paintText; a change to one has to be made in the other, or the
    // rectangle no longer matches the drawn text.
    const QList<Line> all = lines(wordWrap() ? area.width() : 0);
    const int total = int(all.size()) * fm.height() + std::max(0, int(all.size()) - 1) * m_lineSpacing;
    int y = area.top();
    if (alignment() & Qt::AlignVCenter)
        y += (area.height() - total) / 2;
    else if (alignment() & Qt::AlignBottom)
        y += area.height() - total;
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    QRect out;
    for (const Line &line : all) {
        int x = area.left();
        if (horizontal & Qt::AlignHCenter)
            x += (area.width() - line.width) / 2;
        else if (horizontal & Qt::AlignRight)
            x += area.width() - line.width;
        // An empty line counts as one pixel wide and takes its full height.
        out |= QRect(x, y, std::max(1, line.width), fm.height());
        y += fm.height() + m_lineSpacing;
    }
    return out;
}

void TextLabel::setHalo(bool on)
{
    m_halo = on;
    forget();
    update();
}

void TextLabel::setMaxLines(int lines)
{
    m_maxLines = std::max(0, lines);
    forget();
    updateGeometry();
    update();
}

int TextLabel::extra() const
{
    return 2 * margin();
}

QStringList breakLines(const QString &paragraph, const QFont &font, int width)
{
    QStringList out;
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what decides how much text the line takes, so it has to come before
        // its start and length are read. The next createLine goes on from there.
        line.setLineWidth(width);
        out.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return out;
}

QList<TextLabel::Line> TextLabel::lines(int width) const
{
    const QFontMetrics fm(font());
    QList<Line> out;
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        // A width of 0 or less means no wrapping: each paragraph stays one line, however long.
        if (!wordWrap() || width <= 0) {
            out.append({paragraph, fm.horizontalAdvance(paragraph)});
            continue;
        }
        // Measured without the outer blanks that breakLines keeps, as paintText trims wrapped
        // lines too; otherwise a blank at the break would push a centred line aside.
        for (const QString &piece : breakLines(paragraph, font(), width))
            out.append({piece, fm.horizontalAdvance(piece.trimmed())});
        if (paragraph.isEmpty())
            out.append({QString(), 0});
    }
    // With a limit of 2 and a paragraph broken into 4 pieces, pieces 2 to 4 are joined, their own
    // blanks keeping the words apart, and cut to the width as the second line.
    if (m_maxLines > 0 && out.size() > m_maxLines) {
        // What does not fit is folded into the last line, cut with an ellipsis.
        QString rest;
        for (qsizetype i = m_maxLines - 1; i < out.size(); ++i)
            rest += out.at(i).text;
        out.resize(m_maxLines);
        const QString last = fm.elidedText(rest.trimmed(), Qt::ElideRight, width > 0 ? width : fm.horizontalAdvance(rest));
        out.last() = {last, fm.horizontalAdvance(last)};
    }
    return out;
}

int TextLabel::textHeight(int width) const
{
    const qsizetype n = lines(width).size();
    // Spacing counts between lines only: 3 lines of 20 with a spacing of -4 give 60 - 8 = 52.
    return int(n * QFontMetrics(font()).height() + std::max<qsizetype>(0, n - 1) * m_lineSpacing);
}

QSize TextLabel::sizeHint() const
{
    int widest = 0;
    // A wrapping label is measured at its present width. While that is no wider than the margins,
    // the unwrapped lines are measured instead.
    const QList<Line> all = lines(wordWrap() && width() > extra() ? width() - extra() : 0);
    for (const Line &line : all)
        widest = std::max(widest, line.width);
    const int lineCount = int(all.size());
    const int h = lineCount * QFontMetrics(font()).height() + std::max(0, lineCount - 1) * m_lineSpacing;
    return QSize(widest + extra() + 1, h + extra());
}

QSize TextLabel::minimumSizeHint() const
{
    return sizeHint();
}

int TextLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return sizeHint().height();
    // The width given includes the margins, so they come off before wrapping and are added back to
    // the height.
    return textHeight(width - extra()) + extra();
}

void TextLabel::changeEvent(QEvent *event)
{
    // None of these changes shows in the values paintEvent compares. The layout direction matters
    // because it can swap left and right alignment.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_halo) {
        paintText(p);
        return;
    }
    // Font and colour changes drop the image (changeEvent); the rest is
    // compared. Kept only from the second alike drawing on: most labels
    // are drawn once, and the image would only cost memory.
    const Drawn now{text(), size(), p.device()->devicePixelRatioF(), alignment(), wordWrap(), margin()};
    // The first painting of a state draws directly and notes it, the second fills the image, later
    // ones reuse it. forget() clears m_drawnOnce, so the flag is set after it.
    if (!(m_drawnFor == now) || !m_drawnOnce) {
        forget();
        m_drawnFor = now;
        m_drawnOnce = true;
        paintText(p);
        return;
    }
    if (m_drawn.isNull()) {
        // Sized in device pixels: a label of 100 by 30 at ratio 2 gets an image of 200 by 60.
        // Setting the ratio lets paintText go on using the label's coordinates.
        m_drawn = QImage(size() * now.ratio, QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(now.ratio);
        m_drawn.fill(Qt::transparent);
        // This painter ends with the block, before the image itself is drawn.
        QPainter cache(&m_drawn);
        paintText(cache);
    }
    p.drawImage(QPoint(0, 0), m_drawn);
}

void TextLabel::forget()
{
    m_drawn = QImage();
    m_drawnOnce = false;
}

void TextLabel::paintText(QPainter &p) const
{
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_backing.alpha() > 0) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_backing);
        const double radius = std::min(width(), height()) / 3.0;
        p.drawRoundedRect(QRectF(rect()), radius, radius);
        p.restore();
    }
    p.setFont(font());
    const QFontMetrics fm(font());
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QList<Line> all = lines(wordWrap() ? area.width() : 0);
    const int step = fm.height() + m_lineSpacing;
    const int total = int(all.size()) * fm.height() + std::max(0, int(all.size()) - 1) * m_lineSpacing;
    int y = area.top();
    if (alignment() & Qt::AlignVCenter)
        y += (area.height() - total) / 2;
    else if (alignment() & Qt::AlignBottom)
        y += area.height() - total;
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    // The halo: the text in a soft dark ring behind it, a pixel or two wide.
    const double r = std::max(1.0, fm.height() / 16.0);
    // Nearly transparent, as the eight copies overlap and add up. They stand 45 degrees apart at
    // distance r: 1 pixel for lines up to 16 high, 2 pixels for 32.
    const QColor shade(0, 0, 0, 70);
    for (const Line &line : all) {
        const QString shown = wordWrap() ? line.text.trimmed() : line.text;
        int x = area.left();
        if (horizontal & Qt::AlignHCenter)
            x += (area.width() - line.width) / 2;
        else if (horizontal & Qt::AlignRight)
            x += area.width() - line.width;
        // Laid out once, drawn nine times.
        QStaticText prepared(shown);
        prepared.setTextFormat(Qt::PlainText);
        // Prepared with the font the painter was given above, so that the layout can be reused for
        // every copy.
        prepared.prepare(QTransform(), font());
        const QPointF top(x, y);
        if (m_halo) {
            p.setPen(shade);
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265358979 / 4;
                p.drawStaticText(top + QPointF(std::cos(a) * r, std::sin(a) * r), prepared);
            }
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawStaticText(top, prepared);
        y += step;
    }
}

} // namespace teesky
