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

QString matchFieldName(MatchField field)
{
    switch (field) {
    case MatchField::Town:
        return QStringLiteral("town");
    case MatchField::CourseName:
        return QStringLiteral("coursename");
    case MatchField::Keywords:
        return QStringLiteral("keywords");
    case MatchField::None:
        break;
    }
    return QString();
}

std::optional<QString> CourseMatcher::field(const CourseEntry &entry, MatchField field)
{
    switch (field) {
    case MatchField::Town:
        return entry.town;
    case MatchField::CourseName:
        return entry.coursename;
    case MatchField::Keywords:
        return entry.keywords;
    case MatchField::None:
        break;
    }
    return std::nullopt;
}

bool CourseMatcher::countTextLess(int a, int b)
{
    char x[16], y[16];
    const auto ex = std::to_chars(x, x + sizeof x, a).ptr;
    const auto ey = std::to_chars(y, y + sizeof y, b).ptr;
    return std::lexicographical_compare(x, ex, y, ey);
}

CourseMatcher::~CourseMatcher()
{
    waitUntilPrepared();
}

void CourseMatcher::setDictionary(const QList<CourseEntry> &dictionary)
{
    invalidate();
    m_dictionary = dictionary;
}

void CourseMatcher::setKeys(const MatchFields &keys)
{
    if (m_keys == keys)
        return;
    invalidate();
    m_keys = keys;
}

void CourseMatcher::invalidate()
{
    waitUntilPrepared();
    m_dirty = true;
}

void CourseMatcher::waitUntilPrepared()
{
    if (m_worker.joinable())
        m_worker.join();
}

void CourseMatcher::prepareInBackground()
{
    if (!m_dirty || m_worker.joinable())
        return;
    m_dirty = false;
    m_prepared = Prepared();
    // The worker reads only its own copies and writes only m_prepared, which
    // nothing touches until it has been joined.
    m_worker = std::thread([dictionary = m_dictionary, keys = m_keys, this] { prepare(dictionary, keys, &m_prepared); });
}

namespace {
// Non-overlapping occurrences of needle in a short field.
int countIn(const char16_t *field, qsizetype length, const char16_t *needle, qsizetype n)
{
    int count = 0;
    const char16_t first = needle[0];
    for (qsizetype at = 0; at + n <= length;) {
        if (field[at] == first && std::equal(needle + 1, needle + n, field + at + 1)) {
            ++count;
            at += n;
        } else {
            ++at;
        }
    }
    return count;
}

quint64 gramAt(const char16_t *u)
{
    return (quint64(u[0]) << 32) | (quint64(u[1]) << 16) | quint64(u[2]);
}
} // namespace

void CourseMatcher::prepare(const QList<CourseEntry> &dictionary, const MatchFields &keys, Prepared *out)
{
    Prepared p;
    p.fieldStart.reserve(size_t(dictionary.size()) * 3 + 1);
    qsizetype total = 0;
    for (const CourseEntry &e : dictionary)
        total += e.town.value_or(QString()).size() + e.coursename.value_or(QString()).size()
                 + e.keywords.value_or(QString()).size() + 3;
    p.haystack.reserve(total + 16);
    for (const CourseEntry &entry : dictionary) {
        for (const MatchField key : keys) {
            p.fieldStart.push_back(p.haystack.size());
            const std::optional<QString> value = field(entry, key);
            if (value) {
                // Lower-casing may change the length ("İ" becomes two code
                // units); hits are found in the lowered text, as typed text is.
                QString lowered = value->toLower();
                lowered.replace(QChar(kSeparator), QChar(u' '));
                p.haystack += lowered;
            }
            p.haystack += QChar(kSeparator);
        }
    }
    p.fieldStart.push_back(p.haystack.size());

    // The trigram index: (gram, field) pairs, sorted, one posting per field.
    std::vector<std::pair<quint64, int>> grams;
    grams.reserve(size_t(p.haystack.size()));
    const char16_t *u = reinterpret_cast<const char16_t *>(p.haystack.utf16());
    for (size_t f = 0; f + 1 < p.fieldStart.size(); ++f) {
        const qsizetype end = p.fieldStart[f + 1] - 1; // before the separator
        for (qsizetype at = p.fieldStart[f]; at + 3 <= end; ++at)
            grams.emplace_back(gramAt(u + at), int(f));
    }
    std::sort(grams.begin(), grams.end());
    p.postings.reserve(grams.size());
    p.postingCounts.reserve(grams.size());
    for (size_t i = 0; i < grams.size();) {
        size_t run = i + 1;
        while (run < grams.size() && grams[run] == grams[i])
            ++run;
        if (p.gramKeys.empty() || grams[i].first != p.gramKeys.back()) {
            p.gramKeys.push_back(grams[i].first);
            p.gramOffsets.push_back(qsizetype(p.postings.size()));
        }
        const int f = grams[i].second;
        // How often the gram stands in the field, without overlaps, so that a
        // three-letter search needs no scan. Only a gram whose first and last
        // letters are equal can overlap itself ("aba" in "ababa").
        const quint64 g = grams[i].first;
        int count = int(run - i);
        if ((g >> 32) == (g & 0xFFFF)) {
            const char16_t gram[3] = {char16_t(g >> 32), char16_t((g >> 16) & 0xFFFF), char16_t(g & 0xFFFF)};
            count = countIn(u + p.fieldStart[size_t(f)], p.fieldStart[size_t(f) + 1] - 1 - p.fieldStart[size_t(f)], gram, 3);
        }
        p.postings.push_back(f);
        p.postingCounts.push_back(quint8(std::min(count, 255)));
        i = run;
    }
    p.gramOffsets.push_back(qsizetype(p.postings.size()));
    *out = std::move(p);
}

