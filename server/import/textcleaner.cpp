/*
 * Cleans texts in a fixed order: decode, drop control characters, remove markup, collapse blanks,
 * cut. Blanks are collapsed late because earlier steps put spaces in, and the cut comes last so
 * that it measures the final text. Each step that changes something adds its flag to the caller's
 * `fixes`, which is not reset here; describe() turns the flags into words.
 */
#include "textcleaner.h"

#include <QStringDecoder>
#include <QStringList>

namespace teesky::server {

namespace {

bool isStripped(char32_t c)
{
    // Bidi embeddings, overrides and isolates, marks, zero-width characters
    // and every other control or format character.
    const auto category = QChar::category(c);
    // U+FFFD is named on its own because its category is that of a symbol, not one of those
    // listed.
    return category == QChar::Other_Control || category == QChar::Other_Format
        || category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned
        || category == QChar::Other_PrivateUse || c == 0xFFFD;
}

// Drops "<…>" tags (up to a bounded length, so a lone "<" in a text does not
// eat the rest of it) and the angle brackets left over.
QString stripMarkup(const QString &text, bool *changed)
{
    constexpr qsizetype maxTagLength = 256;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'<') {
            const qsizetype end = text.indexOf(u'>', i + 1);
            // indexOf() gives -1 when no ">" follows, which also fails this test. In "a < b" just
            // the bracket is dropped.
            if (end > i && end - i <= maxTagLength) {
                i = end;
                // The space keeps words apart: "Golf<br>Club" becomes "Golf Club", not "GolfClub".
                out += u' ';
            }
            *changed = true;
            continue;
        }
        if (c == u'>') {
            *changed = true;
            continue;
        }
        out += c;
    }
    // Entities that markup leaves behind; "&lt;" and the like stay dropped.
    if (out.contains(u'&')) {
        // The order counts, as "&amp;" is replaced first: "&amp;quot;" turns into "&quot;" and
        // then into a quotation mark, and "&amp;lt;" turns into "&lt;" and is dropped.
        static const std::pair<QStringView, QStringView> entities[] = {
            {u"&amp;", u"&"}, {u"&quot;", u"\""}, {u"&#39;", u"'"}, {u"&apos;", u"'"}, {u"&nbsp;", u" "},
            {u"&lt;", u""}, {u"&gt;", u""}};
        for (const auto &[entity, text] : entities) {
            if (out.contains(entity)) {
                out.replace(entity.toString(), text.toString());
                *changed = true;
            }
        }
    }
    return out;
}

} // namespace

QString TextCleaner::cleanUtf8(QByteArrayView utf8, qsizetype maxLength, Fixes *fixes)
{
    // Stateless, so a sequence broken off at the end of the text is an error at once and not kept
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        // The decoder puts U+FFFD in place of bad bytes. Removing it here keeps clean() from
        // reporting the same damage as stripped controls.
        text.remove(QChar(0xFFFD));
        *fixes |= RepairedUtf8;
    }
    return clean(text, maxLength, fixes);
}

QString TextCleaner::clean(const QString &input, qsizetype maxLength, Fixes *fixes)
{
    QString text;
    text.reserve(input.size());
    bool controls = false;
    // Whole code points, because isStripped() would reject the two surrogate halves of a character
    // beyond U+FFFF.
    const QList<uint> codes = input.toUcs4();
    for (const uint c : codes) {
        // Tabs and line ends are control characters too; as spaces they keep "a" and "b" on two
        // lines from becoming "ab", and they are not reported as a fix.
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029) {
            text += u' ';
            continue;
        }
        if (isStripped(c)) {
            controls = true;
            continue;
        }
        text += QStringView(QChar::fromUcs4(c));
    }
    if (controls)
        *fixes |= StrippedControls;
    bool markup = false;
    text = stripMarkup(text, &markup);
    if (markup)
        *fixes |= StrippedMarkup;
    text = text.simplified();
    if (text.size() > maxLength) {
        qsizetype cut = maxLength;
        // Lengths are in UTF-16 units. If the limit falls between the halves of a surrogate pair,
        // the cut moves back by one, so no half character is left.
        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
        // The cut can fall right after a blank.
        text = text.trimmed();
        *fixes |= Cut;
    }
    return text;
}

QString TextCleaner::normalised(const QString &text)
{
    return text.toCaseFolded().simplified();
}

QString TextCleaner::describe(Fixes fixes)
{
    // The order of the parts is fixed here, and no flags give an empty text.
    QStringList parts;
    if (fixes & RepairedUtf8)
        parts << QStringLiteral("invalid UTF-8 repaired");
    if (fixes & StrippedMarkup)
        parts << QStringLiteral("markup removed");
    if (fixes & StrippedControls)
        parts << QStringLiteral("control or bidi characters removed");
    if (fixes & Cut)
        parts << QStringLiteral("cut to length");
    return parts.join(QStringLiteral(", "));
}

} // namespace teesky::server
