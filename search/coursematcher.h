#pragma once

#include "service/courserecords.h"

#include <QList>
#include <QString>
#include <QStringMatcher>

#include <array>
#include <optional>
#include <thread>
#include <vector>

namespace teesky {

// A course record's searchable fields; None searches nothing.
enum class MatchField { None, Town, CourseName, Keywords };
// The fields searched, in order: the search key, the alternative search key
// and the alternative keywords.
using MatchFields = std::array<MatchField, 3>;
// The field's name in the course list ("town", "coursename", "keywords");
// empty for None.
QString matchFieldName(MatchField field);

// The search behind the course matcher: every non-overlapping occurrence of
// the lower-cased text in three fields of every entry, merged per entry and
// ranked by how many more hits an entry had (the counts compared as decimal
// text). A trigram index is prepared once per dictionary and keys, so a
// search only scans the fields that can hold the text. Latin-1 fields are
// lowered letter by letter from the dictionary's own arena; only the others
// keep a lowered copy.
class CourseMatcher
{
public:
    CourseMatcher() = default;
    ~CourseMatcher();
    CourseMatcher(const CourseMatcher &) = delete;
    CourseMatcher &operator=(const CourseMatcher &) = delete;

    struct Hit
    {
        qsizetype i = 0;         // position of the entry in the dictionary
        int numOccurrences = 0;  // hits beyond the first
    };

    void setDictionary(const CourseList &dictionary);
    const CourseList &dictionary() const { return m_dictionary; }
    void setKeys(const MatchFields &keys);
    const MatchFields &keys() const { return m_keys; }
    // Prepares the trigram index on the worker thread, which this matcher
    // owns and joins before any change and on destruction; a search waits
    // for it (and starts it if nobody did).
    void prepareInBackground();
    void waitUntilPrepared();

    // Ranked hits for a text, lower-cased here; an empty text finds nothing.
    QList<Hit> search(const QString &text);

    static std::optional<QString> field(const CourseEntry &entry, MatchField field);
    static std::optional<QString> field(const CourseList &list, qsizetype i, MatchField field);
    // Decimal-text order of two counts: 10 before 2.
    static bool countTextLess(int a, int b);
    // Bytes the prepared index holds, for the benchmarks.
    qsizetype preparedBytes();

    // A field's lowered text: Latin-1 bytes lowered through a table, or
    // lowered UTF-16.
    struct Lowered
    {
        const uchar *latin1 = nullptr;
        const char16_t *utf16 = nullptr;
        qsizetype size = 0;
    };

private:
    struct Prepared
    {
        // The lowered texts of the fields that are not plain Latin-1, by
        // field number (entry × 3 + key), ascending.
        QString folded;
        std::vector<quint32> foldedFields;
        std::vector<quint32> foldedStarts; // one more than foldedFields
        // For every three lowered code units: the fields that hold them, in
        // order, as variable-length deltas of field numbers.
        std::vector<quint64> gramKeys;
        std::vector<quint32> gramOffsets; // into postings, one more than gramKeys
        std::vector<quint32> gramFields;  // how many fields hold each gram
        std::vector<quint8> postings;
    };
    static void prepare(const CourseList &dictionary, const MatchFields &keys, Prepared *out);
    static Lowered lowered(const CourseList &dictionary, const MatchFields &keys, const Prepared &p, size_t field);
    void invalidate();
    void scanAll(const QString &q, QList<Hit> &hits) const;
    void scanIndexed(const QString &q, QList<Hit> &hits) const;

    CourseList m_dictionary;
    MatchFields m_keys = {MatchField::Town, MatchField::None, MatchField::None};
    Prepared m_prepared;
    std::thread m_worker; // writes m_prepared only; joined before it is read
    bool m_dirty = true;
};

} // namespace teesky
