// The course list of 40,000 courses, bytes to records, against a bare
// QJsonDocument parse of the same bytes.
#include "benchutil.h"
#include "server/sources/generated/coursedata.h"
#include "service/courserecords.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace teesky;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // With the spare capacity that the loader leaves behind an answer.
    QByteArray bytes = teesky::server::CourseData::synthetic(40000).courseListJson();
    bytes.reserve(bytes.size() + 64);
    qsizetype count = 0;
    const double records = bench::medianMs(9, [&] { count = parseCourseList(bytes).value.size(); });
    const double bare = bench::medianMs(9, [&] { count += QJsonDocument::fromJson(bytes).array().size(); });
    const QByteArray name = "course list, " + QByteArray::number(count / 10) + " courses ("
        + QByteArray::number(bytes.size() / 1024) + " kB), bytes to records";
    bench::report(name.constData(), records, "QJsonDocument parse", bare);

    // An answer without spare capacity is copied once for simdjson's padding.
    const QByteArray tight(bytes.constData(), bytes.size());
    const double copied = bench::medianMs(9, [&] { count = parseCourseList(tight).value.size(); });
    bench::report("course list, 40000 courses, bytes to records, answer without padding", copied,
                  "with padding", records);

    // How the cost grows with the list.
    std::printf("growth, course list bytes to records: courses | kB | ms | ns per course | QJsonDocument ms\n");
    for (const int courses : {10000, 40000, 160000}) {
        QByteArray list = teesky::server::CourseData::synthetic(courses).courseListJson();
        list.reserve(list.size() + 64);
        const double ms = bench::medianMs(9, [&] { count = parseCourseList(list).value.size(); });
        const double doc = bench::medianMs(5, [&] { count += QJsonDocument::fromJson(list).array().size(); });
        std::printf("growth, course list: %d | %lld | %.3f | %.1f | %.3f\n", courses, qlonglong(list.size() / 1024), ms,
                    ms * 1e6 / courses, doc);
    }
    std::fflush(stdout);
    return 0;
}
