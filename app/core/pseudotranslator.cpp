/*
 * Lengthens and accents a source text without touching the parts that Qt or a label interprets.
 * split() cuts the text into kept and shown pieces, and pseudo() first measures them all, then
 * shares the extra length out over the shown vowels in a second pass. translate() ignores context
 * and plural number, so equal sources give equal results.
 */
#include "pseudotranslator.h"

#include <algorithm>
#include <cmath>

namespace teesky {

namespace {

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouycnszAEIOUYCNSZ");
    // Pairs with the string above by position, so both must keep the same length and order.
    static const QString marked = QStringLiteral("âéîôûýçñšžÂÉÎÔÛÝÇÑŠŽ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiouyAEIOUY").contains(c);
}

// One piece of the source: kept as it is (a tag, a placeholder, a
// shortcut's letter) or shown, and then accented and lengthened.
struct Piece
{
    QString text;
    bool kept;
};

QList<Piece> split(const QString &s)
{
    // Decided once for the whole text: with a "<" anywhere, "&" may start an entity; without one
    // it marks a shortcut.
    const bool html = s.contains(QLatin1Char('<'));
    QList<Piece> out;
    const auto shown = [&out](QChar c) {
        if (out.isEmpty() || out.last().kept)
            out.append({QString(), false});
        out.last().text += c;
    };
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        qsizetype end = i;
        if (c == QLatin1Char('<') && html) {
            end = s.indexOf(QLatin1Char('>'), i);
            // A tag that is never closed keeps the rest of the text as it is.
            end = end < 0 ? s.size() : end + 1;
        } else if (c == QLatin1Char('&') && html) {
            const qsizetype semi = s.indexOf(QLatin1Char(';'), i);
            // An entity's ";" must come within nine characters, as in "&nbsp;"; otherwise the "&"
            // is kept alone.
            end = semi > i && semi - i < 10 ? semi + 1 : i + 1;
        } else if (c == QLatin1Char('&')) {
            end = std::min(s.size(), i + 2); // "&&" or the shortcut's letter
        } else if (c == QLatin1Char('%')) {
            qsizetype j = i + 1;
            if (j < s.size() && s.at(j) == QLatin1Char('L'))
                ++j;
            if (j < s.size() && (s.at(j).isDigit() || s.at(j) == QLatin1Char('n')))
                end = j + 1;
        }
        if (end > i) {
            out.append({s.mid(i, end - i), true});
            i = end;
        } else {
            shown(c);
            ++i;
        }
    }
    return out;
}

} // namespace

QString PseudoTranslator::pseudo(const QString &source)
{
    if (source.isEmpty())
        return source;
    QList<Piece> pieces = split(source);
    qsizetype length = 0;
    qsizetype vowels = 0;
    for (const Piece &p : std::as_const(pieces)) {
        // Only what the user sees counts: 1 for a shortcut's letter or "&&", 0 for tags, entities
        // and placeholders.
        length += p.kept ? (p.text.startsWith(QLatin1Char('&')) && !p.text.endsWith(QLatin1Char(';')) ? 1 : 0)
                         : p.text.size();
        if (!p.kept)
            vowels += std::count_if(p.text.cbegin(), p.text.cend(), isVowel);
    }
    // "&Open %1" splits into "&O", "pen " and "%1": length 1 + 4 + 0 = 5, so 2 extra. The one
    // shown vowel takes both, giving "[&Opéééñ %1]".
    qsizetype extra = qsizetype(std::ceil(length * 0.4));
    // Spread over the vowels: each one repeated as often as its share.
    const qsizetype each = vowels > 0 ? extra / vowels : 0;
    qsizetype more = vowels > 0 ? extra % vowels : 0;
    QString out = QStringLiteral("[");
    for (const Piece &p : std::as_const(pieces)) {
        if (p.kept) {
            out += p.text;
            continue;
        }
        for (const QChar c : p.text) {
            const QChar a = accented(c);
            out += a;
            // Tests the source letter, since isVowel() doesn't know the accented ones.
            if (!isVowel(c))
                continue;
            // The first vowels take the remainder: 3 extra over 2 vowels repeat the first twice
            // and the second once.
            const qsizetype times = each + (more > 0 ? 1 : 0);
            more = std::max<qsizetype>(0, more - 1);
            out += QString(times, a);
            extra -= times;
        }
    }
    if (extra > 0) // no vowels to repeat: filler at the end
        out += QString(extra, QChar(0x00E2));
    out += QLatin1Char(']');
    return out;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // Plural forms: the source's own, with %n left for Qt to fill in.
    return pseudo(QString::fromUtf8(sourceText));
}

} // namespace teesky
