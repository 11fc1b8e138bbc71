/*
 * Feeds JSON answers, from test data files or written inline, to the parsers for the course list,
 * nearby list, course detail and UV list, and checks the records that come back. A parser returns
 * a result with ok(), an error text and a value, so the tests look at ok() before they read the
 * value. Course lists are packed into a CourseList, and a generic document reader serves as the
 * yardstick for the quick ones. Most input comes as table rows, often as a JSON fragment that the
 * test splices into a complete answer.
 */
#include "common/serviceprocess.h"
#include "service/courserecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

using namespace teesky;
using teesky::test::testData;

class TestCourseRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared and calls the slot with the _data suffix
    // first to fill the table for its namesake. A pair must keep matching names, or the test runs
    // without its rows.
    void fastReaderAgreesWithTheDocument_data();
    void fastReaderAgreesWithTheDocument();
    void courseListQuirks();
    void nearbyListIgnoresKeywords();
    void brokenAnswersAreErrors_data();
    void brokenAnswersAreErrors();
    void emptyListIsNotAnError();
    void detailWithNullAddressAndNoContact();
    void detailKeepsPositionAsItStands();
    void detailTimezone_data();
    void detailTimezone();
    void detailAttribution_data();
    void detailAttribution();
    void numberPositionInDecimalDegrees_data();
    void numberPositionInDecimalDegrees();
    void shortOrEmptyDetail_data();
    void shortOrEmptyDetail();
    void sameCourseId_data();
    void sameCourseId();
    void uvList();
    void longShownTextsAreCut_data();
    void longShownTextsAreCut();
    void listKeepsEveryText_data();
    void listKeepsEveryText();
    void listReadsInPlaceOrFromACopy();
};

// The indexes below count the entries that were kept, so an entry newly accepted or left out by
// the parser shifts those after it.
void TestCourseRecords::courseListQuirks()
{
    const auto parsed = parseCourseList(testData(QStringLiteral("courselist-quirks.json")));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    // The entry without an ID and the non-object are left out.
    QCOMPARE(parsed.value.size(), 6);

    const CourseEntry &numberId = parsed.value.at(0);
    QCOMPARE(numberId.id, QStringLiteral("1012"));
    // label() joins course name and town with a comma and a space.
    QCOMPARE(numberId.label(), QStringLiteral("Oakmont Country Club, Oakmont"));

    const CourseEntry &textId = parsed.value.at(1);
    QCOMPARE(textId.id, QStringLiteral("1013"));
    // Empty keywords are present but empty, which differs from the missing keywords further down;
    // has_value() tells the two apart.
    QVERIFY(textId.keywords.has_value());
    QVERIFY(textId.keywords->isEmpty());

    // An ID with a fraction keeps it: the text is 7.5, not 7 or 8.
    QCOMPARE(parsed.value.at(2).id, QStringLiteral("7.5"));

    const CourseEntry &noTown = parsed.value.at(3);
    QVERIFY(!noTown.town.has_value());
    // Without a town the label still ends in the separator, so the comma and the trailing space
    // belong to the expected text.
    QCOMPARE(noTown.label(), QStringLiteral("No Town Links, "));

    const CourseEntry &numberKeywords = parsed.value.at(4);
    // Keywords that yield no text are reported as absent, and the rest of the entry, here the
    // town, is read all the same.
    QVERIFY(!numberKeywords.keywords.has_value());
    QCOMPARE(*numberKeywords.town, QStringLiteral("Köln"));

    QCOMPARE(*parsed.value.at(5).coursename, QStringLiteral("東京ゴルフ倶楽部"));
}

void TestCourseRecords::nearbyListIgnoresKeywords()
{
    // The same answer gives entries with keywords in courseListQuirks(), so their absence here
    // comes from the nearby parser and not from the data. The count of 6 shows that it leaves out
    // the same entries.
    const auto parsed = parseNearbyCourses(testData(QStringLiteral("courselist-quirks.json")));
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.value.size(), 6);
    for (const CourseEntry &entry : parsed.value)
        QVERIFY(!entry.keywords.has_value());
}

