/*
 * Turns JSON answers (course lists, nearby lists, course details, UV lists) into records, or into
 * an error text. A list goes first through a strict simdjson reader that takes the whole answer or
 * gives up, then through a tolerant QJsonDocument reader; where both accept an answer they have to
 * yield the same texts. CourseList packs its texts into one arena, filled through Builder: fields
 * in rising order, endCourse after each course, finish last. Numbers used as IDs go through
 * jsonScalarText, or are proven to have its form already, so IDs compare as text.
 */
#include "courserecords.h"

#include "serviceendpoints.h"
#include "servicelog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QStringDecoder>

#include <simdjson.h>

#include <array>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace teesky {

namespace {

Parsed<QJsonArray> parseArray(const QByteArray &answer, const char *what)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError) {
        return {{}, QStringLiteral("%1 is not JSON: %2 at offset %3")
                        .arg(QLatin1String(what), error.errorString())
                        .arg(error.offset)};
    }
    if (!doc.isArray())
        return {{}, QStringLiteral("%1 is not a JSON array").arg(QLatin1String(what))};
    return {doc.array(), {}};
}

// A missing key and a value of another type both give nullopt, while an empty string stays a
// present, empty text.
std::optional<QString> textField(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A text or an array of texts; anything else is left out. A few short lines
// at most: they share one line of the screen.
QStringList attributionLines(const QJsonValue &value)
{
    constexpr qsizetype kMostLines = 4;
    constexpr qsizetype kLongestLine = 80;
    // A single value is wrapped so that one loop serves both forms. Values that are not strings,
    // or are absent, read as empty texts and drop out below.
    const QJsonArray items = value.isArray() ? value.toArray() : QJsonArray{value};
    QStringList lines;
    for (const QJsonValue &item : items) {
        // simplified() also folds line breaks into single spaces, so one item cannot take up
        // several lines.
        const QString line = item.toString().simplified();
        if (!line.isEmpty() && lines.size() < kMostLines)
            lines.append(line.left(kLongestLine));
    }
    return lines;
}

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        // The cast is needed because char may be signed, and bytes from 0x80 up would then compare
        // as negative.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A JSON number as the grammar has it, nothing before or after.
bool isJsonNumber(std::string_view token)
{
    const char *p = token.data();
    const char *end = p + token.size();
    // Moves p over a run of digits and tells whether there was at least one, which rejects "1."
    // and "1e".
    auto digits = [&] {
        const char *from = p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        return p > from;
    };
    if (p < end && *p == '-')
        ++p;
    // A leading zero stands alone: "0.5" goes on to the fraction, while "01" stops after the 0 and
    // fails the final p == end.
    if (p < end && *p == '0')
        ++p;
    else if (!(p < end && *p >= '1' && *p <= '9') || !digits())
        return false;
    if (p < end && *p == '.') {
        ++p;
        if (!digits())
            return false;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (!digits())
            return false;
    }
    return p == end;
}

// An integer that jsonScalarText writes exactly as the token stands: no
// sign on zero, no fraction or exponent, well below 1e15.
bool isPlainInteger(std::string_view token)
{
    // Fifteen digits reach at most 999999999999999, just under the 1e15 where jsonScalarText
    // changes its form. Leading zeros are not tested here; the caller has already run
    // isJsonNumber. "-0" is refused because jsonScalarText writes it as "0".
    const size_t digits = token.size() - (token.starts_with('-') ? 1 : 0);
    if (digits == 0 || digits > 15 || token == "-0")
        return false;
    return std::all_of(token.end() - qsizetype(digits), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The lists through simdjson's On-Demand reader: an array of flat objects
// read straight into a course list. Anything it does not fully understand
// (nested values, repeated keys, a course without ID, any error) gives
// nullopt, and the generic reader decides, with its own errors, exactly as
// before. On-Demand checks only what is read, so every value is read.
std::optional<CourseList> readFlatList(const QByteArray &bytes, bool withKeywords)
{
    namespace od = simdjson::ondemand;
    // simdjson may read SIMDJSON_PADDING bytes past the end. Spare capacity in the QByteArray
    // serves as that padding without a copy; otherwise copy owns a padded duplicate. Both outlive
    // the parser's use of view.
    simdjson::padded_string copy;
    simdjson::padded_string_view view;
    if (bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING)) {
        view = simdjson::padded_string_view(bytes.constData(), size_t(bytes.size()), size_t(bytes.capacity()));
    } else {
        copy = simdjson::padded_string(bytes.constData(), size_t(bytes.size()));
        view = copy;
    }
    od::parser parser;
    od::document doc;
    od::array array;
    // get() returns an error code that is zero on success, so a true condition here and below
    // means failure.
    if (parser.iterate(view).get(doc) || doc.get_array().get(array))
        return std::nullopt;
    // About 90 bytes a course in the service's lists.
    CourseList::Builder builder(bytes.size() / 90, bytes.size() / 2);
    for (auto element : array) {
        od::object object;
        if (element.get_object().get(object))
            return std::nullopt;
        // Unescaped texts stay in the parser's buffer until the next document.
        std::array<std::optional<std::string_view>, 4> texts;
        QString id; // a number's text where it differs from the token
        int seen = 0;
        for (auto member : object) {
            od::field f;
            if (std::move(member).get(f))
                return std::nullopt;
            // A key without escapes is read where it stands (the reader has
            // found its closing quote), not copied into the parser's buffer.
            const char *raw = f.key().raw();
            const char *stop = raw;
            while (*stop != '"' && *stop != '\\')
                ++stop;
            std::string_view key(raw, size_t(stop - raw));
            if (*stop == '\\' && f.unescaped_key().get(key))
                return std::nullopt;
            od::value value = f.value();
            od::json_type type;
            if (value.type().get(type))
                return std::nullopt;
            int field = -1;
            if (key == "ID")
                field = int(CourseField::Id);
            else if (key == "coursename")
                field = int(CourseField::CourseName);
            else if (key == "town")
                field = int(CourseField::Town);
            else if (withKeywords && key == "keywords")
                field = int(CourseField::Keywords);
            // Only wanted keys are checked for repeats. Other keys store nothing, so repeating
            // them cannot change the result; without withKeywords, "keywords" is one of them.
            if (field >= 0) {
                if (seen & (1 << field))
                    return std::nullopt; // a repeated key: left to the generic reader
                seen |= 1 << field;
            }
            switch (type) {
            case od::json_type::string: {
                std::string_view text;
                if (value.get_string().get(text))
                    return std::nullopt;
                if (field >= 0)
                    texts[size_t(field)] = text;
                break;
            }
            case od::json_type::number: {
                std::string_view token = value.raw_json_token();
                // The raw token runs up to the next structural character and can include the white
                // space before it.
                while (!token.empty() && (token.back() == ' ' || token.back() == '\n' || token.back() == '\r'
                                          || token.back() == '\t'))
                    token.remove_suffix(1);
                // The raw token has not been checked as a number yet, and without this test "01"
                // could pass as an ID that a JSON parser refuses.
                if (!isJsonNumber(token))
                    return std::nullopt;
                if (field == int(CourseField::Id) && isPlainInteger(token)) {
                    texts[0] = token; // its shortest decimal form as it stands
                } else if (field == int(CourseField::Id)) {
                    // For an ID such as 1e3 or 12.0 the token is not the final text. It goes
                    // through a double and becomes "1000" or "12", as in the generic reader; a
                    // number too large for a double gives up.
                    bool ok = false;
                    const double n = QByteArray::fromRawData(token.data(), qsizetype(token.size())).toDouble(&ok);
                    if (!ok || !std::isfinite(n))
                        return std::nullopt;
                    id = jsonScalarText(QJsonValue(n));
                    // An empty but present view says that the ID is in id; nullopt would mean that
                    // no ID was seen.
                    texts[0] = std::string_view();
                }
                break;
            }
            // Read only to validate it. A boolean, null or number under coursename, town or
            // keywords leaves that text absent, as textField does; a boolean or null ID leads to
            // giving up below.
            case od::json_type::boolean: {
                bool b = false;
                if (value.get_bool().get(b))
                    return std::nullopt;
                break;
            }
            case od::json_type::null: {
                bool isNull = false;
                if (value.is_null().get(isNull) || !isNull)
                    return std::nullopt;
                break;
            }
            default:
                return std::nullopt; // nested values
            }
        }
        if (!texts[0] || (texts[0]->empty() && id.isEmpty()))
            return std::nullopt; // no ID: the generic reader counts and logs these
        if (texts[0]->empty())
            builder.add(CourseField::Id, id);
        // Keys may come in any order in the JSON, but the builder needs rising fields, hence the
        // texts are gathered first and added here. The loop starts at 1 when id has already been
        // added.
        for (size_t f = texts[0]->empty() ? 1 : 0; f < texts.size(); ++f) {
            if (texts[f])
                builder.addUtf8(CourseField(f), *texts[f], isAscii(*texts[f]));
        }
        builder.endCourse();
    }
    // Past the array there is no location left, unless something trails.
    const char *trailing = nullptr;
    // Here success is the bad case: a location was found, so something follows the array, as in
    // "[] x".
    if (!doc.current_location().get(trailing))
        return std::nullopt;
    return builder.finish();
}

} // namespace

// The tolerant reader: an element that is no object or has no usable ID is skipped and counted,
// and the rest of the list stands. Only an answer that is not a JSON array is an error; an empty
// array is a valid empty list.
Parsed<QList<CourseEntry>> parseEntriesGeneric(const QByteArray &answer, const char *what, bool withKeywords)
{
    Parsed<QJsonArray> array = parseArray(answer, what);
    if (!array.ok())
        return {{}, array.error};

    QList<CourseEntry> entries;
    entries.reserve(array.value.size());
    qsizetype skipped = 0;
    for (const QJsonValue &element : std::as_const(array.value)) {
        if (!element.isObject()) {
            ++skipped;
            continue;
        }
        const QJsonObject object = element.toObject();
        CourseEntry entry;
        entry.id = jsonScalarText(object.value(QLatin1String("ID")));
        if (entry.id.isEmpty()) {
            ++skipped; // a course without an ID cannot be opened
            continue;
        }
        entry.coursename = textField(object, QLatin1String("coursename"));
        entry.town = textField(object, QLatin1String("town"));
        // Name and town are shortened but keywords stay whole. Builder::addUtf8 follows the same
        // rule, and both have to change together or the two readers would differ.
        if (entry.coursename)
            entry.coursename = shownText(*entry.coursename);
        if (entry.town)
            entry.town = shownText(*entry.town);
        if (withKeywords)
            entry.keywords = textField(object, QLatin1String("keywords"));
        entries.append(std::move(entry));
    }
    if (skipped > 0)
        qCDebug(lcService) << what << "skipped" << skipped << "entries without an object or ID";
    return {std::move(entries), {}};
}

namespace {
QString textOrEmpty(const QJsonObject &object, QLatin1String key)
{
    return textField(object, key).value_or(QString());
}
} // namespace

// The limit counts UTF-16 units, and the dots come on top, so a result can be kShownTextLimit + 3
// units long.
QString shownText(const QString &text)
{
    if (text.size() <= kShownTextLimit)
        return text;
    qsizetype keep = kShownTextLimit;
    // A cut between the halves of a surrogate pair would leave a broken character, so the whole
    // character is dropped.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QLatin1String("...");
}

QString CourseEntry::label() const
{
    // The comma is there even when a part is missing: "Pine" without a town gives "Pine, ".
    return coursename.value_or(QString()) + QLatin1String(", ") + town.value_or(QString());
}

QString jsonScalarText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers below 1e15 are exact in a double and fit qint64, so 42.0 becomes "42" and
        // -0.0 becomes "0". Everything else takes the service's decimal form.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return ServiceEndpoints::decimalText(d);
    }
    default:
        // Booleans, null, arrays, objects and missing values give a null string, which callers
        // treat as no value.
        return {};
    }
}

