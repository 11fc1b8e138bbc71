/*
 * Makes texts fit to show or to speak by filtering them one UTF-16 unit at a time. row builds on
 * field, and field on clean, whose balanced isolates ensure that the closing mark field adds ends
 * field's own isolate; spoken takes such marks out again.
 */
#include "displaytext.h"

namespace teesky::DisplayText {

namespace {
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

bool isIsolateInitiator(char16_t c)
{
    return c == 0x2066 || c == 0x2067 || c == kFirstStrongIsolate;
}

// clean asks this before isControl, which also covers the tab and the line feed and would drop
// them, joining two words into one.
bool breaksOrTabs(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
} // namespace

QString clean(const QString &text)
{
    QString out;
    out.reserve(text.size());
    int open = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A valid pair is copied whole and i moves past its second half; a half on its own falls
        // to the next branch.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(text.at(i));
            out.append(text.at(++i));
        } else if (QChar::isSurrogate(c)) {
            out.append(QChar(QChar::ReplacementCharacter));
        } else if (breaksOrTabs(c)) {
            out.append(u' ');
        } else if (isControl(c)) {
            continue;
        } else if (isIsolateInitiator(c)) {
            ++open;
            out.append(QChar(c));
        } else if (c == kPopIsolate) {
            if (open == 0)
                continue; // would close an isolate around the text
            --open;
            out.append(QChar(c));
        } else {
            out.append(QChar(c));
        }
    }
    // With two isolates still open, two closing marks are added; with none, the string is empty.
    out.append(QString(open, QChar(kPopIsolate)));
    return out;
}

QString field(const QString &text)
{
    return QChar(kFirstStrongIsolate) + clean(text) + QChar(kPopIsolate);
}

QString row(const QString &name, const QString &town)
{
    return field(name) + QLatin1String(", ") + field(town);
}

QString spoken(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool mark = u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (!mark)
            out.append(c);
    }
    return out;
}

} // namespace teesky::DisplayText
