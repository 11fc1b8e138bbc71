/*
 * Finds a text, whatever its case, in up to three chosen fields of each course entry and ranks the
 * entries by how often it occurs. A worker thread turns the dictionary and the keys into lowered
 * copies and a trigram index, and search() joins that thread before it reads them. Texts under
 * three code units scan every field; longer ones walk the postings of a single trigram. Both paths
 * number a field as entry * 3 + key position, so ascending field numbers follow dictionary order.
 * A change of dictionary or keys joins the worker first and makes the next preparation rebuild
 * everything.
 */
#include "coursematcher.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace teesky {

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

namespace {

// A key set to None gives nullopt. Callers then treat the field as empty, but it still takes up
// its field number, so the arithmetic on field numbers holds for any choice of keys.
std::optional<CourseField> courseField(MatchField field)
{
    switch (field) {
    case MatchField::Town:
        return CourseField::Town;
    case MatchField::CourseName:
        return CourseField::CourseName;
    case MatchField::Keywords:
        return CourseField::Keywords;
    case MatchField::None:
        break;
    }
    return std::nullopt;
}

// Latin-1 letters lowered as QString::toLower lowers them; a letter that
// does not lower to one Latin-1 letter is not simple, and a field holding it
// keeps a lowered copy.
struct LowerTable
{
    // Zero where simple is false. prepare() folds every field that holds such a byte, so these
    // zeros are not compared as letters.
    char16_t lower[256];
    bool simple[256];
    LowerTable()
    {
        for (int c = 0; c < 256; ++c) {
            const QString l = QString(QChar(char16_t(c))).toLower();
            // For example 0xC4 (Ä) lowers to the single unit 0xE4, which is below 0x100, so it is
            // simple.
            simple[c] = l.size() == 1 && l.at(0).unicode() < 0x100;
            lower[c] = simple[c] ? l.at(0).unicode() : 0;
        }
    }
    char16_t operator[](uchar c) const { return lower[c]; }
    bool isSimple(uchar c) const { return simple[c]; }
};

const LowerTable &lowerTable()
{
    // Built at the first call. C++ guards the initialisation of a local static, so the worker and
    // the searching thread may both arrive here first.
    static const LowerTable table;
    return table;
}

// Non-overlapping occurrences of needle (lowered) in a lowered field.
int countIn(const CourseMatcher::Lowered &field, const char16_t *needle, qsizetype n)
{
    // Needs n >= 1, because needle[0] is read at once and each match advances by n. Counting "aa"
    // in "aaaa" matches at 0, jumps to 2, matches again and gives 2.
    int count = 0;
    const char16_t first = needle[0];
    if (field.utf16) {
        const char16_t *u = field.utf16;
        for (qsizetype at = 0; at + n <= field.size;) {
            if (u[at] == first && std::equal(needle + 1, needle + n, u + at + 1)) {
                ++count;
                at += n;
            } else {
                ++at;
            }
        }
        return count;
    }
    // Bytes are lowered as they are compared, so no copy is needed. A needle unit above 0xFF
    // equals no table value and simply fails to match. An absent field has size 0, and its null
    // pointer is not read.
    const LowerTable &lower = lowerTable();
    const uchar *b = field.latin1;
    for (qsizetype at = 0; at + n <= field.size;) {
        if (lower[b[at]] == first) {
            qsizetype k = 1;
            while (k < n && lower[b[at + k]] == needle[k])
                ++k;
            if (k == n) {
                ++count;
                at += n;
                continue;
            }
        }
        ++at;
    }
    return count;
}

char16_t unitAt(const CourseMatcher::Lowered &field, qsizetype at)
{
    return field.utf16 ? field.utf16[at] : lowerTable()[field.latin1[at]];
}

// Packs three units into 48 bits with the first one highest: "abc" becomes 0x006100620063. Needs
// at + 2 inside the field. The overload below must pack in the same way, since this one makes the
// index keys and that one looks them up.
quint64 gramAt(const CourseMatcher::Lowered &field, qsizetype at)
{
    return (quint64(unitAt(field, at)) << 32) | (quint64(unitAt(field, at + 1)) << 16) | quint64(unitAt(field, at + 2));
}

quint64 gramAt(const char16_t *u)
{
    return (quint64(u[0]) << 32) | (quint64(u[1]) << 16) | quint64(u[2]);
}

// Open addressing from a gram to its slot, slots numbered as first seen.
class GramSlots
{
public:
    // The size has to stay a power of two, because index() and the probes wrap around with a mask.
    GramSlots() { m_table.assign(1 << 14, kEmpty); }
    quint32 insert(quint64 gram)
    {
        // At most half the cells are in use, so a probe always ends at a free one. The first 16384
        // cells take 8192 grams before the table doubles.
        if ((m_keys.size() + 1) * 2 > m_table.size())
            grow();
        size_t at = index(gram);
        while (m_table[at] != kEmpty) {
            if (m_keys[m_table[at]] == gram)
                return m_table[at];
            at = (at + 1) & (m_table.size() - 1);
        }
        m_table[at] = quint32(m_keys.size());
        m_keys.push_back(gram);
        return m_table[at];
    }
    quint32 find(quint64 gram) const
    {
        // Works only because cells are never emptied: the probe meets an inserted gram before any
        // free cell. prepare() derives the same grams from the same fields in both passes, so each
        // gram asked for here is present.
        for (size_t at = index(gram);; at = (at + 1) & (m_table.size() - 1)) {
            if (m_keys[m_table[at]] == gram) // only grams inserted before are looked for
                return m_table[at];
        }
    }
    const std::vector<quint64> &keys() const { return m_keys; }

private:
    static constexpr quint32 kEmpty = 0xFFFFFFFF;
    // The low bits of the product depend only on the low bits of the gram, which belong to its
    // last letter. The shift takes the index from higher bits, where the other letters count too.
    size_t index(quint64 gram) const { return size_t((gram * 0x9E3779B97F4A7C15ull) >> 20) & (m_table.size() - 1); }
    void grow()
    {
        // Only the cells are refilled. Slot numbers stay as they were, so the per-slot vectors in
        // prepare() remain valid.
        m_table.assign(m_table.size() * 2, kEmpty);
        for (quint32 slot = 0; slot < m_keys.size(); ++slot) {
            size_t at = index(m_keys[slot]);
            while (m_table[at] != kEmpty)
                at = (at + 1) & (m_table.size() - 1);
            m_table[at] = slot;
        }
    }
    std::vector<quint32> m_table;
    std::vector<quint64> m_keys;
};

// Must agree with putVarint(), since prepare() lays out the postings from these sizes: 127 takes
// one byte, 128 takes two.
int varintSize(quint32 v)
{
    int n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// Writes seven bits at a time, lowest first, with the high bit set on every byte but the last: 300
// becomes 0xAC 0x02. Returns the position behind the last byte.
quint8 *putVarint(quint8 *out, quint32 v)
{
    while (v >= 0x80) {
        *out++ = quint8(v | 0x80);
        v >>= 7;
    }
    *out++ = quint8(v);
    return out;
}

// Moves the pointer behind the number read. There is no end check: it must point at the start of
// something putVarint() wrote. 0xAC 0x02 gives 44 + (2 << 7) = 300.
quint32 getVarint(const quint8 *&in)
{
    quint32 v = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 b = *in++;
        v |= quint32(b & 0x7F) << shift;
        if (!(b & 0x80))
            return v;
    }
}

// The distinct grams of one field with their non-overlapping counts.
void fieldGrams(const CourseMatcher::Lowered &field, std::vector<quint64> &grams,
                std::vector<std::pair<quint64, int>> &out)
{
    // The caller's vectors are cleared rather than replaced, so their memory serves for field
    // after field. A field shorter than three units leaves both empty.
    grams.clear();
    out.clear();
    for (qsizetype at = 0; at + 3 <= field.size; ++at)
        grams.push_back(gramAt(field, at));
    std::sort(grams.begin(), grams.end());
    for (size_t i = 0; i < grams.size();) {
        size_t run = i + 1;
        while (run < grams.size() && grams[run] == grams[i])
            ++run;
        const quint64 g = grams[i];
        int count = int(run - i);
        // Only a gram whose first and last letters are equal can overlap
        // itself ("aba" in "ababa").
        if (count > 1 && (g >> 32) == (g & 0xFFFF)) {
            const char16_t gram[3] = {char16_t(g >> 32), char16_t((g >> 16) & 0xFFFF), char16_t(g & 0xFFFF)};
            // The run counted starting positions. In "ababa", "aba" starts at 0 and 2, a run of 2,
            // but only one occurrence is left once overlaps are excluded.
            count = countIn(field, gram, 3);
        }
        out.emplace_back(g, count);
        i = run;
    }
}

} // namespace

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

