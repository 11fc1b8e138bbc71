// Every screen a golfer sees, in a pseudo-language whose texts are 40 %
// longer, with accented letters, in brackets: no text may be clipped, run
// out of the window or lie over another. The pictures are written into the
// build directory (pseudo-<profile>-<screen>.png) to look at.
#include "app/core/displaytext.h"
#include "app/core/localstore.h"
#include "app/loadbar.h"
#include "app/main.h"
#include "app/core/pseudotranslator.h"
#include "common/serviceprocess.h"
#include "forecast/comparescreen.h"
#include "forecast/courseforecast.h"
#include "forecast/dayart.h"
#include "forecast/dayforecast.h"
#include "forecast/textformat.h"
#include "search/artwork.h"
#include "search/favourites.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {

// One text as the golfer sees it, in the window's coordinates.
struct ShownText
{
    QString name; // objectName and text, for the failure message
    // Only boxes gathered in one list are compared with one another, so they need the same origin
    // only within that list: check() fills it in window coordinates, while everyScreen() uses the
    // strip drawing's own coordinates for the labels in it.
    QRect box;
};

// Where the widget draws its text, in its own coordinates, and the room it
// has for it; an empty box when it shows none.
struct TextRoom
{
    QString text;
    QRect box;
    QRect room;
    // Set for a TextLabel whose line limit cuts its text. It exempts the label from nothing:
    // check() only notes the name for the report at the end and still measures the text that is
    // shown.
    bool elidedByDesign = false;
};

// The line boxes' height cut to the ink the text's glyphs reach above and
// below the baseline: a tall accent counts, room kept for descenders that
// the text does not have does not.
QRect inked(const QRect &lines, const QFontMetrics &fm, const QString &text)
{
    QString plain = text;
    // The marker of a keyboard shortcut is not drawn as a character, so it must not add to the
    // ink.
    plain.remove(QLatin1Char('&'));
    const QRect ink = fm.tightBoundingRect(plain);
    // Text without ink, such as a single space, has no glyph to measure, so its line boxes stay as
    // they are.
    if (ink.isEmpty())
        return lines;
    // With ascent 20, descent 5 and ink from -15 to -1 about the baseline, a line box from 0 to 24
    // becomes 5 to 19, the 15 rows the glyphs fill. For several lines the highest and the lowest
    // glyph of the whole text decide, so the first and the last line may keep a little more than
    // their own ink.
    return lines.adjusted(0, fm.ascent() + ink.top(), 0, ink.bottom() - fm.descent() + 1);
}

TextRoom labelRoom(const QLabel *label)
{
    // The box stays null until a text has been measured, and check() passes over null boxes. That
    // is how empty labels, buttons and fields drop out.
    TextRoom t{label->text(), {}, label->contentsRect()};
    if (t.text.isEmpty())
        return t;
    if (const auto *own = qobject_cast<const TextLabel *>(label)) {
        t.box = inked(own->textRect(), QFontMetrics(own->font()), t.text);
        // A limited label cannot tell by itself that text is missing. A second label with the same
        // text, font, wrapping and spacing, but given no limit, is asked for its height at the
        // same width; if it needs more height, lines were cut.
        if (own->maxLines() > 0) {
            TextLabel whole(own->text());
            whole.setFont(own->font());
            whole.setWordWrap(own->wordWrap());
            whole.setLineSpacing(own->lineSpacing());
            const int width = own->contentsRect().width() - 2 * own->margin();
            t.elidedByDesign = whole.textHeight(width) > own->textHeight(width);
        }
        return t;
    }
    // The same decision QLabel makes: with AutoText the text itself decides whether it is drawn as
    // rich text. Measuring markup as plain text would count the tags as letters.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(t.text));
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would make the box larger than
        // the text the label shows.
        doc.setDocumentMargin(0);
        doc.setHtml(t.text);
        if (label->wordWrap())
            doc.setTextWidth(area.width());
        // Without word wrap no width is set and the document takes its natural one, so a line that
        // is too long gives a box wider than the area and is found later.
        const QSize size = doc.size().toSize();
        t.box = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, area);
        return t;
    }
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics fm(label->font());
    // The area only places and wraps the text here; the rectangle returned may be larger than it.
    // That excess is what check() reports as clipped.
    t.box = inked(fm.boundingRect(area, flags, t.text), fm, t.text);
    return t;
}

