/*
 * Checks CourseMatcher in two ways: against hand-written answers on a nine-course fixture, and
 * against referenceSearch(), a plain search, on random and very large lists. Each test gives the
 * matcher a dictionary, usually sets the three fields to look in, and searches. Hits carry a
 * dictionary position and a count, and ids() turns the positions into course ids so that a failure
 * shows which courses differ. Order matters throughout: hits are sorted by their counts compared
 * as text, and ties stay in dictionary order.
 */
#include "common/matcherreference.h"
#include "search/coursematcher.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {

CourseEntry course(const QString &id, const QString &town, const QString &name, const QString &keywords)
{
    CourseEntry e;
    e.id = id;
    e.town = town;
    e.coursename = name;
    e.keywords = keywords;
    return e;
}

// A small dictionary whose entries each show one quirk.
QList<CourseEntry> fixture()
{
    QList<CourseEntry> d;
    d << course(QStringLiteral("a"), QStringLiteral("Oakridge"), QStringLiteral("Oakridge Golf Club"), QStringLiteral("oak ridge"));
    d << course(QStringLiteral("b"), QStringLiteral("Oakville"), QStringLiteral("Glen Abbey"), QString());
    d << course(QStringLiteral("c"), QStringLiteral("Pinehurst"), QStringLiteral("No 2"), QStringLiteral("sandhills oak"));
    d << course(QStringLiteral("d"), QStringLiteral("Aaaa"), QStringLiteral("Links"), QString());
    d << course(QStringLiteral("e"), QStringLiteral("Köln"), QStringLiteral("GOLF CLUB KÖLN"), QStringLiteral("rhein"));
    d << course(QStringLiteral("f"), QStringLiteral("İstanbul"), QStringLiteral("Kemer"), QString());
    CourseEntry noTown = course(QStringLiteral("g"), QString(), QStringLiteral("Oak Tree"), QString());
    // Leaves the town without a value, which is not the same as the empty text passed above. The
    // course must still be found by its name.
    noTown.town.reset();
    d << noTown;
    // Eleven hits (one town, ten keywords) against two: 10 sorts before 2.
    d << course(QStringLiteral("h"), QStringLiteral("Golf"), QStringLiteral("x"), QStringLiteral("golf golf golf golf golf golf golf golf golf golf"));
    d << course(QStringLiteral("i"), QStringLiteral("Golf"), QStringLiteral("Golf"), QStringLiteral("golf"));
    return d;
}

// Keeps the order of the hits, so comparing the lists checks the ranking as well as the selection.
// The hits must come from a search over this same dictionary, or the positions would not fit.
QStringList ids(const QList<CourseEntry> &d, const QList<CourseMatcher::Hit> &hits)
{
    QStringList out;
    for (const auto &h : hits)
        out << d[h.i].id;
    return out;
}

} // namespace

class TestCourseMatcher : public QObject
{
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void countsCompareAsText();
    void sameAsReferenceOnRandomData();
    void keysChoseTheFields();
    void largeListAsReference_data();
    void largeListAsReference();
};

void TestCourseMatcher::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Courses b, c and g hold "oak" once each and keep their dictionary order; a holds it in town,
    // name and keywords and so comes last.
    QTest::newRow("single hits first") << "oak" << QStringList{"b", "c", "g", "a"};
    QTest::newRow("case does not matter") << "OaK" << QStringList{"b", "c", "g", "a"};
    // The space is part of the search: "oak ridge" and "oak tree" match, but the keywords of c end
    // in "oak" and do not.
    QTest::newRow("trailing space") << "oak " << QStringList{"a", "g"};
    QTest::newRow("keywords only") << "sandhill" << QStringList{"c"};
    // "aaaa" holds "aaa" at two overlapping places, which count as one.
    QTest::newRow("non-overlapping") << "aaa" << QStringList{"d"};
    QTest::newRow("Unicode lower case") << "KÖLN" << QStringList{"e"};
    QTest::newRow("length-changing lower case") << "İSTANBUL" << QStringList{"f"};
    QTest::newRow("10 sorts before 2") << "golf" << QStringList{"a", "e", "h", "i"};
    QTest::newRow("two characters") << "oa" << QStringList{"b", "c", "g", "a"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestCourseMatcher::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const QList<CourseEntry> d = fixture();
    CourseMatcher m;
    m.setDictionary(d);
    m.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
    const auto hits = m.search(text);
    QCOMPARE(ids(d, hits), expected);
    if (text == QLatin1String("golf")) {
        // Course h holds "golf" once in the town and ten times in the keywords, 11 in all, and i
        // holds it three times. The expected counts are one lower, 10 and 2, and as text "10"
        // comes before "2".
        QCOMPARE(hits.at(2).numOccurrences, 10);
        QCOMPARE(hits.at(3).numOccurrences, 2);
    }
}

