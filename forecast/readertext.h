#pragma once

// Reading the texts of a forecast document: time stamps, digits and amounts,
// straight from the parser's bytes or from a QString.
#include "app/core/numbers.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

namespace teesky::readertext {

template <typename Ch>
bool digit(Ch c)
{
    return c >= Ch('0') && c <= Ch('9');
}

// The digits of the first "YYYY-MM-DDTHH:MM:SSZ" in s: year, month, day,
// hour, minute. Seconds are matched and ignored.
template <typename Ch>
std::optional<std::array<int, 5>> findStamp(const Ch *s, qsizetype n)
{
    static constexpr char shape[] = "dddd-dd-ddTdd:dd:ddZ";
    constexpr qsizetype len = sizeof(shape) - 1;
    // Nearly every stamp is the whole text: that case first, in one go.
    if (n >= len && digit(s[0]) && digit(s[1]) && digit(s[2]) && digit(s[3]) && s[4] == Ch('-') && digit(s[5])
        && digit(s[6]) && s[7] == Ch('-') && digit(s[8]) && digit(s[9]) && s[10] == Ch('T') && digit(s[11])
        && digit(s[12]) && s[13] == Ch(':') && digit(s[14]) && digit(s[15]) && s[16] == Ch(':') && digit(s[17])
        && digit(s[18]) && s[19] == Ch('Z')) {
        auto two = [s](int at) { return int(s[at] - Ch('0')) * 10 + int(s[at + 1] - Ch('0')); };
        return std::array<int, 5>{two(0) * 100 + two(2), two(5), two(8), two(11), two(14)};
    }
    for (qsizetype i = 0; i + len <= n; ++i) {
        bool ok = true;
        for (qsizetype k = 0; k < len && ok; ++k)
            ok = shape[k] == 'd' ? digit(s[i + k]) : s[i + k] == Ch(shape[k]);
        if (!ok)
            continue;
        auto num = [&](qsizetype at, int width) {
            int v = 0;
            for (int k = 0; k < width; ++k)
                v = v * 10 + int(s[i + at + k] - Ch('0'));
            return v;
        };
        return std::array<int, 5>{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2)};
    }
    return std::nullopt;
}

// What is wrong with a stamp that fits the pattern but is no clock reading,
// or an empty text when it is one. 24:00 is the end of a day, so it passes.
inline QString impossibleStamp(const std::array<int, 5> &f)
{
    if (f[1] < 1 || f[1] > 12)
        return QStringLiteral("there is no month %1").arg(f[1]);
    if (!QDate::isValid(f[0], f[1], f[2]))
        return QStringLiteral("month %1 of %2 has no day %3").arg(f[1]).arg(f[0]).arg(f[2]);
    if (f[3] == 24 && f[4] == 0)
        return {};
    if (f[3] > 23)
        return QStringLiteral("there is no hour %1").arg(f[3]);
    if (f[4] > 59)
        return QStringLiteral("there is no minute %1").arg(f[4]);
    return {};
}

inline QDateTime localClock(const std::array<int, 5> &f)
{
    if (!impossibleStamp(f).isEmpty())
        return {};
    QDate date(f[0], f[1], f[2]);
    QTime time(f[3], f[4]);
    if (f[3] == 24) { // the end of a day is the start of the next
        date = date.addDays(1);
        time = QTime(0, 0);
    }
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid()) {
        // A reading in the hour that a daylight-saving change skips is taken
        // as the same reading an hour later, as the clock showed it.
        const QDateTime naive(date, time, Qt::UTC);
        const QDateTime later = naive.addSecs(3600);
        local = QDateTime(later.date(), later.time(), Qt::LocalTime);
    }
    return local;
}

inline bool hasDigitC(const char *s)
{
    for (; *s; ++s) {
        if (digit(*s))
            return true;
    }
    return false;
}

// "[0-9]+.[0-9]" found anywhere: a digit, any one character but a line
// break, a digit. Characters are code points, so "." spans a whole UTF-8
// sequence or surrogate pair. Line breaks as in script patterns: LF, CR,
// U+2028 and U+2029.
inline bool lineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

template <typename Next>
bool amountIn(Next &&next)
{
    // The last two characters: whether the one before is a digit, and the
    // latest one.
    bool digitBefore = false;
    std::optional<char32_t> last;
    while (const auto c = next()) {
        if (digitBefore && digit(*c))
            return true;
        digitBefore = last && digit(*last) && !lineBreak(*c);
        last = c;
    }
    return false;
}

inline bool isAmountC(const char *s)
{
    // One character per UTF-8 sequence; a stray byte counts as one.
    auto next = [&s]() -> std::optional<char32_t> {
        const auto lead = static_cast<unsigned char>(*s);
        if (!lead)
            return std::nullopt;
        ++s;
        if (lead < 0x80)
            return char32_t(lead);
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = lead & (0x3F >> more);
        for (int k = 0; k < more && (static_cast<unsigned char>(*s) & 0xC0) == 0x80; ++k)
            c = (c << 6) | (static_cast<unsigned char>(*s++) & 0x3F);
        return c;
    };
    return amountIn(next);
}

// Numbers read straight from the attribute bytes; a text that is not a plain
// number takes the general path.
inline double attributeNumber(const char *text)
{
    const char *begin = text;
    while (*begin == ' ')
        ++begin;
    const char *end = begin + std::strlen(begin);
    while (end > begin && end[-1] == ' ')
        --end;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc() && ptr == end)
        return value;
    return textToNumber(QString::fromUtf8(text));
}

// The number a value text stands for where bounds are checked: an infinity
// for every spelling of a number that is none ("inf", "nan", "1e999"), NaN
// for a text that is no number at all, else attributeNumber's.
inline double boundedNumber(const char *text)
{
    const char *begin = text;
    while (*begin == ' ')
        ++begin;
    const char *end = begin + std::strlen(begin);
    while (end > begin && end[-1] == ' ')
        --end;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr == end && ec == std::errc::result_out_of_range) {
        // Too large (or too small) for a double: the exponent's sign tells.
        const char *e = begin;
        while (e < end && *e != 'e' && *e != 'E')
            ++e;
        return e + 1 < end && e[1] == '-' ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (ptr == end && ec == std::errc())
        return value == value ? value : std::numeric_limits<double>::infinity();
    const double general = attributeNumber(text);
    const QString lower = QString::fromUtf8(text).trimmed().toLower();
    if (general != general && (lower.contains(QLatin1String("nan")) || lower.contains(QLatin1String("inf"))))
        return std::numeric_limits<double>::infinity();
    return general;
}

} // namespace teesky::readertext
