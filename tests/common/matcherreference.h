#pragma once

// The plain way to match: lower-case every field at each search and count
// non-overlapping occurrences. The matcher must give the same answer.
#include "search/coursematcher.h"

#include <algorithm>

namespace teesky::test {

inline QList<CourseMatcher::Hit> referenceSearch(const QList<CourseEntry> &d, const QString &text)
{
    QList<CourseMatcher::Hit> hits;
    const QString q = text.toLower();
    if (q.isEmpty())
        return hits;
    for (qsizetype i = 0; i < d.size(); ++i) {
        int count = 0;
        for (const auto *f : {&d[i].town, &d[i].coursename, &d[i].keywords}) {
            if (!*f)
                continue;
            const QString l = (*f)->toLower();
            for (qsizetype at = l.indexOf(q); at >= 0; at = l.indexOf(q, at + q.size()))
                ++count;
        }
        if (count > 0)
            hits.append({i, count - 1});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto &a, const auto &b) {
        return CourseMatcher::countTextLess(a.numOccurrences, b.numOccurrences);
    });
    return hits;
}

} // namespace teesky::test