TextRoom buttonRoom(const QAbstractButton *button)
{
    TextRoom t{button->text(), {}, button->contentsRect()};
    if (t.text.isEmpty())
        return t;
    // A push button loses room to its frame and padding, and how much is the style's affair. Other
    // buttons keep their contents rectangle as the room.
    if (qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        t.room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    const QFontMetrics fm(button->font());
    // With the mnemonic flag the '&' before a shortcut letter takes no width, as when the button
    // is painted.
    t.box = inked(fm.boundingRect(t.room, Qt::AlignCenter | Qt::TextShowMnemonic, t.text), fm, t.text);
    return t;
}

TextRoom editRoom(const QLineEdit *edit)
{
    // The placeholder is what the golfer reads while the field is empty, so it has to fit just as
    // typed text does.
    TextRoom t{edit->text().isEmpty() ? edit->placeholderText() : edit->text(), {}, {}};
    if (t.text.isEmpty())
        return t;
    // As QLineEdit lays out its text: the style's contents, the margins, two
    // pixels aside and one above and below.
    QStyleOptionFrame option;
    option.initFrom(edit);
    // A field without a frame must ask the style with line width 0, or the room would come out
    // smaller than it is.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    t.room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                 .marginsRemoved(edit->textMargins())
                 .adjusted(2, 1, -2, -1);
    const QFontMetrics fm(edit->font());
    const QSize size(fm.horizontalAdvance(t.text), fm.height());
    // The rectangle keeps the text's full width even when that exceeds the room. Left-aligned text
    // of 300 pixels in a room of 200 thus sticks out by 100 on the right, and check() sees it.
    t.box = inked(QStyle::alignedRect(edit->layoutDirection(), edit->alignment(), size, t.room), fm, t.text);
    return t;
}

// Whether the widget lies in a scrolled area's content (and may be out of
// its view until scrolled to).
const QWidget *scrolledContent(const QWidget *w)
{
    // Climbs until the parent is the viewport of a scroll area, and returns the widget directly
    // inside that viewport: w itself or one of its ancestors. With nested areas the innermost one
    // is found first.
    for (const QWidget *p = w; p && p->parentWidget(); p = p->parentWidget()) {
        // The grandparent may be null near the top of the tree; the cast then gives null too and
        // the climb goes on.
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()->parentWidget());
            area && p->parentWidget() == area->viewport())
            return p;
    }
    return nullptr;
}

