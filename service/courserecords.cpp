#include "courserecords.h"

#include "servicelog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>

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

Parsed<QList<CourseEntry>> parseEntries(const QByteArray &answer, const char *what,
                                        bool withKeywords)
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
        if (withKeywords)
            entry.keywords = textField(object, QLatin1String("keywords"));
        entries.append(std::move(entry));
    }
    if (skipped > 0)
        qCDebug(lcService) << what << "skipped" << skipped << "entries without an object or ID";
    return {std::move(entries), {}};
}

QString textOrEmpty(const QJsonObject &object, QLatin1String key)
{
    return textField(object, key).value_or(QString());
}

} // namespace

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
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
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
    detail.coursename = textOrEmpty(course, QLatin1String("coursename"));
    detail.town = textOrEmpty(course, QLatin1String("town"));
    detail.country = textOrEmpty(course, QLatin1String("country"));
    detail.address = textField(course, QLatin1String("address"));
    detail.phone = textOrEmpty(course, QLatin1String("phone"));
    detail.homepage = textOrEmpty(course, QLatin1String("homepage"));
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
