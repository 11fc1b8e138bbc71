#pragma once

#include <QLabel>
#include <QRgb>
#include <QString>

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

    QFont qfont() const;
    // Applies the format; the field is not selectable.
    void apply(QLabel *field) const;
};

// A text field in the format, transparent to the background.
QLabel *textField(QWidget *parent, const TextFormat &format, const QString &text = QString());

} // namespace teesky