// Compares the text forms, so the number 12 equals the string "12". The null test keeps two
// missing IDs from counting as the same course.
bool sameCourseId(const QJsonValue &a, const QJsonValue &b)
{
    const QString left = jsonScalarText(a);
    return !left.isNull() && left == jsonScalarText(b);
}

// The packed form of a list. One course with ID "7", name "Pine" and neither town nor keywords has
// text "7Pine", starts 0, 1, 5, 5 and the end 5, and flags 12 (bits 2 and 3). Offsets are 32-bit,
// so the arena has to stay below 4 GiB.
struct CourseList::Data
{
    QByteArray text;
    // Where each text starts in the arena, four per course, then the end:
    // a text runs to the next one's start.
    std::vector<quint32> starts;
    // Per course: bit f marks text f absent, bit 4 + f stored as UTF-16.
    std::vector<quint8> flags;
    qsizetype count = 0;
};

// Takes the texts as they are, without shortening them; entries from parseEntriesGeneric have been
// shortened already. The ID is always stored as present, even if empty.
CourseList::CourseList(const QList<CourseEntry> &entries)
{
    Builder builder(entries.size());
    for (const CourseEntry &e : entries) {
        builder.add(CourseField::Id, e.id);
        builder.add(CourseField::CourseName, e.coursename);
        builder.add(CourseField::Town, e.town);
        builder.add(CourseField::Keywords, e.keywords);
        builder.endCourse();
    }
    *this = builder.finish();
}