// Two kinds of bad answer are mixed here: text that isn't complete JSON, and valid JSON whose
// outermost value isn't an array, such as {"ID":1} or 1.
void TestCourseRecords::brokenAnswersAreErrors_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray(R"([{"ID":1,"coursename":"Oak)");
    QTest::newRow("object, not array") << QByteArray(R"({"ID":1})");
    QTest::newRow("html error page") << QByteArray("<html><body>500</body></html>");
    QTest::newRow("bare number") << QByteArray("1");
}

// One answer goes through all four parsers, since they share the rule that the outermost value
// must be a complete array.
void TestCourseRecords::brokenAnswersAreErrors()
{
    QFETCH(QByteArray, answer);
    const auto list = parseCourseList(answer);
    QVERIFY(!list.ok());
    // A failed parse must leave no half-read entries behind. In the truncated row the ID 1 has
    // already gone by when the text breaks off inside the name, and the list is still empty.
    QVERIFY(list.value.isEmpty());
    QVERIFY(!parseNearbyCourses(answer).ok());
    QVERIFY(!parseUvList(answer).ok());
    QVERIFY(!parseCourseDetail(answer).ok());
}

// An empty array means that there are no courses, which callers can tell from a failure by ok().
// The detail parser differs: shortOrEmptyDetail() expects the same "[]" to be an error.
void TestCourseRecords::emptyListIsNotAnError()
{
    const auto list = parseCourseList("[]");
    QVERIFY(list.ok());
    QVERIFY(list.value.isEmpty());
}

void TestCourseRecords::detailWithNullAddressAndNoContact()
{
    const auto parsed = parseCourseDetail(testData(QStringLiteral("course-null-address.json")));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    const CourseDetail &c = parsed.value;
    QCOMPARE(c.id, QStringLiteral("1005"));
    // A null address becomes an empty optional, while phone and homepage are plain strings that
    // are empty when the course has none.
    QVERIFY(!c.address.has_value());
    QVERIFY(c.phone.isEmpty());
    QVERIFY(c.homepage.isEmpty());
    QCOMPARE(c.coursename, QStringLiteral("Kingsbarns Golf Links"));
    QCOMPARE(c.country, QStringLiteral("United Kingdom"));
    // Latitude and longitude are held as text, so the comparison is exact to the last digit.
    QCOMPARE(c.lat, QStringLiteral("56.299"));
    QCOMPARE(c.lon, QStringLiteral("-2.652"));
    QCOMPARE(c.array.size(), 1);
}

void TestCourseRecords::detailKeepsPositionAsItStands()
{
    // A position sent as text must not pass through a double on its way: 56.0420 would come back
    // as 56.042.
    const auto parsed = parseCourseDetail(testData(QStringLiteral("course-text-position.json")));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value.id, QStringLiteral("1004"));
    QCOMPARE(parsed.value.lat, QStringLiteral("56.0420")); // text, trailing zero kept
    QCOMPARE(parsed.value.lon, QStringLiteral("-2.82"));
    QCOMPARE(*parsed.value.address, QStringLiteral("1 Fairway Road, Gullane"));
    // The whole array travels on, not only element 0.
    QCOMPARE(parsed.value.array.size(), 2);
}

// The course's clock: a text is kept; absent, or anything but a text, is none.
void TestCourseRecords::detailTimezone_data()
{
    // The column holds a raw piece of JSON with its leading comma. An empty piece therefore leaves
    // a valid object without the field, which is how the "absent" row works.
    QTest::addColumn<QByteArray>("field");
    // The optional separates "no time zone" from an empty text, which a plain QString column would
    // blur.
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::newRow("IANA name") << QByteArray(R"(,"timezone":"Pacific/Apia")") << std::optional<QString>(QStringLiteral("Pacific/Apia"));
    QTest::newRow("absent") << QByteArray() << std::optional<QString>();
    QTest::newRow("null") << QByteArray(R"(,"timezone":null)") << std::optional<QString>();
    QTest::newRow("number") << QByteArray(R"(,"timezone":13)") << std::optional<QString>();
    QTest::newRow("object") << QByteArray(R"(,"timezone":{"name":"Europe/Oslo"})") << std::optional<QString>();
    // A time zone of 5000 letters is dropped as a whole and not shortened, as part of a zone name
    // would be of no use. Credits in detailAttribution() are cut instead.
    QTest::newRow("far too long") << QByteArray(R"(,"timezone":")" + QByteArray(5000, 'A') + R"(")")
                                  << std::optional<QString>();
}

