#include "courserecords.h"

#include "serviceendpoints.h"
#include "servicelog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>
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

std::optional<QString> textField(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A direct reader for the common shape of the lists: an array of flat
// objects. It reads straight into entries, skipping the generic document,
// and gives up (nullopt) on anything it does not fully understand, so that
// the generic path decides, with its own errors, exactly as before.
class FlatListReader
{
public:
    FlatListReader(const QByteArray &bytes, bool withKeywords)
        : m_p(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_withKeywords(withKeywords)
    {
    }

    std::optional<QList<CourseEntry>> read()
    {
        QList<CourseEntry> entries;
        skipSpace();
        if (!take('['))
            return std::nullopt;
        skipSpace();
        if (take(']'))
            return atEnd() ? std::optional(entries) : std::nullopt;
        entries.reserve((m_end - m_p) / 120);
        for (;;) {
            skipSpace();
            std::optional<CourseEntry> entry = object();
            if (!entry)
                return std::nullopt;
            if (!entry->id.isEmpty())
                entries.append(std::move(*entry));
            else
                return std::nullopt; // the generic path counts and logs these
            skipSpace();
            if (take(']'))
                break;
            if (!take(','))
                return std::nullopt;
        }
        return atEnd() ? std::optional(std::move(entries)) : std::nullopt;
    }

private:
    enum class Field { Other, Id, Name, Town, Keywords };

    bool atEnd()
    {
        skipSpace();
        return m_p == m_end;
    }
    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool take(char c)
    {
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    std::optional<CourseEntry> object()
    {
        if (!take('{'))
            return std::nullopt;
        CourseEntry entry;
        int seen = 0;
        skipSpace();
        if (take('}'))
            return entry;
        for (;;) {
            skipSpace();
            const std::optional<QString> key = string();
            if (!key)
                return std::nullopt;
            Field field = Field::Other;
            if (*key == QLatin1String("ID"))
                field = Field::Id;
            else if (*key == QLatin1String("coursename"))
                field = Field::Name;
            else if (*key == QLatin1String("town"))
                field = Field::Town;
            else if (m_withKeywords && *key == QLatin1String("keywords"))
                field = Field::Keywords;
            if (field != Field::Other) {
                const int bit = 1 << int(field);
                if (seen & bit)
                    return std::nullopt; // a repeated key: leave it to the generic reader
                seen |= bit;
            }
            skipSpace();
            if (!take(':'))
                return std::nullopt;
            skipSpace();
            if (m_p >= m_end)
                return std::nullopt;
            if (*m_p == '"') {
                std::optional<QString> text = string();
                if (!text)
                    return std::nullopt;
                switch (field) {
                case Field::Id: entry.id = std::move(*text); break;
                case Field::Name: entry.coursename = shownText(*text); break;
                case Field::Town: entry.town = shownText(*text); break;
                case Field::Keywords: entry.keywords = std::move(*text); break;
                case Field::Other: break;
                }
            } else if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) {
                const std::optional<double> n = number();
                if (!n)
                    return std::nullopt;
                if (field == Field::Id)
                    entry.id = jsonScalarText(QJsonValue(*n));
            } else if (!literal("true") && !literal("false") && !literal("null")) {
                return std::nullopt; // nested values and anything else
            }
            skipSpace();
            if (take('}'))
                return entry;
            if (!take(','))
                return std::nullopt;
        }
    }

    bool literal(const char *word)
    {
        const qsizetype n = qsizetype(qstrlen(word));
        if (m_end - m_p >= n && std::equal(word, word + n, m_p)) {
            m_p += n;
            return true;
        }
        return false;
    }

    std::optional<double> number()
    {
        const char *start = m_p;
        take('-');
        if (take('0')) {
        } else if (m_p < m_end && *m_p >= '1' && *m_p <= '9') {
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        } else {
            return std::nullopt;
        }
        if (take('.')) {
            if (!(m_p < m_end && *m_p >= '0' && *m_p <= '9'))
                return std::nullopt;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (!take('+'))
                take('-');
            if (!(m_p < m_end && *m_p >= '0' && *m_p <= '9'))
                return std::nullopt;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        }
        bool ok = false;
        const double value = QByteArray::fromRawData(start, m_p - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    std::optional<QString> string()
    {
        if (!take('"'))
            return std::nullopt;
        const char *start = m_p;
        bool plain = true;
        bool ascii = true;
        while (m_p < m_end && *m_p != '"') {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c < 0x20)
                return std::nullopt;
            if (c == '\\') {
                plain = false;
                if (++m_p >= m_end)
                    return std::nullopt;
            } else if (c >= 0x80) {
                ascii = false;
            }
            ++m_p;
        }
        if (m_p >= m_end)
            return std::nullopt;
        const QByteArrayView raw(start, m_p - start);
        ++m_p;
        if (!plain)
            return std::nullopt; // escapes: the generic reader decodes them
        if (ascii)
            return QString::fromLatin1(raw);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(raw);
        if (utf8.hasError())
            return std::nullopt;
        return text;
    }

    const char *m_p;
    const char *m_end;
    bool m_withKeywords;
};

Parsed<QList<CourseEntry>> parseEntries(const QByteArray &answer, const char *what,
                                        bool withKeywords)
{
    if (std::optional<QList<CourseEntry>> fast = FlatListReader(answer, withKeywords).read())
        return {std::move(*fast), {}};
    return parseEntriesGeneric(answer, what, withKeywords);
}

} // namespace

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

QString shownText(const QString &text)
{
    if (text.size() <= kShownTextLimit)
        return text;
    qsizetype keep = kShownTextLimit;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QLatin1String("...");
}

QString CourseEntry::label() const
{
    return coursename.value_or(QString()) + QLatin1String(", ") + town.value_or(QString());
}

QString jsonScalarText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return ServiceEndpoints::decimalText(d);
    }
    default:
        return {};
    }
}

bool sameCourseId(const QJsonValue &a, const QJsonValue &b)
{
    const QString left = jsonScalarText(a);
    return !left.isNull() && left == jsonScalarText(b);
}

Parsed<QList<CourseEntry>> parseCourseList(const QByteArray &answer)
{
    return parseEntries(answer, "Course list", true);
}

Parsed<QList<CourseEntry>> parseNearbyCourses(const QByteArray &answer)
{
    return parseEntries(answer, "Nearby list", false);
}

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
    detail.loadEventLabel = name + QLatin1String(" @ ") + town + QLatin1String(", ") + country;
    detail.coursename = shownText(name);
    detail.town = shownText(town);
    detail.country = shownText(country);
    detail.address = textField(course, QLatin1String("address"));
    if (detail.address)
        detail.address = shownText(*detail.address);
    detail.phone = textOrEmpty(course, QLatin1String("phone"));
    detail.homepage = textOrEmpty(course, QLatin1String("homepage"));
    detail.timezone = textField(course, QLatin1String("timezone"));
    if (detail.timezone && detail.timezone->size() > 64)
        detail.timezone.reset(); // longer than any zone name
    return {std::move(detail), {}};
}

Parsed<CourseDetail> parseCourseDetail(const QByteArray &answer)
{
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
        const QJsonValue uv = element.toObject().value(QLatin1String("UV index"));
        UvEntry day;
        day.text = jsonScalarText(uv);
        bool isNumber = false;
        day.value = day.text.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(day.value))
            day.value = std::numeric_limits<double>::quiet_NaN();
        days.append(day);
    }
    return {std::move(days), {}};
}

} // namespace teesky
