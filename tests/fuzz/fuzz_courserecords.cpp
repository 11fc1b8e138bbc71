// Bytes as each of the service's JSON answers.
#include "service/courserecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto list = parseCourseList(bytes);
    for (const CourseEntry &e : list.value)
        (void)e.label();
    (void)parseNearbyCourses(bytes);
    const auto course = parseCourseDetail(bytes);
    if (course.ok() && course.value.array.isEmpty())
        __builtin_trap(); // a parsed course always has its array
    (void)parseUvList(bytes);
    return 0;
}
