/*
 * Checks, without any network traffic, that service addresses come out byte for byte as expected,
 * that unusable bases are refused and that odd values cannot change an address. Where a test has a
 * data slot, that slot fills a table and the test body runs once per row, fetching the columns by
 * name. An empty expected address stands for a refusal throughout. The tests build their own
 * endpoints object and share no state, so they can run in any order.
 */
#include "service/serviceendpoints.h"

#include <QUrlQuery>
#include <QtTest>

using namespace teesky;

class TestServiceEndpoints : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void baseAddress_data();
    void baseAddress();
    void builtInAddressIsHttps();
    void loopback_data();
    void loopback();
    void symbolIcon_data();
    void symbolIcon();
    void hostileValuesStayValues_data();
    void hostileValuesStayValues();
    void coordinatesInDecimalDegrees_data();
    void coordinatesInDecimalDegrees();
};

// The rows store finished QUrl values, so the local endpoints object may go out of scope before
// the test body reads them.
void TestServiceEndpoints::addresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QByteArray>("expected");
    const ServiceEndpoints e(QStringLiteral("http://127.0.0.1:8080"));

    QTest::newRow("course list") << e.courseList() << QByteArray("http://127.0.0.1:8080/golf/getCourseList.php");
    // Both coordinates are strings, so swapping them would still compile. The expected text pins
    // the order here as lat, lon, while the UV request further down takes lon first, in its
    // arguments as well as in its query.
    QTest::newRow("nearby keeps lat then lon")
        << e.nearbyCourses(QStringLiteral("52.1"), QStringLiteral("-4.25"))
        << QByteArray("http://127.0.0.1:8080/golf/getNearbyCourses.php?lat=52.1&lon=-4.25");
    QTest::newRow("course id") << e.course(QStringLiteral("1234"))
                               << QByteArray("http://127.0.0.1:8080/golf/getCourse.php?n=1234");
    // Left raw, the & would start a second n and the # would cut the rest off as a fragment.
    // Escaped as %26, %3D and %23, all seven characters stay in the one value.
    QTest::newRow("course id cannot add keys") << e.course(QStringLiteral("1&n=2#x"))
                                               << QByteArray("http://127.0.0.1:8080/golf/getCourse.php?n=1%26n%3D2%23x");
    QTest::newRow("forecast") << e.forecast(QStringLiteral("56.343"), QStringLiteral("-2.803"))
                              << QByteArray("http://127.0.0.1:8080/golf/cacheForecast.php?lat=56.343&lon=-2.803");
    QTest::newRow("uv keeps lon then lat") << e.uvIndex(QStringLiteral("-2.803"), QStringLiteral("56.343"))
                                           << QByteArray("http://127.0.0.1:8080/golf/getUVi.php?lon=-2.803&lat=56.343");
    // A space has to become %20 and a plus %2B: servers that read queries as form data turn a raw
    // plus into a space, which would make j+x arrive as "j x".
    QTest::newRow("suggestion encodes every value")
        << e.suggestCourse(QStringLiteral("Oak & Pine = Best"), QStringLiteral("NL"), QStringLiteral("Jan de Vries"),
                           QStringLiteral("j+x@example.com"))
        << QByteArray("http://127.0.0.1:8080/golf/suggestCourse.php?CourseName=Oak%20%26%20Pine%20%3D%20Best"
                      "&cc=NL&nm=Jan%20de%20Vries&em=j%2Bx%40example.com");
    QTest::newRow("non-ASCII as UTF-8") << e.course(QStringLiteral("Köln ?"))
                                        << QByteArray("http://127.0.0.1:8080/golf/getCourse.php?n=K%C3%B6ln%20%3F");
    QTest::newRow("path in a value") << e.course(QStringLiteral("../../etc"))
                                     << QByteArray("http://127.0.0.1:8080/golf/getCourse.php?n=..%2F..%2Fetc");
}

void TestServiceEndpoints::addresses()
{
    QFETCH(QUrl, url);
    QFETCH(QByteArray, expected);
    QVERIFY(url.isValid());
    // The encoded bytes are compared because toString() may show some escapes decoded and so hide
    // a wrong one.
    QCOMPARE(url.toEncoded(), expected);
}

