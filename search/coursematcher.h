#pragma once

#include "service/courserecords.h"

#include <QList>
#include <QString>
#include <QStringMatcher>

namespace teesky {

// The search behind the course matcher: every non-overlapping occurrence of
// the lower-cased text in three fields of every entry, merged per entry and
// ranked by how many more hits an entry had (the counts compared as decimal
// text). The lower-cased fields are prepared once per dictionary and keys, so
// a search only scans.
class CourseMatcher
{
public:
    struct Hit
    {
        qsizetype i = 0;         // position of the entry in the dictionary
        int numOccurrences = 0;  // hits beyond the first
    };

    void setDictionary(const QList<CourseEntry> &dictionary);
    const QList<CourseEntry> &dictionary() const { return m_dictionary; }
    void setKeys(const QString &searchKey, const QString &altSearchKey, const QString &altKeywords);

    // Ranked hits for a text, lower-cased here; an empty text finds nothing.
    QList<Hit> search(const QString &text) const;

    static std::optional<QString> field(const CourseEntry &entry, const QString &name);
    // Decimal-text order of two counts: 10 before 2.
    static bool countTextLess(int a, int b);

private:
    void prepare() const;

    QList<CourseEntry> m_dictionary;
    QString m_keys[3] = {QStringLiteral("town"), QString(), QString()};

    // All lower-cased fields in one buffer, each followed by a separator that
    // typed text cannot hold, and where each field starts.
    mutable QString m_haystack;
    mutable QList<qsizetype> m_fieldStart; // one per (entry, key), entry-major
    mutable bool m_prepared = false;
};

} // namespace teesky