// The favourites compared, with long names and every kind of row among
// them: two are a kept copy and a failure; twelve add a row still loading,
// one without the later days and one without a town.
QList<CompareRow> compared(int count)
{
    // The table has twelve entries and the loop below reads it by row number, so count may be 12
    // at most. Machrihanish is the row without a town.
    static const char *const names[][2] = {
        {"Carnoustie Championship", "Carnoustie"}, {"Royal Dornoch", "Dornoch"}, {"Old Course", "St Andrews"},
        {"Muirfield", "Gullane"}, {"Kingsbarns Golf Links", "Kingsbarns"}, {"Turnberry Ailsa", "Turnberry"},
        {"North Berwick West", "North Berwick"}, {"Cruden Bay", "Cruden Bay"}, {"Machrihanish", ""},
        {"Prestwick", "Prestwick"}, {"Gleneagles King's", "Auchterarder"}, {"Royal Troon", "Troon"}};
    const QDate today(2026, 6, 15);
    QList<CompareRow> rows;
    for (int i = 0; i < count; ++i) {
        CompareRow row;
        row.courseId = QString::number(1000 + i);
        row.name = QLatin1String(names[i][0]);
        row.town = QLatin1String(names[i][1]);
        row.courseData = QStringLiteral("[{\"ID\":\"%1\"}]").arg(row.courseId);
        if (i == 1) {
            // Translated in the context of the class that owns the message, so that it comes out
            // lengthened like the rest. The name is filled in after the translation and keeps its
            // own length.
            row.state = CompareRow::State::Failed;
            // The longest reason the fetching gives.
            row.failure = QCoreApplication::translate("teesky::CourseFlow", "The service is not answering right now: the "
                                                      "forecast for %1 could not be loaded. Try again in a moment.")
                              .arg(row.name);
        } else if (i != 3) { // 3 is loading, as made
            row.state = CompareRow::State::Ready;
            row.kept = i == 0 || i == 6;
            // Row 5 gets today only, which leaves the later days of the comparison without data
            // for it.
            for (int k = 0; k < (i == 5 ? 1 : kCompareDays); ++k) {
                CompareDay d;
                d.date = today.addDays(k);
                // Spreads the ratings over 0 to 10, and 0 leaves the day unrated. Row 0 is unrated
                // today and has 5 tomorrow; row 2 has 6 today.
                const int rating = (i * 3 + k * 5) % 11;
                if (rating > 0) {
                    d.rating.rating = rating;
                    d.rating.rated = true;
                    d.ratingColor = ratingColor(rating);
                }
                // Each fourth sum of row and day has no best tee time. Otherwise the hour runs
                // from 8 to 13: row 2 on the second day gives 8 + 3, so 11:00.
                if ((i + k) % 4 != 0)
                    d.bestTeeTime = QTime(8 + (i + k) % 6, 0);
                // Every third row has a negative value with a decimal, the others 20.5 to 30.5, so
                // both the minus sign and the decimal place have to fit.
                d.highest = i % 3 == 0 ? -12.5 : 19.5 + i;
                d.windForce = 2 + (i + k) % 11;
                d.gust = 14 + i;
                d.daylightRain = (i % 5) * 7.3;
                d.daylight.date = d.date;
                d.daylight.approximate = i % 2 == 0;
                d.daylight.sunrise = QDateTime(d.date, QTime(4, 31), QTimeZone::utc());
                // Row 4 has its sunset after midnight, at 0:58 on the following date; the other
                // rows have it at 21:58 on the same day.
                d.daylight.sunset = QDateTime(d.date.addDays(i == 4 ? 1 : 0), QTime(i == 4 ? 0 : 21, 58), QTimeZone::utc());
                row.days.append(d);
            }
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

class TestPseudoLocale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pseudoText_data();
    void pseudoText();
    void everyScreen_data();
    void everyScreen();
    void compareScreen_data();
    void compareScreen();

private:
    // Replaces m_store as well, which deletes the directory of the row before. A window from an
    // earlier call must therefore be gone by then; the tests hold it in a local variable.
    std::unique_ptr<main> makeRoot(const QString &device, const QString &os);
    // Checks the texts of every visible widget under top, and writes the picture.
    void check(main *root, QWidget *top, const QString &screen, const QList<const QWidget *> &skip = {});
    // check(), and the texts the compare rows draw themselves.
    void checkCompare(main *root, CompareScreen *compare, const QString &screen);

    ServiceProcess m_service;
    PseudoTranslator *m_translator = nullptr;
    std::unique_ptr<QTemporaryDir> m_store;
    // The current row's tag with '@' replaced. It goes into picture names and messages, so two
    // rows with the same tag would overwrite each other's pictures.
    QString m_profile;
    QStringList m_elided;
};

void TestPseudoLocale::initTestCase()
{
    // Points Qt's standard paths to test locations, so the run leaves the user's own settings and
    // data alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-06-15T09:00:00Z")}));
    m_translator = new PseudoTranslator(this);
    QVERIFY(QCoreApplication::installTranslator(m_translator));
    // Proves that tr() really goes through the translator; otherwise the screens would pass with
    // their short texts. Six letters grow by 2.4, rounded up to 3, which makes nine between the
    // brackets.
    QCOMPARE(tr("Search"), QStringLiteral("[Šéééâârçh]"));
    QDir().mkpath(QStringLiteral(TEESKY_PSEUDO_OUT));
}

void TestPseudoLocale::cleanupTestCase()
{
    m_elided.removeDuplicates();
    for (const QString &e : std::as_const(m_elided))
        qInfo().noquote() << "elided by design:" << e;
}

void TestPseudoLocale::pseudoText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("kept"); // in their order
    QTest::addColumn<int>("shown"); // the characters that count for the length
    QTest::newRow("word") << "Search" << QStringList{} << 6;
    QTest::newRow("placeholders") << "Forecast from %1, %L2 and %9" << QStringList{"%1", "%L2", "%9"} << 21;
    QTest::newRow("plural") << "%n days" << QStringList{"%n"} << 5;
    QTest::newRow("markup") << "<b>Old</b> &amp; new" << QStringList{"<b>", "</b>", "&amp;"} << 8;
    // "&C" and "&&" each stand for one visible character, hence 10: five for Close, one for the
    // ampersand, two for go and two spaces.
    QTest::newRow("shortcut") << "&Close && go" << QStringList{"&C", "&&"} << 10;
    QTest::newRow("no vowels") << "17 m/s" << QStringList{} << 6;
}

// 40 % longer (rounded up), in brackets, with what Qt or the markup reads
// left as it is.
void TestPseudoLocale::pseudoText()
{
    QFETCH(QString, source);
    QFETCH(QStringList, kept);
    QFETCH(int, shown);
    const QString out = PseudoTranslator::pseudo(source);
    QVERIFY2(out.startsWith(QLatin1Char('[')) && out.endsWith(QLatin1Char(']')), qPrintable(out));
    QString rest = out.mid(1, out.size() - 2);
    qsizetype from = 0;
    for (const QString &k : std::as_const(kept)) {
        const qsizetype at = rest.indexOf(k, from);
        QVERIFY2(at >= 0, qPrintable(out + QStringLiteral(" lost ") + k));
        rest.remove(at, k.size());
        // The search goes on from where the piece was cut out, so a piece that appears before its
        // predecessor counts as lost.
        from = at;
    }
    // A shortcut piece took one visible character with it when it was removed, an entity such as
    // "&amp;" did not. For "&Close && go" two are added back: 12 left over + 2 = 10 + 4.
    const int shortcuts = int(std::count_if(kept.cbegin(), kept.cend(), [](const QString &k) {
        return k.startsWith(QLatin1Char('&')) && !k.endsWith(QLatin1Char(';'));
    }));
    QCOMPARE(rest.size() + shortcuts, shown + qsizetype(std::ceil(shown * 0.4)));
    QVERIFY(!rest.contains(QLatin1Char('a')) && !rest.contains(QLatin1Char('e'))); // accented
    // Qt fills the placeholders in afterwards.
    QVERIFY(QCoreApplication::translate("Any", "%n days", nullptr, 3).contains(QLatin1String("3 d")));
    // An empty text must not turn into a pair of brackets, or widgets without a text would
    // suddenly show one.
    QCOMPARE(PseudoTranslator::pseudo(QString()), QString());
}

namespace {

// The profiles the layouts are checked at. Under an emulator the layout code
// is the same as on this machine, only ten times slower: one phone, one
// tablet and one landscape profile show that it runs there.
QList<const char *> pseudoProfiles()
{
#ifdef TEESKY_TEST_EMULATOR
    return {"720x1280@320", "1200x1920@240", "1280x720@320"};
#else
    return {"720x1280@320", "1080x1920@420", "1200x1920@240", "1536x2048@320", "1440x2560@534",
            "720x1280@244", "720x1440@320", "1280x720@320", "1920x1200@240"};
#endif
}

} // namespace

void TestPseudoLocale::everyScreen_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("os");
    for (const char *device : pseudoProfiles())
        QTest::newRow(device) << device << "LNX 6.1";
    // The same screen size as the first profile, but with the other system's name, which changes
    // what the back key has to bring at the end of everyScreen().
    QTest::newRow("ios-720x1280@320") << "720x1280@320" << "IOS 9,0";
}

