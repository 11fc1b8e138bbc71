// Bytes as a small course dictionary and a typed text: the matcher's answer
// must equal a plain search that lower-cases every field each time.
#include "common/matcherreference.h"
#include "search/coursematcher.h"



extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    // Lines: the text, then town / name / keywords of each course in turn.
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return 0;
    QList<CourseEntry> d;
    for (qsizetype i = 1; i < lines.size() && d.size() < 64; i += 3) {
        CourseEntry e;
        e.id = QString::number(d.size());
        e.town = lines.value(i);
        if (i + 1 < lines.size())
            e.coursename = lines.value(i + 1);
        if (i + 2 < lines.size())
            e.keywords = lines.value(i + 2);
        d << e;
    }
    CourseMatcher m;
    m.setDictionary(d);
    m.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
    const auto got = m.search(lines.first());
    const auto want = test::referenceSearch(d, lines.first());
    if (got.size() != want.size())
        __builtin_trap();
    for (qsizetype k = 0; k < got.size(); ++k) {
        if (got[k].i != want[k].i || got[k].numOccurrences != want[k].numOccurrences)
            __builtin_trap();
    }
    return 0;
}