qsizetype CourseList::size() const
{
    return m_data ? m_data->count : 0;
}

CourseList::Stored CourseList::stored(qsizetype i, CourseField field) const
{
    Q_ASSERT(i >= 0 && i < size());
    const int f = int(field);
    // An absent text and an empty one both have length zero; only the flag tells them apart.
    const quint8 flags = m_data->flags[size_t(i)];
    if (flags & (1 << f))
        return {};
    const size_t k = size_t(i) * 4 + size_t(f);
    const quint32 start = m_data->starts[k];
    // For the last course's keywords, k + 1 is the end offset that finish appends. The pointer
    // leads into the arena and is good only while this data lives.
    return {m_data->text.constData() + start, qsizetype(m_data->starts[k + 1] - start), bool(flags & (16 << f))};
}

std::optional<QString> CourseList::text(qsizetype i, CourseField field) const
{
    const Stored s = stored(i, field);
    if (!s.present())
        return std::nullopt;
    if (!s.wide)
        return QString::fromLatin1(s.data, s.bytes);
    // Copied with memcpy because wide texts are not aligned in the arena: after the one-byte ID
    // "7" the next text starts at offset 1.
    QString text(s.bytes / 2, Qt::Uninitialized);
    std::memcpy(text.data(), s.data, size_t(s.bytes));
    return text;
}