std::optional<QString> CourseMatcher::field(const CourseList &list, qsizetype i, MatchField field)
{
    const std::optional<CourseField> f = courseField(field);
    return f ? list.text(i, *f) : std::nullopt;
}

bool CourseMatcher::countTextLess(int a, int b)
{
    // Sixteen characters hold any 32-bit int with its sign. to_chars writes no terminator, so the
    // returned ends bound the comparison. 9, 10 and 100 sort as 10, 100, 9.
    char x[16], y[16];
    const auto ex = std::to_chars(x, x + sizeof x, a).ptr;
    const auto ey = std::to_chars(y, y + sizeof y, b).ptr;
    return std::lexicographical_compare(x, ex, y, ey);
}

CourseMatcher::~CourseMatcher()
{
    // Destroying a joinable std::thread ends the program, and the worker writes into this object.
    waitUntilPrepared();
}

void CourseMatcher::setDictionary(const CourseList &dictionary)
{
    invalidate();
    m_dictionary = dictionary;
}

void CourseMatcher::setKeys(const MatchFields &keys)
{
    // Equal keys keep the finished index instead of building it again.
    if (m_keys == keys)
        return;
    invalidate();
    m_keys = keys;
}

void CourseMatcher::invalidate()
{
    // The join also makes m_worker startable again. Without it prepareInBackground() would take
    // the old worker for a current one and return, and a search would read the old index.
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
    // A worker that has finished stays joinable until it is joined, so a second thread is not
    // started over the first.
    if (!m_dirty || m_worker.joinable())
        return;
    // Cleared when the work starts, not when it ends. A clean flag therefore does not mean
    // m_prepared is readable; waitUntilPrepared() has to come first.
    m_dirty = false;
    m_prepared = Prepared();
    // The worker reads only its own copies (the list's arena is shared and
    // never changes) and writes only m_prepared, which nothing touches until
    // it has been joined.
    m_worker = std::thread([dictionary = m_dictionary, keys = m_keys, this] { prepare(dictionary, keys, &m_prepared); });
}

