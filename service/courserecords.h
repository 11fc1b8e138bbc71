#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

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

// Which text of a course.
enum class CourseField : quint8 { Id, CourseName, Town, Keywords };

// The course list as it is kept for the whole run: every text of every
// course in one arena, Latin-1 where a text fits, else UTF-16, and a few
// integers per course. Copies share the arena (it never changes once made);
// entries are built on demand.
class CourseList
{
    struct Data;

public:
    CourseList() = default;
    // From entries already read (tests, the generic reader).
    CourseList(const QList<CourseEntry> &entries); // NOLINT: lists convert where entries were given

    qsizetype size() const;
    qsizetype count() const { return size(); }
    bool isEmpty() const { return size() == 0; }

    CourseEntry at(qsizetype i) const;
    CourseEntry operator[](qsizetype i) const { return at(i); }
    CourseEntry first() const { return at(0); }
    QList<CourseEntry> toList() const;

    // One text of a course, nullopt where the answer had none.
    std::optional<QString> text(qsizetype i, CourseField field) const;
    // The stored form of a text: Latin-1 bytes, or UTF-16 code units in
    // machine order (wide; not aligned). data is null where the answer had none.
    struct Stored
    {
        const char *data = nullptr;
        qsizetype bytes = 0;
        bool wide = false;
        bool present() const { return data != nullptr; }
    };
    Stored stored(qsizetype i, CourseField field) const;
    // Bytes held, for the benchmarks.
    qsizetype heldBytes() const;

    class const_iterator
    {
    public:
        using value_type = CourseEntry;
        using difference_type = qsizetype;
        const_iterator(const CourseList *list, qsizetype i) : m_list(list), m_i(i) {}
        CourseEntry operator*() const { return m_list->at(m_i); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_i == other.m_i; }
        bool operator!=(const const_iterator &other) const { return m_i != other.m_i; }

    private:
        const CourseList *m_list;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Collects a list course by course: each course's texts in the order
    // of CourseField, each at most once (a text left out is absent), then
    // endCourse().
    class Builder
    {
    public:
        explicit Builder(qsizetype expectedCourses = 0, qsizetype expectedBytes = 0);
        ~Builder();
        // Valid UTF-8; ascii tells that every byte is below 0x80.
        void addUtf8(CourseField field, std::string_view utf8, bool ascii);
        void add(CourseField field, const std::optional<QString> &text);
        void endCourse();
        CourseList finish();

    private:
        void putUtf16(QStringView text);
        char *grow(qsizetype bytes); // room for bytes more in the arena
        void start(CourseField field);
        std::shared_ptr<Data> m_data;
        qsizetype m_used = 0;
        int m_next = 0;
    };

private:
    std::shared_ptr<const Data> m_data;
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
    // Credits for the data behind the course and its forecast, one line
    // each ("Weather data: MET Norway"), as the service sets them; empty when
    // the answer has none.
    QStringList attribution;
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

// The course list, compact. The answer's bytes are read in place when the
// array has SIMDJSON_PADDING (64) bytes of spare capacity, else copied once.
Parsed<CourseList> parseCourseList(const QByteArray &answer);
// The same lists through the generic JSON document only (the fast reader's
// reference, for tests and fuzzing).
Parsed<QList<CourseEntry>> parseEntriesGeneric(const QByteArray &answer, const char *what, bool withKeywords);
Parsed<QList<CourseEntry>> parseNearbyCourses(const QByteArray &answer);
Parsed<CourseDetail> parseCourseDetail(const QByteArray &answer);
Parsed<CourseDetail> courseDetailFromArray(const QJsonArray &array);
Parsed<QList<UvEntry>> parseUvList(const QByteArray &answer);

} // namespace teesky
