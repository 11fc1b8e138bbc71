#include "displaylocale.h"

#include "numbers.h"

#include <cmath>

namespace teesky::DisplayLocale {

namespace {

// Day and month as the shipped languages write them in short: German,
// Norwegian and Danish "26.12.", French, Spanish and Swedish "26/12".
// QLocale's short date formats carry the year (and Swedish puts the month
// first), so they are not cut down here.
QString dayMonthPattern(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::German:
    case QLocale::NorwegianBokmal:
    case QLocale::Danish: return QStringLiteral("%1.%2.");
    case QLocale::French:
    case QLocale::Spanish:
    case QLocale::Swedish: return QStringLiteral("%1/%2");
    default: return QStringLiteral("%1-%2");
    }
}

QString capitalised(QString text, const QLocale &locale)
{
    if (!text.isEmpty())
        text.replace(0, 1, locale.toUpper(text.left(1)));
    return text;
}

QString cased(const QString &name, DayCase dayCase, const QLocale &locale)
{
    return dayCase == DayCase::Heading ? capitalised(name, locale) : name;
}

const QStringList &englishDayNames()
{
    static const QStringList names = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                      QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                      QStringLiteral("Friday"),   QStringLiteral("Saturday")};
    return names;
}

} // namespace

bool english(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

QString number(double x)
{
    QString text = numberText(x);
    const QLocale locale;
    if (english(locale) || !std::isfinite(x))
        return text;
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QString numberInText(const QString &documentText)
{
    if (english())
        return documentText;
    const double value = textToNumber(documentText);
    return std::isfinite(value) ? number(value) : documentText;
}

double shownToNumber(QStringView shown)
{
    const QString decimal = QLocale().decimalPoint();
    QString text = shown.toString();
    if (decimal != QLatin1String("."))
        text.replace(decimal, QLatin1String("."));
    return textToNumber(text);
}

QString percent(const QString &shownNumber)
{
    // CLDR puts a space before the sign in every shipped language but
    // English; a no-break one keeps "81,3 %" on one line.
    if (english())
        return shownNumber + QLatin1Char('%');
    return shownNumber + QStringLiteral("\u00A0%");
}

QString dayName(QDate date, DayCase dayCase)
{
    if (!date.isValid())
        return {};
    const QLocale locale;
    if (english(locale))
        return englishDayNames().at(date.dayOfWeek() % 7);
    return cased(locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat), dayCase, locale);
}

QString shortDayName(QDate date, DayCase dayCase)
{
    if (!date.isValid())
        return {};
    const QLocale locale;
    if (english(locale))
        return englishDayNames().at(date.dayOfWeek() % 7).left(3);
    return cased(locale.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat), dayCase, locale);
}

QString dayMonth(QDate date)
{
    if (!date.isValid())
        return {};
    return dayMonthPattern(QLocale()).arg(date.day()).arg(date.month());
}

QString dayHeading(QDate date, DayCase dayCase)
{
    return date.isValid() ? dayName(date, dayCase) + QLatin1Char(' ') + dayMonth(date) : QString();
}

QString time(QTime t)
{
    if (!t.isValid())
        return {};
    const QLocale locale;
    // The separator the locale's own short time puts after the hour ("." in
    // Danish); always 24 hours and two digits, as the strip's hours are.
    QString separator = QStringLiteral(":");
    if (!english(locale)) {
        const QString format = locale.timeFormat(QLocale::ShortFormat);
        const qsizetype h = format.lastIndexOf(QLatin1Char('H'), format.indexOf(QLatin1Char('m')));
        const qsizetype m = format.indexOf(QLatin1Char('m'));
        if (h >= 0 && m > h + 1)
            separator = format.mid(h + 1, m - h - 1);
    }
    return t.toString(QStringLiteral("HH")) + separator + t.toString(QStringLiteral("mm"));
}

QString hour(QTime t)
{
    return t.isValid() ? time(QTime(t.hour(), 0)) : QString();
}

} // namespace teesky::DisplayLocale
