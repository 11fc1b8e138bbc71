#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace teesky {

// The result of parsing one answer: the value, or a reason why there is none.
// An answer that does not parse is an error, never an empty list.
template <typename T>
struct Parsed
{
    T value{};
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Texts from the service that are only shown (names, towns, addresses) are
// cut to this many characters where the records are read: more than any
// screen shows, few enough that laying them out stays quick. Texts that go
// back out (IDs, positions, phone, homepage, the analytics label) stay whole.
constexpr qsizetype kShownTextLimit = 200;
// The text cut to kShownTextLimit, ending in "..." when cut; never splits a
// surrogate pair.
QString shownText(const QString &text);

// A course as the course list and the nearby list give it. A text field that
// the answer lacks or holds as something other than text stays nullopt: the
// matcher cannot find the course through it, and a label shows it as empty.
struct CourseEntry
{
    QString id; // number or text in the answer, kept as text
    std::optional<QString> coursename; // cut to kShownTextLimit
    std::optional<QString> town;       // cut to kShownTextLimit
    std::optional<QString> keywords;   // whole: matched, never shown

    // "<coursename>, <town>"
    QString label() const;
};

// Element 0 of a course detail answer, read out. The parsed array itself is
// kept too: it is what the forecast screen and a stored favourite receive.
struct CourseDetail
{
    QJsonArray array;
    QString id;
    // Shown texts, cut to kShownTextLimit.
    QString coursename;
    QString town;
    QString country;
    std::optional<QString> address; // null in the answer means no address line
    // "<coursename> @ <town>, <country>" from the whole texts, for analytics.
    QString loadEventLabel;
    QString phone;
    QString homepage;
    QString lat; // as they stand in the answer, for the forecast requests
    QString lon;
    // The course's clock, an IANA name ("Europe/Amsterdam"); absent when the
    // answer has none or holds something other than text there.
    std::optional<QString> timezone;
};

// One day of the UV list: the value as the service wrote it and as a number
// (NaN when it holds no number).
struct UvEntry
{
    QString text;
    double value = 0;
};

// An answer of three characters or fewer (such as "[]") means no course.
constexpr qsizetype kShortestCourseAnswer = 4;

// The text form of an ID or a coordinate: a number in its shortest decimal
// form (never an exponent), a text as it stands, anything else the null string.
QString jsonScalarText(const QJsonValue &value);
// IDs are equal when their texts are (the number 12 and the text "12").
bool sameCourseId(const QJsonValue &a, const QJsonValue &b);

Parsed<QList<CourseEntry>> parseCourseList(const QByteArray &answer);
// The same lists through the generic JSON document only (the fast reader's
// reference, for tests and fuzzing).
Parsed<QList<CourseEntry>> parseEntriesGeneric(const QByteArray &answer, const char *what, bool withKeywords);
Parsed<QList<CourseEntry>> parseNearbyCourses(const QByteArray &answer);
Parsed<CourseDetail> parseCourseDetail(const QByteArray &answer);
Parsed<CourseDetail> courseDetailFromArray(const QJsonArray &array);
Parsed<QList<UvEntry>> parseUvList(const QByteArray &answer);

} // namespace teesky
