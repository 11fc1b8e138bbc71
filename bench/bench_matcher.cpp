// The course matcher at 40,000 courses against (a) lower-casing every field
// at each parse and (b) SQLite's FTS5 trigram index on the same texts.
#include "benchutil.h"
#include "server/sources/generated/coursedata.h"
#include "search/coursematcher.h"
#include "service/courserecords.h"

#include <QCoreApplication>
#include <QStringMatcher>

#include <sqlite3.h>

using namespace teesky;

namespace {

// What a first version would do: lower-case each field at every parse.
qsizetype naiveParse(const QList<CourseEntry> &entries, const QString &text)
{
    // The search text is lowered once per parse, the fields again for each entry.
    const QString q = text.toLower();
    qsizetype matched = 0;
    for (const CourseEntry &e : entries) {
        int hits = 0;
        // Pointers, so that no string is copied into the list. A field without a value is passed
        // over.
        for (const std::optional<QString> *f : {&e.town, &e.coursename, &e.keywords}) {
            if (!*f)
                continue;
            const QString lowered = (*f)->toLower();
            // The search goes on behind the last hit, so hits do not overlap: "aa" is found twice
            // in "aaaa", at 0 and at 2. The text must not be empty, as the step would then be
            // zero.
            for (qsizetype at = lowered.indexOf(q); at >= 0; at = lowered.indexOf(q, at + q.size()))
                ++hits;
        }
        // An entry counts once, however many hits its fields have.
        matched += hits > 0 ? 1 : 0;
    }
    return matched;
}

// Builds an index in memory in its constructor and keeps one prepared query for all searches. The
// constructor can stop early, so run is for use when ok is true.
struct Fts
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *query = nullptr;
    bool ok = false;

    explicit Fts(const QList<CourseEntry> &entries)
    {
        // The early returns leave query null, and also db if SQLite gave no handle. The destructor
        // can still run, because finalizing or closing null does nothing.
        if (sqlite3_open(":memory:", &db) != SQLITE_OK)
            return;
        // The trigram tokenizer depends on how SQLite was built. Without it ok stays false, and
        // main leaves this comparison out of the searches.
        if (sqlite3_exec(db, "CREATE VIRTUAL TABLE c USING fts5(town, coursename, keywords, tokenize='trigram')",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::printf("matcher: SQLite has no FTS5 trigram tokenizer here: %s\n", sqlite3_errmsg(db));
            return;
        }
        // One transaction around all the rows; otherwise each insert would be a commit of its own
        // and the build would take longer.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO c(town, coursename, keywords) VALUES(?,?,?)", -1, &insert, nullptr);
        for (const CourseEntry &e : entries) {
            // A missing field goes in as empty text, so an entry still makes one row.
            const QByteArray t = e.town.value_or(QString()).toUtf8(), n = e.coursename.value_or(QString()).toUtf8(),
                             k = e.keywords.value_or(QString()).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since these arrays are gone at the end
            // of the pass. Lengths are in bytes of UTF-8, not in characters.
            sqlite3_bind_text(insert, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, k.constData(), int(k.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A statement has to be reset before it can be bound and stepped again.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        ok = sqlite3_prepare_v2(db, "SELECT rowid FROM c WHERE c MATCH ?", -1, &query, nullptr) == SQLITE_OK;
    }
    ~Fts()
    {
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
    qsizetype run(const QString &text)
    {
        // A quoted phrase: the trigram tokenizer then finds it as a substring.
        QString phrase = text;
        // Inside a quoted phrase a quote is written twice, so a"b is sent as "a""b" and is not
        // read as query syntax.
        phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QByteArray q = (QLatin1Char('"') + phrase + QLatin1Char('"')).toUtf8();
        sqlite3_bind_text(query, 1, q.constData(), int(q.size()), SQLITE_TRANSIENT);
        qsizetype rows = 0;
        // Steps through all the rows, so the time covers the full result and not just the first
        // match.
        while (sqlite3_step(query) == SQLITE_ROW)
            ++rows;
        // Without the reset, the next call could not bind its text.
        sqlite3_reset(query);
        return rows;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto parsed = parseCourseList(teesky::server::CourseData::synthetic(40000).courseListJson());
    const QList<CourseEntry> entries = parsed.value.toList();
    CourseMatcher matcher;
    const double prepare = bench::medianMs(5, [&] {
        // Each run first sets an empty list and waits, so it does not start with the list of the
        // run before. That short step is part of the measured time.
        matcher.setDictionary({});
        matcher.waitUntilPrepared();
        matcher.setDictionary(parsed.value);
        matcher.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
        matcher.prepareInBackground();
        // The preparation runs in the background; waiting here makes the figure cover it to its
        // end. The last run also leaves the matcher ready for the searches below.
        matcher.waitUntilPrepared();
    });
    // The constructor does the whole build, so the clock runs around it. This is a single reading,
    // set beside a median of five.
    QElapsedTimer ftsClock;
    ftsClock.start();
    Fts fts(entries);
    bench::report("matcher prepare (background), 40000 courses", prepare, "SQLite FTS5 trigram index build",
                  double(ftsClock.nsecsElapsed()) / 1e6);

    // No text is shorter than three characters, the least that a trigram index can look up.
    const QList<std::pair<const char *, QString>> texts = {
        {"3 letters", QStringLiteral("oak")},       {"5 letters", QStringLiteral("glenm")},
        {"with a space", QStringLiteral("n gol")},  {"no match", QStringLiteral("xqzjv")},
        {"other script", QStringLiteral("ゴルフ")},
    };
    constexpr int kRuns = 51;
    for (const auto &[label, text] : texts) {
        qsizetype found = 0;
        // found keeps the count of the last run, for the label.
        const double ours = bench::medianMs(kRuns, [&] { found = matcher.search(text).size(); });
        const double naive = bench::medianMs(kRuns, [&] { naiveParse(entries, text); });
        const QByteArray name = QByteArray("matcher parse, 40000 courses, ") + label + " (" + QByteArray::number(found) + " hits)";
        bench::report(name.constData(), ours, "lower-casing per parse", naive);
        if (fts.ok) {
            const double indexed = bench::medianMs(kRuns, [&] { fts.run(text); });
            bench::report(name.constData(), ours, "SQLite FTS5 trigram", indexed);
        }
    }
    std::printf("matcher held, 40000 courses: list %.1f kB, index %.1f kB\n", double(parsed.value.heldBytes()) / 1024,
                double(matcher.preparedBytes()) / 1024);

    // How the cost grows with the list: a 3-letter search (the common case)
    // at four times and sixteen times the courses.
    std::printf("growth, matcher parse \"oak\" (3 letters): courses | hits | ms | ns per course\n");
    for (const int courses : {10000, 40000, 160000}) {
        // A new matcher for each size, so nothing carries over. No preparation is waited for here,
        // but one slow first search would not move a median of 51.
        CourseMatcher grown;
        grown.setDictionary(parseCourseList(teesky::server::CourseData::synthetic(courses).courseListJson()).value);
        grown.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
        qsizetype found = 0;
        const double ms = bench::medianMs(kRuns, [&] { found = grown.search(QStringLiteral("oak")).size(); });
        // Milliseconds times 1e6 are nanoseconds: 0.4 ms over 40,000 courses is 10 ns each. If
        // this column stays level, the cost grows in step with the list.
        std::printf("growth, matcher parse \"oak\": %d | %lld | %.3f | %.1f\n", courses, qlonglong(found), ms,
                    ms * 1e6 / courses);
    }
    std::fflush(stdout);
    return 0;
}