void TestCourseRecords::detailTimezone()
{
    QFETCH(QByteArray, field);
    QFETCH(std::optional<QString>, expected);
    // The fragment goes between the last fixed field and the closing brackets, so the "null" row
    // reads ..."lon":-171.77,"timezone":null}].
    const QByteArray answer = R"([{"ID":7,"coursename":"Apia Park","lat":-13.83,"lon":-171.77)" + field + "}]";
    const auto parsed = parseCourseDetail(answer);
    // A bad time zone doesn't fail the course: the parse succeeds in each row, and only the field
    // is left empty.
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value.timezone, expected);
}

// The data credits: a text or an array of texts, each a line; the rest is
// none, and a flood is cut to a few short lines.
void TestCourseRecords::detailAttribution_data()
{
    QTest::addColumn<QByteArray>("field");
    // No credits are an empty list, so the absent, null and object rows share one expected value.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("both sources")
        << QByteArray(R"(,"attribution":["Weather data: MET Norway","Course data: \u00a9 OpenStreetMap contributors"])")
        << QStringList({"Weather data: MET Norway", "Course data: \u00a9 OpenStreetMap contributors"});
    QTest::newRow("one text") << QByteArray(R"(,"attribution":"Weather data: MET Norway")")
                              << QStringList({"Weather data: MET Norway"});
    QTest::newRow("absent") << QByteArray() << QStringList();
    QTest::newRow("null") << QByteArray(R"(,"attribution":null)") << QStringList();
    // The number 7 and the blank text give no line. In the third text the line break and the two
    // spaces after it shrink to one space, so "A\n  B" becomes "A B" and stays on one line.
    QTest::newRow("number and blanks left out") << QByteArray(R"(,"attribution":[7,"  ","A\n  B"])")
                                                << QStringList({"A B"});
    QTest::newRow("object") << QByteArray(R"(,"attribution":{"weather":"MET Norway"})") << QStringList();
    // Both limits show here: the 500 letters are cut to 80 without an ellipsis, and of six texts
    // the first four stay, so "e" and "f" are dropped.
    QTest::newRow("flood") << QByteArray(R"(,"attribution":[")" + QByteArray(500, 'x') + R"(","b","c","d","e","f"])")
                           << QStringList({QString(80, QLatin1Char('x')), "b", "c", "d"});
}

void TestCourseRecords::detailAttribution()
{
    QFETCH(QByteArray, field);
    QFETCH(QStringList, expected);
    const QByteArray answer = R"([{"ID":7,"coursename":"Oslo GK","lat":59.9,"lon":10.7)" + field + "}]";
    const auto parsed = parseCourseDetail(answer);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value.attribution, expected);
}

// Numbers must come out as plain decimals. QString::number() in its default format would turn
// 0.00005 into "5e-05", which is the form these rows rule out.
void TestCourseRecords::numberPositionInDecimalDegrees_data()
{
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("lon");
    QTest::newRow("near the equator") << QByteArray(R"("lat":0.00005,"lon":-0.00001)") << QStringLiteral("0.00005")
                                      << QStringLiteral("-0.00001");
    // The exponent is worked out and not copied: 5E-5 reads 0.00005, and 1.5e1 reads 15 without a
    // decimal point.
    QTest::newRow("exponent in the answer") << QByteArray(R"("lat":5E-5,"lon":1.5e1)") << QStringLiteral("0.00005")
                                            << QStringLiteral("15");
    QTest::newRow("ordinary") << QByteArray(R"("lat":56.299,"lon":-2.652)") << QStringLiteral("56.299")
                              << QStringLiteral("-2.652");
}