qsizetype CourseMatcher::preparedBytes()
{
    prepareInBackground();
    waitUntilPrepared();
    const Prepared &p = m_prepared;
    // Counts capacities rather than sizes, with two bytes for each unit of the folded text.
    return p.folded.capacity() * 2
           + qsizetype((p.foldedFields.capacity() + p.foldedStarts.capacity() + p.gramOffsets.capacity()
                        + p.gramFields.capacity()) * sizeof(quint32)
                       + p.gramKeys.capacity() * sizeof(quint64) + p.postings.capacity());
}

CourseMatcher::Lowered CourseMatcher::lowered(const CourseList &dictionary, const MatchFields &keys, const Prepared &p,
                                              size_t field)
{
    // The folded copy goes before the arena. foldedFields is ascending because prepare() visits
    // the fields in order, which this binary search relies on. The pointers returned lead into
    // p.folded or the dictionary's storage and last only as long as those stay unchanged.
    const auto folded = std::lower_bound(p.foldedFields.begin(), p.foldedFields.end(), quint32(field));
    if (folded != p.foldedFields.end() && *folded == field) {
        const size_t k = size_t(folded - p.foldedFields.begin());
        const char16_t *u = reinterpret_cast<const char16_t *>(p.folded.utf16());
        return {nullptr, u + p.foldedStarts[k], qsizetype(p.foldedStarts[k + 1] - p.foldedStarts[k])};
    }
    // Field 7, for instance, is key 1 of entry 2.
    const std::optional<CourseField> f = courseField(keys[field % 3]);
    if (!f)
        return {};
    const CourseList::Stored s = dictionary.stored(qsizetype(field / 3), *f);
    if (!s.present() || s.wide)
        return {}; // absent (a wide field is always folded)
    return {reinterpret_cast<const uchar *>(s.data), nullptr, s.bytes};
}

