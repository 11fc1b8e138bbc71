// Bytes as a CSV course list: whatever comes in, what the import keeps is
// clean (a name, a real position, no control or bidi characters, bounded).
#include "import/coursecollector.h"
#include "import/csvcoursereader.h"
#include "import/importreport.h"

#include <QSet>

namespace {

// Feeds arbitrary bytes through the CSV reader into a CourseCollector and traps when a kept course
// breaks a rule, which the fuzzer reports as a crash. Rejected input is fine; only what the
// collector keeps is checked, including that source keys are unique.
void checkText(const QString &text, qsizetype maxLength)
{
    if (text.size() > maxLength || text != text.trimmed())
        __builtin_trap();
    // Works on whole code points, so a character stored as a surrogate pair is judged once by its
    // real category.
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || c == 0xFFFD || c == u'<')
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky::server;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ImportReport report;
    CourseCollector collector(&report);
    QString error;
    CsvCourseReader::parse(bytes, QStringLiteral("fuzz.csv"), [&](const RawCourse &raw) { collector.add(raw); },
                           &report, &error);
    QSet<QString> keys;
    for (const ImportedCourse &c : collector.courses()) {
        // Written as a negated range because NaN fails every comparison and so traps too.
        if (c.coursename.isEmpty() || !(c.lat >= -90 && c.lat <= 90 && c.lon >= -180 && c.lon <= 180))
            __builtin_trap();
        if (keys.contains(c.sourceKey))
            __builtin_trap();
        keys.insert(c.sourceKey);
        checkText(c.coursename, CourseCollector::maxNameLength);
        checkText(c.town, CourseCollector::maxFieldLength);
        checkText(c.address, CourseCollector::maxFieldLength);
        checkText(c.keywords, CourseCollector::maxKeywordsLength);
    }
    // Each kept course must have been counted as read.
    if (report.read() < collector.courses().size())
        __builtin_trap();
    return 0;
}
