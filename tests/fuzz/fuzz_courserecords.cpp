// Bytes as each of the service's JSON answers.
#include "service/courserecords.h"

#include <QJsonDocument>
#include <QJsonParseError>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto list = parseCourseList(bytes);
    // Qt's parser refuses a number beyond a double's range (32e652) anywhere;
    // the fast reader passes over fields it does not read without converting
    // them, so there such an answer still reads. Apart from that the fast
    // list reader must agree with the generic document, always.
    QJsonParseError jsonError{};
    (void)QJsonDocument::fromJson(bytes, &jsonError);
    const bool numberQtRefuses = jsonError.error == QJsonParseError::IllegalNumber;
    for (bool keywords : {true, false}) {
        if (numberQtRefuses)
            break;
        const Parsed<QList<CourseEntry>> fast
            = keywords ? Parsed<QList<CourseEntry>>{list.value.toList(), list.error} : parseNearbyCourses(bytes);
        const auto generic = parseEntriesGeneric(bytes, "x", keywords);
        if (fast.ok() != generic.ok() || fast.value.size() != generic.value.size())
            __builtin_trap();
        for (qsizetype i = 0; i < fast.value.size(); ++i) {
            const CourseEntry &a = fast.value[i];
            const CourseEntry &b = generic.value[i];
            if (a.id != b.id || a.coursename != b.coursename || a.town != b.town || a.keywords != b.keywords)
                __builtin_trap();
        }
    }
    for (const CourseEntry &e : list.value)
        (void)e.label();
    // Read in place (spare room behind the bytes) as from a copy.
    QByteArray roomy = bytes;
    roomy.reserve(roomy.size() + 64);
    const auto inPlace = parseCourseList(roomy);
    if (inPlace.error != list.error || inPlace.value.size() != list.value.size())
        __builtin_trap();
    (void)parseNearbyCourses(bytes);
    const auto course = parseCourseDetail(bytes);
    if (course.ok() && course.value.array.isEmpty())
        __builtin_trap(); // a parsed course always has its array
    (void)parseUvList(bytes);
    return 0;
}