void CourseMatcher::prepare(const CourseList &dictionary, const MatchFields &keys, Prepared *out)
{
    // Built in a local and moved out at the end, so lowered() can already read the folded copies
    // while the index is being made.
    Prepared p;
    const size_t fields = size_t(dictionary.size()) * 3;
    const LowerTable &lower = lowerTable();

    // Lowered copies of the fields that are not plain Latin-1. Lowering may
    // change the length ("İ" becomes two code units); hits are found in the
    // lowered text, as typed text is.
    p.foldedStarts.push_back(0);
    for (size_t f = 0; f < fields; ++f) {
        const std::optional<CourseField> key = courseField(keys[f % 3]);
        if (!key)
            continue;
        const CourseList::Stored s = dictionary.stored(qsizetype(f / 3), *key);
        if (!s.present())
            continue;
        const uchar *b = reinterpret_cast<const uchar *>(s.data);
        if (!s.wide && std::all_of(b, b + s.bytes, [&](uchar c) { return lower.isSimple(c); }))
            continue;
        p.folded += dictionary.text(qsizetype(f / 3), *key)->toLower();
        p.foldedFields.push_back(quint32(f));
        // The end of this copy is the start of the next, so copy k lies between foldedStarts[k]
        // and foldedStarts[k + 1].
        p.foldedStarts.push_back(quint32(p.folded.size()));
    }
    p.folded.squeeze();

    // The trigram index in two passes over the fields, so that no list of
    // every (gram, field) pair is ever held: first the size of each gram's
    // postings, then the postings in place. A posting is the field number's
    // distance from the gram's previous field, doubled, plus one when a count
    // byte follows (the gram stands more than once in the field).
    GramSlots gramSlots;
    std::vector<quint32> slotBytes, slotFields, slotLast;
    std::vector<quint64> grams;
    std::vector<std::pair<quint64, int>> distinct;
    for (size_t f = 0; f < fields; ++f) {
        fieldGrams(lowered(dictionary, keys, p, f), grams, distinct);
        for (const auto &[gram, count] : distinct) {
            const quint32 slot = gramSlots.insert(gram);
            // A new gram gets the next free slot number, so one push on each vector keeps all
            // three in step with the slots.
            if (slot == slotBytes.size()) {
                slotBytes.push_back(0);
                slotFields.push_back(0);
                slotLast.push_back(0);
            }
            // The + 1 stands for the low bit, which never changes the length of an even number. A
            // gram once in field 4 and three times in field 70 takes one byte for 8, two for 133
            // and one for the count, 4 in all.
            slotBytes[slot] += quint32(varintSize((quint32(f) - slotLast[slot]) * 2 + 1) + (count > 1 ? 1 : 0));
            slotLast[slot] = quint32(f);
            ++slotFields[slot];
        }
    }
    const std::vector<quint64> &slotKeys = gramSlots.keys();
    std::vector<quint32> order(slotKeys.size());
    for (quint32 slot = 0; slot < order.size(); ++slot)
        order[slot] = slot;
    // Ordered by gram, so that scanIndexed() can search gramKeys by halving. The cursors stay
    // indexed by slot, as find() returns slots.
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return slotKeys[a] < slotKeys[b]; });
    std::vector<quint32> cursor(slotKeys.size());
    p.gramKeys.reserve(order.size());
    p.gramOffsets.reserve(order.size() + 1);
    p.gramFields.reserve(order.size());
    quint32 offset = 0;
    for (const quint32 slot : order) {
        p.gramKeys.push_back(slotKeys[slot]);
        p.gramOffsets.push_back(offset);
        p.gramFields.push_back(slotFields[slot]);
        cursor[slot] = offset;
        offset += slotBytes[slot];
    }
    // Closes the last list, so every gram's postings end at the next offset.
    p.gramOffsets.push_back(offset);
    slotBytes = {};
    slotFields = {};
    // The second pass must start from the same zeros as the first, or its distances and their
    // lengths would differ from the sizes reserved.
    std::fill(slotLast.begin(), slotLast.end(), 0);
    p.postings.resize(offset);
    for (size_t f = 0; f < fields; ++f) {
        fieldGrams(lowered(dictionary, keys, p, f), grams, distinct);
        for (const auto &[gram, count] : distinct) {
            const quint32 slot = gramSlots.find(gram);
            quint8 *at = p.postings.data() + cursor[slot];
            at = putVarint(at, (quint32(f) - slotLast[slot]) * 2 + (count > 1 ? 1 : 0));
            // One byte holds the count, so 255 means 255 or more and scanIndexed() counts such a
            // field again.
            if (count > 1)
                *at++ = quint8(std::min(count, 255));
            cursor[slot] = quint32(at - p.postings.data());
            slotLast[slot] = quint32(f);
        }
    }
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
    // A shorter text contains no trigram to look up. scanAll() still needs the preparation, for
    // the folded copies.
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
    // One pass per distinct count keeps dictionary order within each. Entries 0, 1 and 2 with
    // counts 2, 10 and 2 come out as 1, 0, 2.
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
    // Every field in turn; each next search starts behind the end of the
    // previous occurrence, so occurrences do not overlap.
    const char16_t *needle = reinterpret_cast<const char16_t *>(q.utf16());
    const size_t fields = size_t(m_dictionary.size()) * 3;
    for (size_t entry = 0; entry * 3 < fields; ++entry) {
        int count = 0;
        for (size_t k = 0; k < 3; ++k)
            count += countIn(lowered(m_dictionary, m_keys, m_prepared, entry * 3 + k), needle, q.size());
        // The first occurrence makes the entry a hit and is not counted, so a single one gives 0.
        if (count > 0)
            hits.append({qsizetype(entry), count - 1});
    }
}

