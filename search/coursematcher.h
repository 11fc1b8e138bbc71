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
// text). The lower-cased fields are prepared once per dictionary and keys, so
// a search only scans.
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

    void setDictionary(const QList<CourseEntry> &dictionary);
    const QList<CourseEntry> &dictionary() const { return m_dictionary; }
    void setKeys(const MatchFields &keys);
    const MatchFields &keys() const { return m_keys; }
    // Prepares the lowered fields and their trigram index on the worker
    // thread, which this matcher owns and joins before any change and on
    // destruction; a search waits for it (and starts it if nobody did).
    void prepareInBackground();
    void waitUntilPrepared();

    // Ranked hits for a text, lower-cased here; an empty text finds nothing.
    QList<Hit> search(const QString &text);

    static std::optional<QString> field(const CourseEntry &entry, MatchField field);
    // Decimal-text order of two counts: 10 before 2.
    static bool countTextLess(int a, int b);

private:
    struct Prepared
    {
        // All lower-cased fields in one buffer, each followed by a separator
        // that typed text cannot hold, and where each field starts.
        QString haystack;
        std::vector<qsizetype> fieldStart; // one per (entry, key), entry-major
        // For every three code units: the fields that hold them, in order.
        std::vector<quint64> gramKeys;
        std::vector<qsizetype> gramOffsets;
        std::vector<int> postings;
        std::vector<quint8> postingCounts; // the gram's occurrences in that field
    };
    static void prepare(const QList<CourseEntry> &dictionary, const MatchFields &keys, Prepared *out);
    void invalidate();
    void scanAll(const QString &q, QList<Hit> &hits) const;
    void scanIndexed(const QString &q, QList<Hit> &hits) const;

    QList<CourseEntry> m_dictionary;
    MatchFields m_keys = {MatchField::Town, MatchField::None, MatchField::None};
    Prepared m_prepared;
    std::thread m_worker; // writes m_prepared only; joined before it is read
    bool m_dirty = true;
};

} // namespace teesky