void TestCourseRecords::numberPositionInDecimalDegrees()
{
    QFETCH(QByteArray, position);
    QFETCH(QString, lat);
    QFETCH(QString, lon);
    // The object holds an ID and a position and nothing else, so this also shows that a missing
    // name, town or country doesn't make the answer an error.
    const auto parsed = parseCourseDetail(R"([{"ID":7,)" + position + "}]");
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value.lat, lat);
    QCOMPARE(parsed.value.lon, lon);
}

// Most rows are valid JSON arrays that still give no usable course: no first element, one that
// isn't an object, or one without an ID or a full position.
void TestCourseRecords::shortOrEmptyDetail_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("three characters") << QByteArray("[ ]");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("element is not an object") << QByteArray("[12]");
    QTest::newRow("no id") << QByteArray(R"([{"lat":1,"lon":2}])");
    // A latitude alone is not enough; both halves of the position are required.
    QTest::newRow("no position") << QByteArray(R"([{"ID":3,"lat":1}])");
    QTest::newRow("position of the wrong type") << QByteArray(R"([{"ID":3,"lat":true,"lon":null}])");
}

void TestCourseRecords::shortOrEmptyDetail()
{
    QFETCH(QByteArray, answer);
    const auto parsed = parseCourseDetail(answer);
    QVERIFY(!parsed.ok());
    // The error text must say something, since ok() being false would by itself leave the user or
    // the log with nothing to show.
    QVERIFY(!parsed.error.isEmpty());
}

void TestCourseRecords::sameCourseId_data()
{
    // The columns are QJsonValue and not QString because the type of an ID is part of what is
    // tested.
    QTest::addColumn<QJsonValue>("a");
    QTest::addColumn<QJsonValue>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("number and text") << QJsonValue(12) << QJsonValue(QStringLiteral("12")) << true;
    QTest::newRow("text and number") << QJsonValue(QStringLiteral("12")) << QJsonValue(12.0) << true;
    QTest::newRow("two numbers") << QJsonValue(1012) << QJsonValue(1012) << true;
    QTest::newRow("different") << QJsonValue(12) << QJsonValue(13) << false;
    // Two texts are not turned into numbers first: "12" and "012" would be equal as numbers but
    // are different IDs.
    QTest::newRow("texts compared as texts") << QJsonValue(QStringLiteral("12")) << QJsonValue(QStringLiteral("012"))
                                             << false;
    // 2147483648 is one more than a signed 32-bit integer can hold, so going through int would
    // break the match.
    QTest::newRow("large number") << QJsonValue(2147483648.0) << QJsonValue(QStringLiteral("2147483648")) << true;
    // Comparing two null QJsonValues with == gives true, so the function needs its own rule that a
    // missing ID matches nothing.
    QTest::newRow("null never matches") << QJsonValue() << QJsonValue() << false;
    QTest::newRow("bool is no id") << QJsonValue(true) << QJsonValue(QStringLiteral("true")) << false;
}

void TestCourseRecords::sameCourseId()
{
    QFETCH(QJsonValue, a);
    QFETCH(QJsonValue, b);
    QFETCH(bool, same);
    // The namespace is needed: inside the class the plain name finds this test slot and hides the
    // free function.
    QCOMPARE(teesky::sameCourseId(a, b), same);
}