void TestServiceEndpoints::baseAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QByteArray>("courseList"); // empty: the base is refused

    QTest::newRow("plain") << QStringLiteral("http://h.example") << QByteArray("http://h.example/golf/getCourseList.php");
    // The slash that ends the base must not be doubled in front of golf.
    QTest::newRow("trailing slash") << QStringLiteral("http://h.example/")
                                    << QByteArray("http://h.example/golf/getCourseList.php");
    // A path in the base is kept as a prefix, so /api/ leads to /api/golf/ and does not give way
    // to /golf/.
    QTest::newRow("path prefix") << QStringLiteral("https://h.example/api/")
                                 << QByteArray("https://h.example/api/golf/getCourseList.php");
    QTest::newRow("spaces around") << QStringLiteral("  http://127.0.0.1:9/ ")
                                   << QByteArray("http://127.0.0.1:9/golf/getCourseList.php");
    QTest::newRow("other scheme") << QStringLiteral("ftp://h.example") << QByteArray();
    QTest::newRow("file") << QStringLiteral("file:///etc") << QByteArray();
    QTest::newRow("no host") << QStringLiteral("http://") << QByteArray();
    // Text added after ?a=b would land in the query instead of the path, so a base with a query is
    // refused.
    QTest::newRow("query") << QStringLiteral("http://h.example/?a=b") << QByteArray();
    QTest::newRow("not an address") << QStringLiteral("just words") << QByteArray();
}

void TestServiceEndpoints::baseAddress()
{
    QFETCH(QString, base);
    QFETCH(QByteArray, courseList);
    const ServiceEndpoints e(base);
    QCOMPARE(e.isValid(), !courseList.isEmpty());
    // A refused base has to give an empty address, not a half-built one, and an empty QUrl encodes
    // to no bytes.
    QCOMPARE(e.courseList().toEncoded(), courseList);
    // Passing values must not turn an address on a refused base into a valid one.
    if (courseList.isEmpty())
        QVERIFY(!e.forecast(QStringLiteral("1"), QStringLiteral("2")).isValid());
}

void TestServiceEndpoints::builtInAddressIsHttps()
{
    const ServiceEndpoints e;
    QVERIFY(e.isValid());
    // Just the scheme is pinned, so the built-in host can change without touching this test.
    QCOMPARE(e.courseList().scheme(), QStringLiteral("https"));
}

void TestServiceEndpoints::loopback_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("loopback");
    // A plain literal streamed into a row is stored as QString, which matches the column type.
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    // The whole 127.x.x.x block counts as loopback, not just 127.0.0.1.
    QTest::newRow("127.1.2.3") << "127.1.2.3" << true;
    QTest::newRow("::1") << "::1" << true;
    QTest::newRow("localhost") << "LocalHost" << true;
    QTest::newRow("a LAN address") << "192.168.1.10" << false;
    QTest::newRow("a host name") << "forecast.teesky.example" << false;
    // This is a host name that could resolve to any machine, so comparing the start of the text is
    // not enough.
    QTest::newRow("looks like loopback") << "127.0.0.1.example" << false;
}

void TestServiceEndpoints::loopback()
{
    QFETCH(QString, host);
    QFETCH(bool, loopback);
    QCOMPARE(ServiceEndpoints::isLoopback(host), loopback);
}

// A symbol becomes part of the path, not a query value, so unsuitable text is refused instead of
// escaped.
void TestServiceEndpoints::symbolIcon_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("3") << QStringLiteral("3") << QByteArray("http://h.example/img/states/3.png");
    QTest::newRow("polar night") << QStringLiteral("103") << QByteArray("http://h.example/img/states/103.png");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("parent dir") << QStringLiteral("../3") << QByteArray();
    QTest::newRow("query") << QStringLiteral("3?x=1") << QByteArray();
    QTest::newRow("fragment") << QStringLiteral("3#") << QByteArray();
    QTest::newRow("nul escape") << QStringLiteral("3%00") << QByteArray();
    QTest::newRow("negative") << QStringLiteral("-1") << QByteArray();
    QTest::newRow("decimal") << QStringLiteral("3.0") << QByteArray();
    // U+FF13 is a digit by Unicode rules and QChar::isDigit() accepts it, so the check has to be
    // limited to ASCII 0 to 9.
    QTest::newRow("full-width digit") << QStringLiteral("\uFF13") << QByteArray();
    // Digits alone do not suffice; the length is limited too.
    QTest::newRow("very long") << QString(5000, QLatin1Char('9')) << QByteArray();
}

void TestServiceEndpoints::symbolIcon()
{
    QFETCH(QString, symbol);
    QFETCH(QByteArray, expected);
    const QUrl url = ServiceEndpoints(QStringLiteral("http://h.example")).symbolIcon(symbol);
    QCOMPARE(url.toEncoded(), expected);
    // The check and the address builder must agree: a symbol is a number exactly when it yields an
    // address.
    QCOMPARE(ServiceEndpoints::isSymbolNumber(symbol), !expected.isEmpty());
}