std::unique_ptr<main> TestPseudoLocale::makeRoot(const QString &device, const QString &os)
{
    m_store = std::make_unique<QTemporaryDir>();
    {
        // Three favourites, the way a golfer marks them.
        LocalStore store(QStringLiteral("TeeSky"), m_store->path());
        // The store is closed at the end of this block, before the window opens the same
        // directory. Toggling marks a course the first time and would unmark it the second, so
        // each id may stand here only once.
        for (const char *id : {"1000", "1001", "1002"}) {
            const QJsonArray course = QJsonDocument::fromJson(
                httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + QLatin1String(id)).body).array();
            if (!course.isEmpty())
                Favourites::toggle(store, course, nullptr);
        }
    }
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = m_service.baseUrl();
    settings.storeDir = m_store->path();
    settings.osText = os;
    // Ten minutes, far longer than a row takes, so no page moves by itself while the texts are
    // being measured.
    settings.detailsDemoDelayMs = 600000; // the panels' pages are slid in by the test
    parseDeviceProfile(device, &settings.deviceSize, &settings.deviceDpi);
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    QSignalSpy searchShown(root.get(), &main::searchShown);
    root->show();
    // Only a warning, as QVERIFY cannot be used in a function that returns a value. everyScreen()
    // itself checks afterwards that the search screen is built.
    if (!searchShown.wait(10000))
        qWarning("search screen did not come");
    return root;
}

