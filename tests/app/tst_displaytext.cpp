/*
 * Compares what DisplayText makes of raw strings with the exact characters expected, then lays out
 * a joined row and measures where its letters land. The first tests look at stored characters:
 * control characters taken out, an isolate put round a name, direction marks removed again for
 * speech. The last asks the text engine for cursor positions instead, so it proves the order on
 * screen. A slot ending in _data fills the table for the slot of the same name, which runs once
 * per row, and the tests share no state.
 */
#include "app/core/displaytext.h"

#include <QFont>
#include <QTextLayout>
#include <QtTest>

using namespace teesky;

namespace {
// U+2068 opens an isolate that takes its direction from its first strong letter, U+2069 closes it,
// and U+202E forces right-to-left order until it is ended.
const QString FSI = QStringLiteral("\u2068");
const QString PDI = QStringLiteral("\u2069");
const QString RLO = QStringLiteral("\u202E");
} // namespace

class TestDisplayText : public QObject
{
    Q_OBJECT
private slots:
    void clean_data();
    void clean();
    void fieldIsIsolated();
    void spokenWithoutDirectionMarks();
    void oneFieldCannotReorderAnother_data();
    void oneFieldCannotReorderAnother();
};

void TestDisplayText::clean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "The Old Course" << "The Old Course";
    QTest::newRow("accents and CJK") << "Köln 東京ゴルフ倶楽部" << "Köln 東京ゴルフ倶楽部";
    QTest::newRow("emoji pair") << "Golf \U0001F3CC" << "Golf \U0001F3CC";
    // Built from pieces, since a NUL inside a plain literal would end its conversion to QString.
    // Only the escape character goes; the printable "[31m" after it stays.
    QTest::newRow("NUL, bell, escape, DEL") << QString(u'a') + QChar(0) + u'b' + QChar(7) + u'c' + QChar(0x1b) + "[31md" + QChar(0x7f)
                                            << "abc[31md";
    QTest::newRow("C1 controls") << "a\u0080b\u009Bc\u009F" << "abc";
    // One blank for each character, with no runs joined: "\r\n\t" becomes three blanks.
    QTest::newRow("line breaks and tabs are blanks") << "1 Links Rd\nGullane\r\n\tEast" << "1 Links Rd Gullane   East";
    // U+0085 lies among the C1 controls, yet it becomes a blank, where the three in the row above
    // vanish.
    QTest::newRow("NEL, line and paragraph separators") << "a\u0085b\u2028c\u2029d" << "a b c d";
    // The x keeps the halves apart. Side by side, D83C and DFCC are the emoji of the "emoji pair"
    // row, which passes unchanged.
    QTest::newRow("unpaired surrogates") << QString(QChar(0xD83C)) + "x" + QChar(0xDFCC) << "\uFFFDx\uFFFD";
    QTest::newRow("override kept, it stays inside") << RLO + "abc" << RLO + "abc";
    // A pop without an opener would close the isolate that field() puts round the text.
    QTest::newRow("stray pop isolate dropped") << "abc" + PDI + RLO + "d" << "abc" + RLO + "d";
    // Left open, this isolate would use up field()'s own closing mark.
    QTest::newRow("open isolate closed") << "\u2067abc" << "\u2067abc" + PDI;
    QTest::newRow("balanced isolates kept") << "a\u2066b\u2069c" << "a\u2066b\u2069c";
    QTest::newRow("empty") << "" << "";
}

void TestDisplayText::clean()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DisplayText::clean(text), shown);
}

void TestDisplayText::fieldIsIsolated()
{
    QCOMPARE(DisplayText::field(QStringLiteral("Troon")), FSI + "Troon" + PDI);
    // The comma stands outside both isolates, so neither name decides its direction.
    QCOMPARE(DisplayText::row(QStringLiteral("Royal Troon"), QStringLiteral("Troon")),
             FSI + "Royal Troon" + PDI + ", " + FSI + "Troon" + PDI);
    // A name that tries to close the isolate early stays inside it.
    QCOMPARE(DisplayText::field(PDI + RLO + "x"), FSI + RLO + "x" + PDI);
}

// A screen reader gets the text without isolates, embeddings and marks,
// which braille would show; the letters stay as they are.
void TestDisplayText::spokenWithoutDirectionMarks()
{
    QCOMPARE(DisplayText::spoken(DisplayText::row(QStringLiteral("Royal Troon"), QStringLiteral("Troon"))),
             QStringLiteral("Royal Troon, Troon"));
    QCOMPARE(DisplayText::spoken(RLO + QString::fromUtf8("\u200Fגולף\u202C")), QString::fromUtf8("גולף"));
}

void TestDisplayText::oneFieldCannotReorderAnother_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("right-to-left override") << "Evil " + RLO + "Links";
    QTest::newRow("override after a stray pop") << "Evil" + PDI + RLO + " Links";
    QTest::newRow("open right-to-left isolate") << "Evil \u2067Links";
    // No control character at all: right-to-left letters alone must not move the town either.
    QTest::newRow("Hebrew name") << QStringLiteral("גולף");
}

// Laid out as a row, the town still reads left to right after the name:
// its first letter stands left of its last.
void TestDisplayText::oneFieldCannotReorderAnother()
{
    QFETCH(QString, name);
    const QString row = DisplayText::row(name, QStringLiteral("Troon"));
    QTextLayout layout(row, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough for the whole row, so a single line holds all positions measured below.
    line.setLineWidth(10000);
    layout.endLayout();
    const int t = int(row.indexOf(QStringLiteral("Troon")));
    // Found by search because isolate marks count as positions too; t + 5 is the place after the
    // last letter of "Troon".
    const qreal townStart = line.cursorToX(t);
    const qreal townEnd = line.cursorToX(t + 5);
    const qreal comma = line.cursorToX(int(row.indexOf(QStringLiteral(", "))));
    QVERIFY2(townStart < townEnd, qPrintable(QStringLiteral("%1 %2").arg(townStart).arg(townEnd)));
    QVERIFY(comma < townStart);
}

QTEST_MAIN(TestDisplayText)
#include "tst_displaytext.moc"