CourseEntry CourseList::at(qsizetype i) const
{
    CourseEntry e;
    e.id = text(i, CourseField::Id).value_or(QString());
    e.coursename = text(i, CourseField::CourseName);
    e.town = text(i, CourseField::Town);
    e.keywords = text(i, CourseField::Keywords);
    return e;
}

QList<CourseEntry> CourseList::toList() const
{
    QList<CourseEntry> entries;
    entries.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        entries.append(at(i));
    return entries;
}

qsizetype CourseList::heldBytes() const
{
    if (!m_data)
        return 0;
    // Counts capacity, not use; finish has trimmed the two nearly equal. Copies of a list share
    // one Data, so summing over copies counts it repeatedly.
    return m_data->text.capacity() + qsizetype(m_data->starts.capacity() * sizeof(quint32) + m_data->flags.capacity());
}

// The expected sizes are only estimates. The arena is resized, not reserved: its size is the room
// to write in and m_used the part filled. The minimum of 64 gives grow something to double.
CourseList::Builder::Builder(qsizetype expectedCourses, qsizetype expectedBytes) : m_data(std::make_shared<Data>())
{
    m_data->starts.reserve(size_t(expectedCourses) * 4 + 1);
    m_data->flags.reserve(size_t(expectedCourses));
    m_data->text.resize(std::max<qsizetype>(expectedBytes, 64));
}

CourseList::Builder::~Builder() = default;

// Hands out room for bytes at the end of the arena. With 64 bytes of room, 60 used and 10 wanted,
// it grows to 128. The pointer holds only until the next call, which may move the arena.
char *CourseList::Builder::grow(qsizetype bytes)
{
    if (m_used + bytes > m_data->text.size())
        m_data->text.resize(std::max(m_data->text.size() * 2, m_used + bytes));
    char *at = m_data->text.data() + m_used;
    m_used += bytes;
    return at;
}