void TestCourseRecords::uvList()
{
    // Five elements must give five results, including the ones without a usable number, so that a
    // position in the list still means the same element of the answer.
    const auto parsed = parseUvList(R"([{"UV index":2.5},{"UV index":"3.1"},{"UV index":0},{"date":"x"},{"UV index":"n/a"}])");
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value.size(), 5);
    QCOMPARE(parsed.value[0].text, QStringLiteral("2.5"));
    QCOMPARE(parsed.value[0].value, 2.5);
    QCOMPARE(parsed.value[1].text, QStringLiteral("3.1"));
    QCOMPARE(parsed.value[1].value, 3.1);
    QCOMPARE(parsed.value[2].text, QStringLiteral("0"));
    // An element without "UV index" holds its place with NaN as its value. NaN is unequal to
    // itself, hence std::isnan() and no comparison with an expected number.
    QVERIFY(std::isnan(parsed.value[3].value));
    // Text that isn't a number is kept for display while its value is NaN, so the two members can
    // disagree.
    QCOMPARE(parsed.value[4].text, QStringLiteral("n/a"));
    QVERIFY(std::isnan(parsed.value[4].value));
}

// The rows carry no expected result. The generic reader supplies it, so a new row needs only the
// JSON, whether it is valid or not.
void TestCourseRecords::fastReaderAgreesWithTheDocument_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("plain") << QByteArray(R"([{"ID":1,"coursename":"A","town":"B","keywords":"k"}])");
    QTest::newRow("escapes") << QByteArray(R"([{"ID":"7","coursename":"O\"Neil \u00e9\n","town":"\ud83c\udfcc"}])");
    QTest::newRow("UTF-8") << QByteArray("[{\"ID\":2,\"town\":\"K\xc3\xb6ln\"}]");
    // The byte C3 opens a two-byte UTF-8 sequence, but the closing quote follows it. Both readers
    // must treat the broken sequence alike.
    QTest::newRow("invalid UTF-8") << QByteArray("[{\"ID\":2,\"town\":\"K\xc3\"}]");
    // 9007199254740993 is 2 to the power of 53 plus 1, the first whole number that a double can't
    // hold; the ID text shows whether the readers take it the same way.
    QTest::newRow("number forms") << QByteArray(R"([{"ID":1e3},{"ID":-0},{"ID":12.50},{"ID":9007199254740993}])");
    QTest::newRow("repeated key") << QByteArray(R"([{"ID":1,"town":"a","town":"b"}])");
    // The value of "x" is not kept, but the reader has to step over its nested braces and brackets
    // correctly to find the fields that follow.
    QTest::newRow("nested and other values") << QByteArray(R"([{"ID":1,"x":{"y":[1]},"coursename":null,"town":true}])");
    QTest::newRow("not an object") << QByteArray(R"([{"ID":1},3,"x",{"ID":2}])");
    QTest::newRow("no ID") << QByteArray(R"([{"coursename":"a"},{"ID":2}])");
    QTest::newRow("trailing text") << QByteArray(R"([{"ID":1}] x)");
    QTest::newRow("trailing comma") << QByteArray(R"([{"ID":1},])");
    QTest::newRow("control character") << QByteArray("[{\"ID\":\"a\tb\"}]");
    QTest::newRow("bad number") << QByteArray(R"([{"ID":01}])");
    QTest::newRow("empty") << QByteArray("[ ]");
    QTest::newRow("white space") << QByteArray(" \n[ {\r\n\"ID\" : 5 } ]\t");
    // What a lazy reader might let through or read differently.
    QTest::newRow("lone low surrogate") << QByteArray(R"([{"ID":1,"town":"\udc00"}])");
    QTest::newRow("lone high surrogate") << QByteArray(R"([{"ID":1,"town":"\ud800x"}])");
    // A NUL inside a text is an ordinary character, so lengths must be carried along and not found
    // by searching for a terminator.
    QTest::newRow("NUL escape") << QByteArray(R"([{"ID":"a\u0000","town":"a\u0000b"}])");
    QTest::newRow("escaped key") << QByteArray(R"([{"\u0049D":3,"to\u0077n":"x"}])");
    // This row and the next few put the mistake in a value that no record uses. The whole answer
    // must be judged as the document reader judges it, even where a value is skipped.
    QTest::newRow("bad number elsewhere") << QByteArray(R"([{"ID":1,"x":01}])");
    QTest::newRow("bad literal elsewhere") << QByteArray(R"([{"ID":1,"x":tru}])");
    QTest::newRow("bad null elsewhere") << QByteArray(R"([{"ID":1,"x":nul}])");
    QTest::newRow("control character elsewhere") << QByteArray("[{\"ID\":1,\"x\":\"a\tb\"}]");
    QTest::newRow("bad escape elsewhere") << QByteArray(R"([{"ID":1,"x":"\q"}])");
    QTest::newRow("closing twice") << QByteArray(R"([{"ID":1}]])");
    QTest::newRow("trailing object") << QByteArray(R"([{"ID":1}] {)");
    QTest::newRow("trailing array") << QByteArray(R"([{"ID":1}][])");
    QTest::newRow("trailing string") << QByteArray(R"([{"ID":1}] "x")");
    QTest::newRow("trailing number") << QByteArray(R"([{"ID":1}] 5)");
    QTest::newRow("unclosed array") << QByteArray(R"([{"ID":1})");
    QTest::newRow("unclosed object") << QByteArray(R"([{"ID":1)");
    QTest::newRow("missing colon") << QByteArray(R"([{"ID" 1}])");
    QTest::newRow("missing comma") << QByteArray(R"([{"ID":1 "town":"a"}])");
    QTest::newRow("spaces around numbers") << QByteArray("[{\"ID\" : 12 \n, \"town\":\"a\"}, {\"ID\":-3.5e+2\t}]");
    // 1e400 lies beyond the largest double, about 1.8e308.
    QTest::newRow("number out of range") << QByteArray(R"([{"ID":1e400}])");
    QTest::newRow("keywords not text") << QByteArray(R"([{"ID":1,"keywords":5,"town":["a"]}])");
    QTest::newRow("not an array") << QByteArray(R"({"ID":1})");
    QTest::newRow("a number") << QByteArray("5");
    QTest::newRow("nothing") << QByteArray("");
    // The literal is split before "bing" because a \x escape takes as many hex digits as follow,
    // and b is one: \xb8b would be a single, too large value. The texts mix characters within
    // Latin-1, wider ones and a word with both.
    QTest::newRow("Latin-1 and wider") << QByteArray("[{\"ID\":1,\"coursename\":\"\xc3\x86r\xc3\xb8sk\xc3\xb8" "bing\","
                                                     "\"town\":\"\xe6\x9d\xb1\xe4\xba\xac\",\"keywords\":\"\xc4\xb0stanbul\"}]");
}