void TestPseudoLocale::check(main *root, QWidget *top, const QString &screen, const QList<const QWidget *> &skip)
{
    // Lets pending layouts and events through first, so that the picture and the measured geometry
    // belong to the same state.
    QCoreApplication::processEvents();
    const QString file = QDir(QStringLiteral(TEESKY_PSEUDO_OUT))
                             .filePath(QStringLiteral("pseudo-%1-%2.png").arg(m_profile, screen));
    // Saved before anything is measured, so that a failing text can be looked at; the message
    // names the file.
    QVERIFY(root->grab().save(file));
    const QString where = QStringLiteral(" (%1, %2; %3)").arg(m_profile, screen, file);
    const QRect window = root->rect();
    QList<ShownText> shown;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    // findChildren() leaves out the widget it is called on, and top may show a text itself.
    widgets.prepend(top);
    for (QWidget *w : std::as_const(widgets)) {
        // A widget can count as visible and still lie wholly outside its parents' edges; its
        // visible region is empty then and there is nothing to read.
        if (!w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        // Skipping a widget skips everything beneath it as well.
        if (std::any_of(skip.cbegin(), skip.cend(), [w](const QWidget *s) { return s == w || s->isAncestorOf(w); }))
            continue;
        TextRoom t;
        if (auto *label = qobject_cast<QLabel *>(w))
            t = labelRoom(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            t = buttonRoom(button);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            t = editRoom(edit);
        if (t.box.isEmpty())
            continue;
        const QString name = QStringLiteral("%1 \"%2\"").arg(w->objectName(), t.text);
        if (t.elidedByDesign)
            m_elided << name;
        // A pixel aside is the rounding of fractional advances.
        if (t.box.width() > 2)
            t.box.adjust(1, 0, -1, 0);
        QVERIFY2(t.room.contains(t.box), qPrintable(name + QStringLiteral(" is clipped: %1x%2 in %3x%4")
                                                            .arg(t.box.width()).arg(t.box.height())
                                                            .arg(t.room.width()).arg(t.room.height()) + where));
        // Cut by a parent or the window's edge; in a scrolled area, within
        // its content.
        const QRect inWindow(w->mapTo(root, t.box.topLeft()), t.box.size());
        const QWidget *content = scrolledContent(w);
        const QRect seen = w->visibleRegion().boundingRect();
        // Content may lie above or below the view, since it can be scrolled there. It must still
        // lie within the content widget, and sideways within the window.
        if (content) {
            const QRect box(w->mapTo(content, t.box.topLeft()), t.box.size());
            QVERIFY2(content->rect().contains(box) && inWindow.left() >= 0 && inWindow.right() <= window.right(),
                     qPrintable(name + QStringLiteral(" runs out of the screen") + where));
        } else {
            // Only a text that is wholly out of sight is passed over, and it takes no part in the
            // overlap test either. One that is partly in sight goes on and fails below.
            if (!seen.intersects(t.box))
                continue; // behind a parent's edge as designed (a page not slid in)
            QVERIFY2(window.contains(inWindow), qPrintable(name + QStringLiteral(" runs out of the window") + where));
            QVERIFY2(seen.contains(t.box), qPrintable(name + QStringLiteral(" is cut by its parent") + where));
        }
        shown.append({name, inWindow});
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Starting after i compares each pair once and no text with itself. Boxes that merely
        // touch share no pixel and pass.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i].box.intersects(shown[j].box),
                     qPrintable(shown[i].name + QStringLiteral(" over ") + shown[j].name + where));
    }
}

void TestPseudoLocale::everyScreen()
{
    QFETCH(QString, device);
    QFETCH(QString, os);
    m_profile = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('@'), QLatin1Char('-'));
    auto root = makeRoot(device, os);
    auto *search = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(search && search->isBuilt());

    // The search screen with the courses found and the favourites.
    QVERIFY(search->favoritesList());
    search->typeSearch(QStringLiteral("old"));
    QTRY_VERIFY(!search->resultsList()->rows().isEmpty());
    check(root.get(), root.get(), QStringLiteral("search"));
    if (QTest::currentTestFailed())
        return;

    // A search that finds nothing: the row saying so is whole (course rows
    // are elided by design).
    search->typeSearch(QStringLiteral("zzzq"));
    TouchList *results = search->resultsList();
    // The row with the message carries no course data, which tells it from a search with a single
    // course found.
    QTRY_VERIFY(results->rows().size() == 1 && results->rows().first().data.isEmpty());
    const ListRow message = results->rows().first();
    const int rowWidth = results->view()->visualRect(results->view()->model()->index(0, 0)).width();
    // check() measures labels, buttons and fields, not the rows of a list view. So the label as
    // shown at this row height and width is compared with the full one: any shortening makes them
    // differ.
    QVERIFY2(TouchList::shownLabel(message, results->rowHeight(), rowWidth) == message.label,
             qPrintable(QStringLiteral("%1 \"%2\" is elided (%3)").arg(results->objectName(), message.label, m_profile)));
    check(root.get(), root.get(), QStringLiteral("nomatch"));
    if (QTest::currentTestFailed())
        return;

    // The suggestion form, over the search screen.
    search->input()->clear();
    // Sends the button's signal directly, without a mouse press that would depend on where the
    // button lies.
    emit search->searchField()->sugg_btn()->released();
    QTRY_VERIFY(search->courseSugg()->isVisible());
    // The form is passed as top, because the search screen lies beneath it and its texts would be
    // reported as overlapping.
    check(root.get(), search->courseSugg(), QStringLiteral("suggestion"));
    if (QTest::currentTestFailed())
        return;
    search->courseSugg()->hide();

    // A failure, as a course that cannot be loaded shows it.
    root->showFailure(QCoreApplication::translate("teesky::searchCourse",
                                                  "This course could not be loaded. Check your connection and try again."),
                      [] {});
    QTRY_VERIFY(root->_loadbar->isVisible());
    check(root.get(), root->_loadbar, QStringLiteral("failure"));
    if (QTest::currentTestFailed())
        return;
    root->hideLoadbar();

    // The forecast; the strip's own texts are checked in its drawing.
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    search->typeSearch(QStringLiteral("old"));
    // Waits for a row with course data, as the message of the search before has none and could not
    // be picked.
    QTRY_VERIFY(!search->resultsList()->rows().first().data.isEmpty());
    QVERIFY(search->pickRow(1));
    QVERIFY(forecastShown.wait(15000));
    auto *forecast = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(forecast);
    QWidget *drawing = forecast->blockContainer.get();
    // The strip is left out here, since its labels are measured by themselves further down.
    check(root.get(), root.get(), QStringLiteral("forecast"), {drawing});
    if (QTest::currentTestFailed())
        return;
    // The panels' other pages, as a swipe shows them.
    const QList<std::pair<double, QString>> pages{{dayForecast::kUvX, QStringLiteral("forecast-uv")},
                                                  {dayForecast::kDaylightX, QStringLiteral("forecast-daylight")}};
    for (const auto &[x, page] : pages) {
        for (dayForecast *panel : forecast->sessions())
            panel->upperSession()->weatherdetails()->setArtX(x);
        check(root.get(), root.get(), page, {drawing});
        if (QTest::currentTestFailed())
            return;
    }
    // Back to the first page, so that the later steps start from the same state as before the
    // swipes.
    for (dayForecast *panel : forecast->sessions())
        panel->upperSession()->weatherdetails()->setArtX(dayForecast::kRatingX);
    QList<ShownText> strip;
    for (TextLabel *label : drawing->findChildren<TextLabel *>()) {
        // Asks only whether the label is hidden inside the drawing. Labels beyond the window's
        // edge count too, so the whole strip is tested and not just the part in view.
        if (!label->isVisibleTo(drawing) || label->text().isEmpty())
            continue;
        const QString name = QStringLiteral("%1 \"%2\" (%3)").arg(label->objectName(), label->text(), m_profile);
        QVERIFY2(label->rect().contains(label->textRect()), qPrintable(name + QStringLiteral(" is clipped")));
        strip.append({name, label->textRect().translated(label->mapTo(drawing, QPoint()))});
    }
    for (qsizetype i = 0; i < strip.size(); ++i) {
        for (qsizetype j = i + 1; j < strip.size(); ++j)
            QVERIFY2(!strip[i].box.intersects(strip[j].box), qPrintable(strip[i].name + QStringLiteral(" over ") + strip[j].name));
    }

    // The interstitial the back key brings (not on iOS).
    root->backKey();
    if (QWidget *page = root->findChild<QWidget *>(QStringLiteral("adInterstitial")); page && page->isVisible()) {
        check(root.get(), page, QStringLiteral("interstitial"));
    } else {
        // On iOS the first operand is already true and nothing is waited for; elsewhere the page
        // has five seconds to appear. Below it is checked on either system if it exists.
        QVERIFY(os.startsWith(QLatin1String("IOS")) || QTest::qWaitFor([&root] {
            auto *page = root->findChild<QWidget *>(QStringLiteral("adInterstitial"));
            return page && page->isVisible();
        }, 5000));
        if (QWidget *page = root->findChild<QWidget *>(QStringLiteral("adInterstitial")))
            check(root.get(), page, QStringLiteral("interstitial"));
    }
}

