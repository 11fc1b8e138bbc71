#include "coursematcher.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace teesky {

namespace {
// A noncharacter: never part of typed text or of course data, so no
// occurrence can reach across two fields.
constexpr char16_t kSeparator = u'\uFFFF';
}

std::optional<QString> CourseMatcher::field(const CourseEntry &entry, const QString &name)
{
    if (name == QLatin1String("town"))
        return entry.town;
    if (name == QLatin1String("coursename"))
        return entry.coursename;
    if (name == QLatin1String("keywords"))
        return entry.keywords;
    return std::nullopt;
}

bool CourseMatcher::countTextLess(int a, int b)
{
    char x[16], y[16];
    const auto ex = std::to_chars(x, x + sizeof x, a).ptr;
    const auto ey = std::to_chars(y, y + sizeof y, b).ptr;
    return std::lexicographical_compare(x, ex, y, ey);
}

void CourseMatcher::setDictionary(const QList<CourseEntry> &dictionary)
{
    m_dictionary = dictionary;
    m_prepared = false;
}

void CourseMatcher::setKeys(const QString &searchKey, const QString &altSearchKey, const QString &altKeywords)
{
    if (m_keys[0] == searchKey && m_keys[1] == altSearchKey && m_keys[2] == altKeywords)
        return;
    m_keys[0] = searchKey;
    m_keys[1] = altSearchKey;
    m_keys[2] = altKeywords;
    m_prepared = false;
}

void CourseMatcher::prepare() const
{
    m_haystack.clear();
    m_fieldStart.clear();
    m_fieldStart.reserve(m_dictionary.size() * 3 + 1);
    qsizetype total = 0;
    for (const CourseEntry &e : m_dictionary)
        total += e.town.value_or(QString()).size() + e.coursename.value_or(QString()).size()
                 + e.keywords.value_or(QString()).size() + 3;
    m_haystack.reserve(total + 16);
    for (const CourseEntry &entry : m_dictionary) {
        for (const QString &key : m_keys) {
            m_fieldStart.append(m_haystack.size());
            const std::optional<QString> value = key.isEmpty() ? std::nullopt : field(entry, key);
            if (value) {
                // Lower-casing may change the length ("İ" becomes two code
                // units); hits are found in the lowered text, as typed text is.
                QString lowered = value->toLower();
                lowered.replace(QChar(kSeparator), QChar(u' '));
                m_haystack += lowered;
            }
            m_haystack += QChar(kSeparator);
        }
    }
    m_fieldStart.append(m_haystack.size());
    m_prepared = true;
}

QList<CourseMatcher::Hit> CourseMatcher::search(const QString &text) const
{
    QList<Hit> hits;
    if (text.isEmpty())
        return hits;
    if (!m_prepared)
        prepare();
    const QString q = text.toLower();
    if (q.contains(QChar(kSeparator)))
        return hits;

    // One scan over every field; each next search starts behind the end of
    // the previous occurrence, so occurrences do not overlap.
    const QStringMatcher matcher(q, Qt::CaseSensitive);
    qsizetype field = 0; // index into m_fieldStart, moves forward only
    qsizetype current = -1;
    int count = 0;
    for (qsizetype at = matcher.indexIn(m_haystack, 0); at >= 0; at = matcher.indexIn(m_haystack, at + q.size())) {
        while (m_fieldStart[field + 1] <= at)
            ++field;
        const qsizetype entry = field / 3;
        if (entry != current) {
            if (current >= 0)
                hits.append({current, count - 1});
            current = entry;
            count = 0;
        }
        ++count;
    }
    if (current >= 0)
        hits.append({current, count - 1});

    // Ranked by the count's decimal text; dictionary order among equals.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit &a, const Hit &b) { return countTextLess(a.numOccurrences, b.numOccurrences); });
    return hits;
}

} // namespace teesky
