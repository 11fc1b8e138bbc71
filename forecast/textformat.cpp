#include "textformat.h"

#include <QPalette>

namespace teesky {

QFont TextFormat::qfont() const
{
    QFont f(font);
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
    p.setColor(QPalette::WindowText, QColor(color));
    field->setPalette(p);
    field->setAlignment(align);
    field->setTextInteractionFlags(Qt::NoTextInteraction);
    field->setAttribute(Qt::WA_TranslucentBackground);
}

QLabel *textField(QWidget *parent, const TextFormat &format, const QString &text)
{
    auto *field = new QLabel(parent);
    format.apply(field);
    field->setText(text);
    return field;
}

} // namespace teesky