void CourseMatcher::scanIndexed(const QString &q, QList<Hit> &hits) const
{
    // Only fields that hold the rarest of the text's trigrams can hold the
    // text; they are counted exactly, in dictionary order.
    const Prepared &p = m_prepared;
    const char16_t *u = reinterpret_cast<const char16_t *>(q.utf16());
    qsizetype best = -1;
    quint32 bestSize = 0;
    for (qsizetype at = 0; at + 3 <= q.size(); ++at) {
        const auto it = std::lower_bound(p.gramKeys.begin(), p.gramKeys.end(), gramAt(u + at));
        if (it == p.gramKeys.end() || *it != gramAt(u + at))
            return; // a trigram found nowhere: nothing matches
        const qsizetype g = it - p.gramKeys.begin();
        // On a tie the earlier trigram stays. The text has at least three units, so best is set
        // once the loop ends.
        if (best < 0 || p.gramFields[size_t(g)] < bestSize) {
            best = g;
            bestSize = p.gramFields[size_t(g)];
        }
    }
    // The number of fields is an upper bound for the number of entries.
    hits.reserve(bestSize);
    const qsizetype n = q.size();
    qsizetype current = -1;
    int count = 0;
    const quint8 *in = p.postings.data() + p.gramOffsets[size_t(best)];
    const quint8 *end = p.postings.data() + p.gramOffsets[size_t(best) + 1];
    // Starts at 0, as slotLast did in prepare(), since the first distance is measured from there.
    quint32 f = 0;
    while (in < end) {
        const quint32 code = getVarint(in);
        f += code >> 1;
        const int stored = code & 1 ? *in++ : 1;
        // A text of three units is its own trigram, so the stored count is the answer unless it
        // reached the cap. For a longer text the trigram only makes the field a candidate, and the
        // count may be 0.
        const int inField = n == 3 && stored < 255 ? stored : countIn(lowered(m_dictionary, m_keys, p, f), u, n);
        if (inField == 0)
            continue;
        const qsizetype entry = qsizetype(f / 3);
        // An entry's fields follow one another in the postings, so a new entry number completes
        // the one before, and the last is added after the loop. Fields 6 and 8 with counts 1 and 2
        // give one hit for entry 2 with numOccurrences 2.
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