void TestCourseMatcher::countsCompareAsText()
{
    QVERIFY(CourseMatcher::countTextLess(10, 2));
    QVERIFY(CourseMatcher::countTextLess(0, 1));
    QVERIFY(!CourseMatcher::countTextLess(2, 10));
    // Equal counts are not less in either direction, as a sort needs of its comparison.
    QVERIFY(!CourseMatcher::countTextLess(3, 3));
}

void TestCourseMatcher::sameAsReferenceOnRandomData()
{
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    // Few letters make short random texts match often. The others are there for lower-casing: İ
    // becomes longer, and Ö and Σ meet their own small forms.
    const QString alphabet = QStringLiteral("abcab ÖöİßΣσ-");
    auto word = [&](int max) {
        QString w;
        // The length runs from 0 to max - 1, so empty fields and empty searches turn up too.
        for (int i = rng.bounded(max); i > 0; --i)
            w += alphabet[rng.bounded(int(alphabet.size()))];
        return w;
    };
    for (int round = 0; round < 20; ++round) {
        QList<CourseEntry> d;
        for (int i = 0; i < 200; ++i)
            d << course(QString::number(i), word(12), word(16), word(20));
        CourseMatcher m;
        m.setDictionary(d);
        m.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
        for (int q = 0; q < 30; ++q) {
            const QString text = word(5);
            const auto got = m.search(text);
            const auto want = referenceSearch(d, text);
            // Also proves both lists equally long, which the loop below relies on when it indexes
            // want.
            QCOMPARE(ids(d, got), ids(d, want));
            for (qsizetype k = 0; k < got.size(); ++k)
                QCOMPARE(got[k].numOccurrences, want[k].numOccurrences);
        }
    }
}

void TestCourseMatcher::keysChoseTheFields()
{
    const QList<CourseEntry> d = fixture();
    CourseMatcher m;
    m.setDictionary(d);
    // The word "sandhill" stands only in the keywords of c, so a search of towns alone finds
    // nothing.
    QCOMPARE(ids(d, m.search(QStringLiteral("sandhill"))), QStringList{}); // town only by default
    // None fills the places that are not used. The keys change after the dictionary was set, and
    // the next search must already follow them.
    m.setKeys({MatchField::Keywords, MatchField::None, MatchField::None});
    QCOMPARE(ids(d, m.search(QStringLiteral("sandhill"))), QStringList{QStringLiteral("c")});
}


void TestCourseMatcher::largeListAsReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("common trigram") << "oak";
    QTest::newRow("longer text") << "glenmor";
    QTest::newRow("rare, far apart") << "zqx";
    QTest::newRow("more than 255 times in one field") << "ab ";
    QTest::newRow("two characters") << "zq";
    QTest::newRow("wide text") << "köln";
    QTest::newRow("text wider than Latin-1") << "σαλ";
}

// 160,000 courses: field numbers far apart (long posting deltas), a field
// holding a trigram more often than a count byte holds, Latin-1 and wider
// fields side by side; the answers must be the plain search's.
void TestCourseMatcher::largeListAsReference()
{
    QFETCH(QString, text);
    // Static, so the 160,000 courses are built once and shared by all the data rows.
    static const QList<CourseEntry> d = [] {
        QRandomGenerator rng(11);
        const QStringList syllables = {QStringLiteral("oak"), QStringLiteral("glen"), QStringLiteral("mor"), QStringLiteral("ash"),
                                       QStringLiteral("Köln"), QStringLiteral("ΣΑΛ"), QStringLiteral("bel"), QStringLiteral("tor")};
        auto word = [&](int parts) {
            QString w;
            for (int i = 0; i < parts; ++i)
                w += syllables[rng.bounded(int(syllables.size()))];
            return w;
        };
        QList<CourseEntry> list;
        list.reserve(160000);
        for (int i = 0; i < 160000; ++i) {
            // Zero to two syllables, so many courses have empty keywords.
            QString keywords = word(rng.bounded(3));
            // True for 7, 53007, 106007 and 159007: four courses, far apart, are the only ones to
            // hold "zqx".
            if (i % 53000 == 7)
                keywords += QStringLiteral(" zqx");
            // Replaces the keywords of one course with 300 copies of "ab ", more than the 255 that
            // fit in a byte. No syllables join to give "ab", so this course is the only hit for
            // that row.
            if (i == 99999)
                keywords = QStringLiteral("ab ").repeated(300);
            list << course(QString::number(i), word(2), word(3) + QStringLiteral(" Golf Club"), keywords);
        }
        return list;
    }();
    CourseMatcher m;
    m.setDictionary(d);
    m.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
    const auto got = m.search(text);
    const auto want = referenceSearch(d, text);
    QCOMPARE(got.size(), want.size());
    // Two empty answers would agree as well, so each row must find something for the comparison to
    // mean anything.
    QVERIFY(!got.isEmpty());
    for (qsizetype k = 0; k < got.size(); ++k) {
        QCOMPARE(got[k].i, want[k].i);
        QCOMPARE(got[k].numOccurrences, want[k].numOccurrences);
    }
}

QTEST_GUILESS_MAIN(TestCourseMatcher)
#include "tst_coursematcher.moc"