// Opens a field; its bytes have to follow before the next start. Fields passed over are marked
// absent with zero length, so ID followed by Keywords flags the name and town. An earlier or
// repeated field would shift every later offset, hence the assert.
void CourseList::Builder::start(CourseField field)
{
    const int f = int(field);
    Q_ASSERT(f >= m_next);
    // The first field of a course creates its flags byte, which the back() calls from here on rely
    // on.
    if (m_next == 0)
        m_data->flags.push_back(0);
    for (; m_next < f; ++m_next) {
        m_data->flags.back() |= quint8(1 << m_next);
        m_data->starts.push_back(quint32(m_used));
    }
    m_data->starts.push_back(quint32(m_used));
    ++m_next;
}

void CourseList::Builder::putUtf16(QStringView text)
{
    // One character above U+00FF makes the whole text wide: "Gävle" takes 5 bytes, "Łódź" takes 8.
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (latin1) {
        char *out = grow(text.size());
        for (const QChar c : text)
            *out++ = char(c.unicode());
    } else {
        // start has already moved m_next on, so the open field is m_next - 1.
        m_data->flags.back() |= quint8(16 << (m_next - 1));
        std::memcpy(grow(text.size() * 2), text.utf16(), size_t(text.size()) * 2);
    }
}

void CourseList::Builder::add(CourseField field, const std::optional<QString> &text)
{
    // Nothing is recorded yet; the next start or endCourse marks the gap as absent.
    if (!text)
        return;
    start(field);
    putUtf16(*text);
}

void CourseList::Builder::addUtf8(CourseField field, std::string_view utf8, bool ascii)
{
    start(field);
    const bool shown = field == CourseField::CourseName || field == CourseField::Town;
    if (ascii) {
        // In ASCII a byte is one UTF-16 unit and surrogates cannot occur, so this cut gives what
        // shownText would without building a QString. A wrong ascii flag would store UTF-8 bytes
        // as Latin-1.
        if (shown && qsizetype(utf8.size()) > kShownTextLimit) {
            char *out = grow(kShownTextLimit + 3);
            std::memcpy(out, utf8.data(), kShownTextLimit);
            std::memcpy(out + kShownTextLimit, "...", 3);
        } else {
            std::memcpy(grow(qsizetype(utf8.size())), utf8.data(), utf8.size());
        }
        return;
    }
    // Other texts are decoded first, as the limit counts UTF-16 units and not UTF-8 bytes.
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    putUtf16(shown ? shownText(text) : text);
}

void CourseList::Builder::endCourse()
{
    // A course without a single field still needs its flags byte, or the flags of later courses
    // would belong to the wrong index.
    if (m_next == 0)
        m_data->flags.push_back(0);
    for (; m_next < 4; ++m_next) {
        m_data->flags.back() |= quint8(1 << m_next);
        m_data->starts.push_back(quint32(m_used));
    }
    m_next = 0;
    ++m_data->count;
}

CourseList CourseList::Builder::finish()
{
    Q_ASSERT(m_next == 0);
    // This closing offset ends the last text; stored reads it as starts[k + 1]. An empty list
    // holds just this one.
    m_data->starts.push_back(quint32(m_used));
    m_data->text.resize(m_used);
    m_data->text.squeeze();
    m_data->starts.shrink_to_fit();
    m_data->flags.shrink_to_fit();
    CourseList list;
    list.m_data = std::move(m_data);
    // A fresh Data lets the builder start another list without touching the one handed out.
    m_data = std::make_shared<Data>();
    m_used = 0;
    return list;
}

Parsed<CourseList> parseCourseList(const QByteArray &answer)
{
    // The fast reader has no errors of its own. An answer it declines is read again from the
    // start, and on failure the list is empty and the error set.
    if (std::optional<CourseList> fast = readFlatList(answer, true))
        return {std::move(*fast), {}};
    Parsed<QList<CourseEntry>> generic = parseEntriesGeneric(answer, "Course list", true);
    return {CourseList(generic.value), generic.error};
}

Parsed<QList<CourseEntry>> parseNearbyCourses(const QByteArray &answer)
{
    // Keywords stay absent on both paths here, even when the answer has them.
    if (std::optional<CourseList> fast = readFlatList(answer, false))
        return {fast->toList(), {}};
    return parseEntriesGeneric(answer, "Nearby list", false);
}