void TestCourseRecords::fastReaderAgreesWithTheDocument()
{
    QFETCH(QByteArray, json);
    // The first pass checks the course list and the second the nearby list, with the generic
    // reader told in turn to keep or skip keywords.
    for (bool keywords : {true, false}) {
        const auto list = parseCourseList(json);
        // toList() unpacks the compact CourseList into plain entries, so one set of comparisons
        // serves both result types.
        const Parsed<QList<CourseEntry>> fast
            = keywords ? Parsed<QList<CourseEntry>>{list.value.toList(), list.error} : parseNearbyCourses(json);
        const auto generic = parseEntriesGeneric(json, keywords ? "Course list" : "Nearby list", keywords);
        QCOMPARE(fast.ok(), generic.ok());
        // Errors are compared by their text too, so a failure must be worded alike by both
        // readers.
        QCOMPARE(fast.error, generic.error);
        // Equal sizes are checked before the loop, which indexes both lists with the same i.
        QCOMPARE(fast.value.size(), generic.value.size());
        for (qsizetype i = 0; i < fast.value.size(); ++i) {
            QCOMPARE(fast.value[i].id, generic.value[i].id);
            QCOMPARE(fast.value[i].coursename, generic.value[i].coursename);
            QCOMPARE(fast.value[i].town, generic.value[i].town);
            QCOMPARE(fast.value[i].keywords, generic.value[i].keywords);
        }
    }
}