void TestPseudoLocale::checkCompare(main *root, CompareScreen *compare, const QString &screen)
{
    check(root, compare, screen);
    if (QTest::currentTestFailed())
        return;
    const QString where = QStringLiteral(" (%1, %2)").arg(m_profile, screen);
    QWidget *content = compare->list()->widget();
    for (CompareRowItem *item : compare->rowItems()) {
        // The name and the town are elided by design, as in the course lists.
        const QStringList elidable{DisplayText::clean(item->row().name), DisplayText::clean(item->row().town)};
        // This text has an ellipsis of its own and must not be taken for one that was shortened.
        const QString loading = QCoreApplication::translate("teesky::CompareRowItem", "Loading the forecast…");
        QList<std::pair<QString, QRect>> boxes;
        if (!item->badge().isEmpty()) {
            // The rating, centred in its badge, whole.
            const QString name = QStringLiteral("%1 badge \"%2\"").arg(item->row().courseId, item->badgeText()) + where;
            const QFontMetrics fm(item->badgeFont());
            // The number may neither be shortened nor come nearer than a pixel to either side: a
            // badge 30 wide takes a text of 28 at most.
            QVERIFY2(!item->badgeText().endsWith(QChar(0x2026))
                         && fm.horizontalAdvance(item->badgeText()) <= item->badge().width() - 2
                         && fm.height() <= item->badge().height(),
                     qPrintable(name + QStringLiteral(" is clipped")));
            boxes.append({name, item->badge()});
        }
        if (QPushButton *retry = item->retryButton())
            boxes.append({retry->objectName(), retry->geometry()});
        for (const CompareRowItem::Piece &piece : item->pieces()) {
            const QString name = QStringLiteral("%1 \"%2\"").arg(item->row().courseId, piece.text) + where;
            const QFontMetrics fm(piece.font);
            // The text is taken as centred in its piece. In a piece of 100 a text of 60 moves
            // right by 20; one of 120 moves left by 10, sticks out on both sides and fails the
            // next check.
            const QRect box = inked(QRect(piece.rect.topLeft(), QSize(fm.horizontalAdvance(piece.text), fm.height())),
                                    fm, piece.text)
                                  .translated((piece.rect.width() - fm.horizontalAdvance(piece.text)) / 2, 0);
            QVERIFY2(piece.rect.contains(box) && item->rect().contains(piece.rect), qPrintable(name + QStringLiteral(" is clipped")));
            if (piece.text.endsWith(QChar(0x2026)) && piece.text != loading) {
                // Without the ellipsis, what is left must be the beginning of the name or the
                // town: "Royal Dor" passes for Royal Dornoch. A shortened value of another kind
                // matches neither and fails.
                const QString start = piece.text.chopped(1);
                QVERIFY2(std::any_of(elidable.cbegin(), elidable.cend(), [&](const QString &e) { return e.startsWith(start); }),
                         qPrintable(name + QStringLiteral(" is elided")));
                m_elided << QStringLiteral("compare row ") + name;
            }
            const QRect inContent(item->mapTo(content, piece.rect.topLeft()), piece.rect.size());
            const QRect inWindow(item->mapTo(root, piece.rect.topLeft()), piece.rect.size());
            QVERIFY2(content->rect().contains(inContent) && inWindow.left() >= 0 && inWindow.right() <= root->rect().right(),
                     qPrintable(name + QStringLiteral(" runs out of the screen")));
            // The whole piece goes in, not just its ink, so the space given to the pieces of a row
            // may not overlap either.
            boxes.append({name, piece.rect});
        }
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            for (qsizetype j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].second.intersects(boxes[j].second),
                         qPrintable(boxes[i].first + QStringLiteral(" over ") + boxes[j].first));
        }
    }
}

