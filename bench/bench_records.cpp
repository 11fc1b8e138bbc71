// The course list of 40,000 courses, bytes to records, against a bare
// QJsonDocument parse of the same bytes.
#include "benchutil.h"
#include "coursedata.h"
#include "service/courserecords.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace teesky;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray bytes = forecastservice::CourseData::synthetic(40000).courseListJson();
    qsizetype count = 0;
    const double records = bench::medianMs(9, [&] { count = parseCourseList(bytes).value.size(); });
    const double bare = bench::medianMs(9, [&] { count += QJsonDocument::fromJson(bytes).array().size(); });
    const QByteArray name = "course list, " + QByteArray::number(count / 10) + " courses ("
        + QByteArray::number(bytes.size() / 1024) + " kB), bytes to records";
    bench::report(name.constData(), records, "QJsonDocument parse", bare);
    return 0;
}