namespace {
QByteArray jsonText(const QString &text)
{
    // A text is wrapped in an array to let Qt do the quoting and escaping, then the brackets are
    // taken off: ["Troon"] becomes "Troon" with its quotes, ready to be put into an object.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}
} // namespace

void TestCourseRecords::longShownTextsAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Lengths count UTF-16 units. In the last row the pair fills the unit at kShownTextLimit - 1
    // and the one after it, so a cut at the limit would leave half a character; the text is cut
    // one unit earlier.
    const QString limit(kShownTextLimit, u'a');
    QTest::newRow("short") << "Troon" << "Troon";
    // A text of exactly the limit stays whole. The three dots are added on top of the limit, so a
    // cut text can be up to kShownTextLimit + 3 units long.
    QTest::newRow("at the limit") << limit << limit;
    QTest::newRow("one over") << limit + u'b' << limit + "...";
    QTest::newRow("10,000 characters") << QString(10000, u'x') << QString(kShownTextLimit, u'x') + "...";
    // A pair that straddles the limit goes whole.
    QTest::newRow("surrogate pair at the cut") << QString(kShownTextLimit - 1, u'a') + QStringLiteral("\U0001F3CCz")
                                               << QString(kShownTextLimit - 1, u'a') + "...";
}

void TestCourseRecords::longShownTextsAreCut()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text), shown);

    // Course list (both readers), nearby list and course detail cut what they
    // show; keywords and the analytics label keep the whole text.
    const QByteArray t = jsonText(text);
    const QByteArray entry = "{\"ID\":1,\"coursename\":" + t + ",\"town\":" + t + ",\"keywords\":" + t + "}";
    // The second list adds an entry with a nested object under a key that isn't kept, so the same
    // texts are checked in an answer of that shape too.
    for (const QByteArray &list : QList<QByteArray>{"[" + entry + "]", "[" + entry + ",{\"ID\":2,\"x\":{}}]"}) {
        const auto parsed = parseCourseList(list);
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        QCOMPARE(*parsed.value.first().coursename, shown);
        QCOMPARE(*parsed.value.first().town, shown);
        // Keywords stay whole, so a search can still match words beyond the limit.
        QCOMPARE(*parsed.value.first().keywords, text);
    }
    QCOMPARE(*parseNearbyCourses("[" + entry + "]").value.first().coursename, shown);
    // The town is the short "T", which makes the joined label below easy to read and shows where
    // each long text lands in it.
    const auto detail = parseCourseDetail("[{\"ID\":1,\"lat\":1,\"lon\":2,\"coursename\":" + t + ",\"town\":\"T\",\"country\":"
                                          + t + ",\"address\":" + t + ",\"phone\":" + t + ",\"homepage\":" + t + "}]");
    QVERIFY2(detail.ok(), qPrintable(detail.error));
    QCOMPARE(detail.value.coursename, shown);
    QCOMPARE(detail.value.country, shown);
    QCOMPARE(*detail.value.address, shown);
    QCOMPARE(detail.value.phone, text);
    QCOMPARE(detail.value.homepage, text);
    // The label is built from the uncut texts: for "Troon" it reads "Troon @ T, Troon". Building
    // it from the shown fields would add the dots to it in the long rows.
    QCOMPARE(detail.value.loadEventLabel, text + " @ T, " + text);
}

// The tests run with a QCoreApplication and need no display. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCourseRecords)
#include "tst_courserecords.moc"

void TestCourseRecords::listKeepsEveryText_data()
{
    QTest::addColumn<QString>("text");
    // Tells whether the text needs 16 bits per character in the arena. Latin-1 text, up to ÿ
    // (U+00FF), fits in 8; one character beyond it, such as İ (U+0130), makes the whole text wide.
    QTest::addColumn<bool>("wide");
    QTest::newRow("ASCII") << "Troon" << false;
    QTest::newRow("Latin-1") << QStringLiteral("Ærøskøbing ÿ") << false;
    QTest::newRow("wider than Latin-1") << QStringLiteral("İstanbul") << true;
    QTest::newRow("other script") << QStringLiteral("東京ゴルフ倶楽部") << true;
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F3CC Golf \U0001F3CC") << true;
    QTest::newRow("NUL and noncharacter") << QStringLiteral("a\u0000b\uFFFF") << true;
    // An empty town is still present and narrow, in contrast to keywords that were not set at all.
    QTest::newRow("empty") << QString() << false;
}