QList<CourseMatcher::Hit> CourseMatcher::search(const QString &text)
{
    QList<Hit> hits;
    if (text.isEmpty())
        return hits;
    prepareInBackground();
    waitUntilPrepared();
    const QString q = text.toLower();
    if (q.contains(QChar(kSeparator)))
        return hits;
    if (q.size() >= 3)
        scanIndexed(q, hits);
    else
        scanAll(q, hits);

    // Ranked by the count's decimal text, dictionary order among equals: a
    // stable sort, done as buckets since there are few distinct counts.
    std::vector<int> counts;
    for (const Hit &hit : std::as_const(hits)) {
        if (std::find(counts.begin(), counts.end(), hit.numOccurrences) == counts.end())
            counts.push_back(hit.numOccurrences);
    }
    if (counts.size() <= 1)
        return hits;
    std::sort(counts.begin(), counts.end(), countTextLess);
    QList<Hit> ranked;
    ranked.reserve(hits.size());
    for (int count : counts) {
        for (const Hit &hit : std::as_const(hits)) {
            if (hit.numOccurrences == count)
                ranked.append(hit);
        }
    }
    return ranked;
}

void CourseMatcher::scanAll(const QString &q, QList<Hit> &hits) const
{
    // One scan over every field; each next search starts behind the end of
    // the previous occurrence, so occurrences do not overlap.
    const Prepared &p = m_prepared;
    const QStringMatcher matcher(q, Qt::CaseSensitive);
    size_t field = 0; // moves forward only
    qsizetype current = -1;
    int count = 0;
    for (qsizetype at = matcher.indexIn(p.haystack, 0); at >= 0; at = matcher.indexIn(p.haystack, at + q.size())) {
        while (p.fieldStart[field + 1] <= at)
            ++field;
        const qsizetype entry = qsizetype(field / 3);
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
}

void CourseMatcher::scanIndexed(const QString &q, QList<Hit> &hits) const
{
    // Only fields that hold the rarest of the text's trigrams can hold the
    // text; they are counted exactly, in dictionary order.
    const Prepared &p = m_prepared;
    const char16_t *u = reinterpret_cast<const char16_t *>(q.utf16());
    qsizetype best = -1, bestSize = 0;
    for (qsizetype at = 0; at + 3 <= q.size(); ++at) {
        const auto it = std::lower_bound(p.gramKeys.begin(), p.gramKeys.end(), gramAt(u + at));
        if (it == p.gramKeys.end() || *it != gramAt(u + at))
            return; // a trigram found nowhere: nothing matches
        const qsizetype g = it - p.gramKeys.begin();
        const qsizetype size = p.gramOffsets[size_t(g) + 1] - p.gramOffsets[size_t(g)];
        if (best < 0 || size < bestSize) {
            best = g;
            bestSize = size;
        }
    }
    hits.reserve(p.gramOffsets[size_t(best) + 1] - p.gramOffsets[size_t(best)]);
    const char16_t *hay = reinterpret_cast<const char16_t *>(p.haystack.utf16());
    const char16_t *needle = u;
    const qsizetype n = q.size();
    qsizetype current = -1;
    int count = 0;
    for (qsizetype k = p.gramOffsets[size_t(best)]; k < p.gramOffsets[size_t(best) + 1]; ++k) {
        const size_t f = size_t(p.postings[size_t(k)]);
        const int stored = p.postingCounts[size_t(k)];
        const int inField = n == 3 && stored < 255
            ? stored
            : countIn(hay + p.fieldStart[f], p.fieldStart[f + 1] - 1 - p.fieldStart[f], needle, n);
        if (inField == 0)
            continue;
        const qsizetype entry = qsizetype(f / 3);
        if (entry != current) {
            if (current >= 0)
                hits.append({current, count - 1});
            current = entry;
            count = 0;
        }
        count += inField;
    }
    if (current >= 0)
        hits.append({current, count - 1});
}
} // namespace teesky