void TestPseudoLocale::compareScreen_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("count");
    for (const char *device : pseudoProfiles()) {
        // Two rows cover the kept copy and the failure; twelve bring in the remaining kinds. The
        // count is part of the tag, which keeps the pictures of both apart.
        for (int count : {2, 12})
            QTest::addRow("%s-%d", device, count) << device << "LNX 6.1" << count;
    }
    for (int count : {2, 12})
        QTest::addRow("ios-720x1280@320-%d", count) << "720x1280@320" << "IOS 9,0" << count;
}

// The favourites side by side, each day, at the top and scrolled to the end.
void TestPseudoLocale::compareScreen()
{
    QFETCH(QString, device);
    QFETCH(QString, os);
    QFETCH(int, count);
    m_profile = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('@'), QLatin1Char('-'));
    auto root = makeRoot(device, os);
    // Over the blurred background, as a forecast is shown.
    root->setBackground(true, root->currentBackground());
    root->viewport()->hide();
    auto *compare = new CompareScreen(root.get(), compared(count));
    compare->setParent(root.get());
    // A child made after its window was shown stays hidden until it is shown itself, and check()
    // passes over hidden widgets. The window owns it and deletes it.
    compare->show();
    QVERIFY(compare->isBuilt());
    QCOMPARE(compare->rowItems().size(), count);
    QScrollBar *scroll = compare->list()->verticalScrollBar();
    for (int day = 0; day < kCompareDays; ++day) {
        compare->setDay(day);
        // The day before may have ended at the bottom of the list, so each day starts from the top
        // again.
        compare->setScrollPosition(0);
        checkCompare(root.get(), compare, QStringLiteral("compare-day%1").arg(day));
        if (QTest::currentTestFailed())
            return;
        // When everything fits there is no end to scroll to, and a second round would check the
        // same view.
        if (scroll->maximum() > 0) {
            compare->setScrollPosition(scroll->maximum());
            checkCompare(root.get(), compare, QStringLiteral("compare-day%1-end").arg(day));
            if (QTest::currentTestFailed())
                return;
        }
    }
}

QTEST_MAIN(TestPseudoLocale)
#include "tst_pseudolocale.moc"