// Only the first element is read, though detail.array keeps the whole array. ID, lat and lon are
// required; every other field may be missing.
Parsed<CourseDetail> courseDetailFromArray(const QJsonArray &array)
{
    if (array.isEmpty() || !array.at(0).isObject())
        return {{}, QStringLiteral("Course answer has no course")};
    const QJsonObject course = array.at(0).toObject();

    CourseDetail detail;
    detail.array = array;
    detail.id = jsonScalarText(course.value(QLatin1String("ID")));
    detail.lat = jsonScalarText(course.value(QLatin1String("lat")));
    detail.lon = jsonScalarText(course.value(QLatin1String("lon")));
    if (detail.id.isEmpty())
        return {{}, QStringLiteral("Course answer has no ID")};
    if (detail.lat.isEmpty() || detail.lon.isEmpty())
        return {{}, QStringLiteral("Course answer has no position")};
    const QString name = textOrEmpty(course, QLatin1String("coursename"));
    const QString town = textOrEmpty(course, QLatin1String("town"));
    const QString country = textOrEmpty(course, QLatin1String("country"));
    // Built from the uncut texts, before shownText shortens them for display. Missing parts leave
    // the separators, as in "Pine @ , Sweden".
    detail.loadEventLabel = name + QLatin1String(" @ ") + town + QLatin1String(", ") + country;
    detail.coursename = shownText(name);
    detail.town = shownText(town);
    detail.country = shownText(country);
    detail.address = textField(course, QLatin1String("address"));
    if (detail.address)
        detail.address = shownText(*detail.address);
    // Phone and homepage are not shortened, since a cut number or link would no longer work.
    detail.phone = textOrEmpty(course, QLatin1String("phone"));
    detail.homepage = textOrEmpty(course, QLatin1String("homepage"));
    detail.timezone = textField(course, QLatin1String("timezone"));
    if (detail.timezone && detail.timezone->size() > 64)
        detail.timezone.reset(); // longer than any zone name
    detail.attribution = attributionLines(course.value(QLatin1String("attribution")));
    return {std::move(detail), {}};
}

Parsed<CourseDetail> parseCourseDetail(const QByteArray &answer)
{
    // Tested before parsing, so an answer with next to nothing in it is reported as too short and
    // not as bad JSON.
    if (answer.size() < kShortestCourseAnswer)
        return {{}, QStringLiteral("Course answer is too short")};
    Parsed<QJsonArray> array = parseArray(answer, "Course answer");
    if (!array.ok())
        return {{}, array.error};
    return courseDetailFromArray(array.value);
}

Parsed<QList<UvEntry>> parseUvList(const QByteArray &answer)
{
    Parsed<QJsonArray> array = parseArray(answer, "UV list");
    if (!array.ok())
        return {{}, array.error};

    QList<UvEntry> days;
    days.reserve(array.value.size());
    for (const QJsonValue &element : std::as_const(array.value)) {
        // An element that is no object reads as an empty one and still gives an entry, so
        // positions in the result match those in the answer.
        const QJsonValue uv = element.toObject().value(QLatin1String("UV index"));
        UvEntry day;
        day.text = jsonScalarText(uv);
        bool isNumber = false;
        day.value = day.text.toDouble(&isNumber);
        // An index beyond any the sun gives is no reading; its text is not
        // shown either. A number in exponent form is shown written out.
        constexpr double kAbsurdUv = 100;
        if (!isNumber || !std::isfinite(day.value) || std::abs(day.value) > kAbsurdUv) {
            // Text that is merely not a number is kept: "low" stays "low", while 250 or "12x"
            // becomes "N/A". A missing index leaves the text empty. In each of these cases the
            // value is NaN, so readers have to test for it.
            const bool digit = std::any_of(day.text.cbegin(), day.text.cend(), [](QChar c) { return c.isDigit(); });
            if (isNumber || digit || day.text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                || day.text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                day.text = QStringLiteral("N/A");
            day.value = std::numeric_limits<double>::quiet_NaN();
        } else if (day.text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
            // The text "5e-1" becomes "0.5"; the value is unchanged.
            day.text = QString::number(day.value, 'f', QLocale::FloatingPointShortest);
        }
        days.append(day);
    }
    return {std::move(days), {}};
}

} // namespace teesky
