#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

namespace teesky {

// How numbers, days and times read on screen and in spoken texts, in the
// language of the default QLocale (which the app's language choice sets).
// In English (or C) every text is the app's English form, unchanged:
// "12.3", "81.3%", "Saturday 26-12", "09:00". Elsewhere the locale's decimal
// sign, day names and clock separator; day and month in the form chosen per
// language below. Figures are never grouped and keep the ASCII "-".
namespace DisplayLocale {

// True when the locale keeps the English forms (English or C).
bool english(const QLocale &locale = QLocale());

// The shortest decimal text (numberText) with the locale's decimal sign:
// "12.3" / "12,3", "-0,5", "4".
QString number(double x);
// A number as a document gives it ("81.3") in the locale's form; a text that
// is not a number, and any text in English, as it is.
QString numberInText(const QString &documentText);
// A number shown in this locale back as a number (both decimal signs read);
// NaN for anything else.
double shownToNumber(QStringView shown);
// A percentage of an already shown number: "81.3%", "81,3 %" (no-break space).
QString percent(const QString &shownNumber);

enum class DayCase {
    Heading, // the first letter capital: a panel's heading, a label
    InText,  // as the language writes it inside a sentence
};
// "Saturday", "Samstag", "Samedi" / "samedi".
QString dayName(QDate date, DayCase dayCase = DayCase::Heading);
// "Sat", "Sa", "Sam.": the strip's short labels.
QString shortDayName(QDate date, DayCase dayCase = DayCase::Heading);
// "26-12", "26.12.", "26/12".
QString dayMonth(QDate date);
// The day's full name and its date: "Saturday 26-12", "Samstag 26.12.".
QString dayHeading(QDate date, DayCase dayCase = DayCase::Heading);
// A 24-hour clock reading, "09:05" (Danish "09.05").
QString time(QTime t);
// A whole hour on that clock: "09:00".
QString hour(QTime t);

} // namespace DisplayLocale
} // namespace teesky