void TestServiceEndpoints::hostileValuesStayValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("parent folders") << QStringLiteral("../../etc/passwd");
    QTest::newRow("question mark") << QStringLiteral("x?n=2");
    QTest::newRow("fragment") << QStringLiteral("x#top");
    // The percent sign itself needs escaping. As x%2500y the value decodes to the literal text
    // x%00y, with no NUL character in it.
    QTest::newRow("escaped nul") << QStringLiteral("x%00y");
    QTest::newRow("ampersand and equals") << QStringLiteral("a&api=1=2");
    QTest::newRow("script address") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("header split") << QStringLiteral("x\r\nHost: evil.example");
    QTest::newRow("very long") << QString(20000, QLatin1Char('w'));
}

// Whatever a value holds, it stays one query value: the path, host and the
// other keys of the address do not change, and it decodes back as it was.
void TestServiceEndpoints::hostileValuesStayValues()
{
    QFETCH(QString, value);
    const ServiceEndpoints e(QStringLiteral("http://h.example"));
    const QUrl course = e.course(value);
    QCOMPARE(course.host(), QStringLiteral("h.example"));
    QCOMPARE(course.path(), QStringLiteral("/golf/getCourse.php"));
    QVERIFY(!course.hasFragment());
    QCOMPARE(QUrlQuery(course).queryItems(QUrl::FullyDecoded).size(), 1);
    // Full decoding is needed for the comparison, since by default some escapes would remain in
    // the returned text.
    QCOMPARE(QUrlQuery(course).queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded), value);

    const QUrl suggestion = e.suggestCourse(value, value, value, value);
    QCOMPARE(suggestion.path(), QStringLiteral("/golf/suggestCourse.php"));
    const QUrlQuery q(suggestion);
    // With the value a&api=1=2, one unescaped & per field would raise the count from 4 to 8.
    QCOMPARE(q.queryItems(QUrl::FullyDecoded).size(), 4);
    for (const char *key : {"CourseName", "cc", "nm", "em"})
        QCOMPARE(q.queryItemValue(QLatin1String(key), QUrl::FullyDecoded), value);

    const QUrl nearby = e.nearbyCourses(value, QStringLiteral("1"));
    QCOMPARE(QUrlQuery(nearby).queryItemValue(QStringLiteral("lat"), QUrl::FullyDecoded), value);
    QCOMPARE(QUrlQuery(nearby).queryItemValue(QStringLiteral("lon"), QUrl::FullyDecoded), QStringLiteral("1"));
}

void TestServiceEndpoints::coordinatesInDecimalDegrees_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The usual shortest form of this number is 5e-05, which is the notation the address must
    // avoid.
    QTest::newRow("small latitude") << 0.00005 << QStringLiteral("0.00005");
    QTest::newRow("small negative") << -0.0000125 << QStringLiteral("-0.0000125");
    QTest::newRow("tenth of a micro degree") << 1e-7 << QStringLiteral("0.0000001");
    QTest::newRow("ordinary") << 56.343 << QStringLiteral("56.343");
    QTest::newRow("whole") << -3.0 << QStringLiteral("-3");
    // Sixteen significant digits have to survive; the default six of QString::number() would leave
    // 52.374.
    QTest::newRow("full precision") << 52.37403190000001 << QStringLiteral("52.37403190000001");
    // Negative zero equals zero but would print as -0, so the sign has to be dropped.
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("not a number") << qQNaN() << QString();
}

// The nearby request of a position fix carries the coordinates as plain
// decimal degrees, never in exponent form.
void TestServiceEndpoints::coordinatesInDecimalDegrees()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ServiceEndpoints::decimalText(value), text);
    const ServiceEndpoints e(QStringLiteral("http://h.example"));
    // Passing the negated value as lon sends both signs of each number through the formatting.
    const QUrl nearby = e.nearbyCourses(ServiceEndpoints::decimalText(value), ServiceEndpoints::decimalText(-value));
    QCOMPARE(QUrlQuery(nearby).queryItemValue(QStringLiteral("lat")), text);
    // Neither lat nor lon contains an e, so an e found here could only come from a number in
    // exponent form.
    QVERIFY(!nearby.query().contains(QLatin1Char('e')));
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestServiceEndpoints)
#include "tst_serviceendpoints.moc"