// Every text comes back from the list's arena as it went in, next to texts
// of other widths, and a copy of the list outlives the original.
void TestCourseRecords::listKeepsEveryText()
{
    QFETCH(QString, text);
    QFETCH(bool, wide);
    QList<CourseEntry> entries;
    for (int i = 0; i < 3; ++i) {
        CourseEntry e;
        // The number in front makes the IDs differ even in the row with the empty text.
        e.id = QString::number(i) + text;
        // Only the middle entry has the row's text as its name. Its neighbours have a Latin-1
        // name, so narrow and wide texts lie side by side and a wrong offset or width would show.
        e.coursename = i == 1 ? text : QStringLiteral("Köln");
        e.town = text;
        if (i != 2)
            e.keywords = text + QStringLiteral("東");
        entries << e;
    }
    // The optional lets the test destroy the original at a chosen moment. If the copy merely
    // pointed into the original's storage, the reads after reset() would go to freed memory.
    std::optional<CourseList> original(entries);
    const CourseList list = *original;
    original.reset();
    QCOMPARE(list.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const CourseEntry e = list.at(i);
        QCOMPARE(e.id, entries[i].id);
        QCOMPARE(e.coursename, entries[i].coursename);
        QCOMPARE(e.town, entries[i].town);
        QCOMPARE(e.keywords, entries[i].keywords);
        // Width is decided text by text: the town stays narrow in the Latin-1 rows although the
        // keywords beside it end in a wide character.
        QCOMPARE(list.stored(i, CourseField::Town).wide, wide);
        QVERIFY(list.stored(i, CourseField::Town).present());
    }
    // The third entry was given no keywords, and both ways of asking must say so: stored() isn't
    // present and text() is nullopt, not an empty text.
    QVERIFY(!list.stored(2, CourseField::Keywords).present());
    QCOMPARE(list.text(2, CourseField::Keywords), std::nullopt);

    // The same texts through the reader, as the service would send them.
    QJsonArray array;
    for (const CourseEntry &e : entries) {
        QJsonObject o{{"ID", e.id}, {"coursename", *e.coursename}, {"town", *e.town}};
        // Absent keywords are left out of the object altogether, so the parser meets a missing key
        // here and not a null.
        if (e.keywords)
            o.insert("keywords", *e.keywords);
        array.append(o);
    }
    const auto parsed = parseCourseList(QJsonDocument(array).toJson());
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.value.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(parsed.value.at(i).id, entries[i].id);
        QCOMPARE(parsed.value.at(i).coursename, entries[i].coursename);
        QCOMPARE(parsed.value.at(i).town, entries[i].town);
        QCOMPARE(parsed.value.at(i).keywords, entries[i].keywords);
    }
}

// The reader reads an answer with spare room behind it in place and copies
// one without; both give the same list.
void TestCourseRecords::listReadsInPlaceOrFromACopy()
{
    const QByteArray json = R"([{"ID":1,"coursename":"A","town":"B","keywords":"k"},{"ID":"x2","town":"T\u00f6"}])";
    QByteArray roomy = json;
    // The assignment shares the bytes of json; reserve() detaches, so the spare 64 bytes belong to
    // roomy alone and json stays as it is.
    roomy.reserve(json.size() + 64);
    // fromRawData() wraps the bytes without owning them or having room behind them, so json has to
    // outlive the loop.
    for (const QByteArray &bytes : {QByteArray::fromRawData(json.constData(), json.size()), roomy}) {
        const auto parsed = parseCourseList(bytes);
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        QCOMPARE(parsed.value.size(), 2);
        QCOMPARE(parsed.value.at(1).id, QStringLiteral("x2"));
        QCOMPARE(parsed.value.at(1).town, QStringLiteral("Tö"));
        QCOMPARE(parsed.value.at(1).keywords, std::nullopt);
    }
}
