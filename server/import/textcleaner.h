#pragma once

#include <QByteArrayView>
#include <QString>

namespace teesky::server {

// Turns a text from an import source into one the service can show: valid
// UTF-8 (bad sequences dropped), no markup, no control, format or bidi
// characters, blanks collapsed, at most `maxLength` characters.
class TextCleaner
{
public:
    enum Fix {
        NoFix = 0,
        RepairedUtf8 = 1,
        StrippedMarkup = 2,
        StrippedControls = 4,
        Cut = 8,
    };
    Q_DECLARE_FLAGS(Fixes, Fix)

    static QString cleanUtf8(QByteArrayView utf8, qsizetype maxLength, Fixes *fixes);
    static QString clean(const QString &text, qsizetype maxLength, Fixes *fixes);
    // Lower case, blanks collapsed: what makes two names "the same".
    static QString normalised(const QString &text);
    // "markup removed, invalid UTF-8 repaired" for a report line.
    static QString describe(Fixes fixes);
};

} // namespace teesky::server

Q_DECLARE_OPERATORS_FOR_FLAGS(teesky::server::TextCleaner::Fixes)
