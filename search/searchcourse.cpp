/*
 * Lays out the search screen on its first show and turns typing, taps and keys into one request
 * for a chosen course. Typed text goes to the matcher, whose changed signal leads through onMatch
 * and showRows to the results list; nearby courses use the same list while the field is empty.
 * Taps in either list, Enter in the field and pickRow end in pick, which asks the service and
 * hands a usable answer to Root. The m_built flag guards calls that may come before the first
 * show, and m_rowsFromMatch records whether the list holds matches. The favourites are torn down
 * and laid out again at each procesFavList after the build.
 */
#include "searchcourse.h"

#include "app/core/displaytext.h"
#include "app/core/enterpress.h"
#include "app/core/root.h"
#include "artwork.h"
#include "autocomplete.h"
#include "coursesuggester.h"
#include "favourites.h"
#include "heading.h"
#include "searchlog.h"
#include "service/loaderkit.h"
#include "touchlist.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace teesky {

namespace {

// Shared by the title and the favourites' heading, so both get the same size and spacing. The font
// is a copy, which leaves the colour scheme's own font as it was.
QLabel *headingLabel(QWidget *parent, const QString &text, const Root *root, QRgb colour)
{
    QFont font(root->colorScheme().searchHeaderFont);
    font.setPixelSize(int(root->dpToPixels(25)));
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    return makeHeading(parent, text, font, colour, root->stagePercentage(Axis::X, 90));
}

} // namespace

// Stores the course list and the root without creating a widget; the layout waits for showEvent.
searchCourse::searchCourse(const CourseList &courses, Root *root) : m_root(root), m_dictionary(courses)
{
    setObjectName(QStringLiteral("searchCourse"));
}

// Builds on the first show only. The pending text is taken out of its field as it is restored, so
// a later show cannot bring it back.
void searchCourse::showEvent(QShowEvent *event)
{
    SearchScreenBase::showEvent(event);
    if (!m_built) {
        build();
        restoreTyped(std::exchange(m_pendingTyped, QString()));
    }
}

void searchCourse::build()
{
    // Set before the layout is done because procesFavList, called further down, returns at once
    // while this is false.
    m_built = true;
    Root *r = m_root;
    const int screenWidth = r->metrics().fullScreen().width();
    resize(screenWidth, std::max(r->stagePercentage(Axis::Y, 100) - 80, 400));

    // 1. The search field, 45 mm wide, its top at 15 % of the height.
    m_searchField = new SearchFieldArt(this);
    // The scale is the wanted width in pixels over the artwork's own width. If 45 mm came to 600
    // pixels and the artwork were 300 wide, the scale would be 2, and the height is multiplied by
    // the same 2.
    m_defaultSearchWidth = SearchFieldArt::kWidth;
    m_searchScale = r->mmToPixels(45, Axis::X) / double(m_defaultSearchWidth);
    m_searchField->resize(int(SearchFieldArt::kWidth * m_searchScale), int(SearchFieldArt::kHeight * m_searchScale));
    r->alignObjectHor(m_searchField, QStringLiteral("center"));
    m_searchField->move(m_searchField->x(), r->stagePercentage(Axis::Y, 15));
    m_searchField->show();

    // 2. The title, its box ending 15 dp above the field.
    m_title = headingLabel(this, tr("Search Course"), r, r->colorScheme().searchHeaderColor);
    r->alignObjectHor(m_title, QStringLiteral("center"));
    // Never above the screen's top (a short, wide screen).
    m_title->move(m_title->x(), std::max(0, m_searchField->y() - int(r->dpToPixels(15)) - m_title->height()));
    m_title->show();

    // 4. The results list, under the field, hidden until rows come.
    const int rowHeight = int(r->dpToPixels(35));
    m_resultsList = new TouchList(rowHeight, this);
    m_resultsList->setObjectName(QStringLiteral("resultsList"));
    // Seven row heights, without the gaps and margins that heightForRows would add. procesFavList
    // may cut this down to make room for the favourites' heading.
    m_resultsList->resize(m_searchField->width(), 7 * rowHeight);
    r->alignObjectHor(m_resultsList, QStringLiteral("center"));
    m_resultsList->move(m_resultsList->x(), m_searchField->geometry().bottom() + 1 + r->stagePercentage(Axis::Y, 1));
    m_resultsList->hide();
    m_resultsList->setAccessibleTexts(tr("Courses found"), tr("The courses that match the search, or those near you"),
                                      tr("Opens this course's forecast"),
                                      tr("Try another part of the name, the town or a keyword"));
    // The signal carries no row, so selectItem reads it back from the list it is given.
    connect(m_resultsList, &TouchList::selectionChanged, this, [this] { selectItem(m_resultsList); });

    // 5. The matcher on the field.
    m_ac = new AutoComplete(input(), m_dictionary, {MatchField::Town, MatchField::CourseName, MatchField::Keywords}, this);
    connect(m_ac, &AutoComplete::changed, this, &searchCourse::onMatch);
    m_ac->setParseDelay(150);
    m_ac->setCharBuffer(3);

    // 9. The suggestion form, over everything else (made before the
    // favourites so that their rebuild can keep it on top).
    m_courseSugg = new courseSuggester(r, this);
    const int formWidth = m_searchField->width() + r->stagePercentage(Axis::X, 5);
    // The height follows from the width by the artwork's proportions. Multiplying before dividing
    // keeps the whole-number division from losing the ratio.
    m_courseSugg->resize(formWidth, formWidth * SuggestCourseArt::kHeight / SuggestCourseArt::kWidth);
    r->alignObjectHor(m_courseSugg, QStringLiteral("center"));
    r->alignObjectVert(m_courseSugg, QStringLiteral("center"));
    m_courseSugg->hide();
    connect(m_courseSugg, &courseSuggester::HIDE_ME, m_courseSugg, &QWidget::hide);
    connect(m_courseSugg->button(QStringLiteral("close_btn")), &QAbstractButton::released, m_courseSugg, &QWidget::hide);
    connect(m_searchField->sugg_btn(), &QAbstractButton::released, this, [this] {
        m_courseSugg->show();
        m_courseSugg->raise();
        // Opened from the keyboard: go on in the form. A tap puts the focus
        // on the form itself, in no field (no keyboard pops up), so that
        // nothing typed lands in the controls behind it.
        if (m_searchField->sugg_btn()->hasFocus())
            m_courseSugg->field(QStringLiteral("courssename_txt"))->setFocus(Qt::TabFocusReason);
        else
            m_courseSugg->setFocus(Qt::OtherFocusReason);
    });
    // Lets eventFilter see the form being hidden, whichever of the ways to close it was used.
    m_courseSugg->installEventFilter(this);

    // 6. Favourites.
    procesFavList();

    // 7. and 8. The search button and Enter.
    connect(m_searchField->parsesearch_btn(), &QAbstractButton::released, this, &searchCourse::onSearchButton);
    connect(input(), &QLineEdit::returnPressed, this, &searchCourse::pressedEnter);
    // Needed here as well, since procesFavList returns before its own call when there are no
    // favourites.
    orderTabs();
}

// Only watches: the event is passed on to the base class in each case. Focus that is already
// outside the form is left where it is.
bool searchCourse::eventFilter(QObject *watched, QEvent *event)
{
    // The form closes with the focus in it: back to the button that opened it.
    if (watched == m_courseSugg && event->type() == QEvent::Hide) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && m_courseSugg->isAncestorOf(focus))
            m_searchField->sugg_btn()->setFocus(Qt::OtherFocusReason);
    }
    return SearchScreenBase::eventFilter(watched, event);
}

// Has to run again whenever the favourites are rebuilt, because Qt puts a new widget at the end of
// the tab order. The lists are entered through their inner views, which are what takes the focus.
void searchCourse::orderTabs()
{
    // Field, its two buttons, the courses found, the favourites.
    QList<QWidget *> chain{input(), m_searchField->parsesearch_btn(), m_searchField->sugg_btn(), m_resultsList->view()};
    if (m_favoritesList)
        chain.append(m_favoritesList->view());
    if (m_compareButton)
        chain.append(m_compareButton);
    // Links neighbours in pairs. With one favourite there is no compare button, so the chain has
    // five entries and takes four calls.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Does nothing before the first show, when there is no field yet.
void searchCourse::takeFocus()
{
    if (input())
        input()->setFocus(Qt::OtherFocusReason);
}

// Null until build has made the search field; callers that can run earlier must check for it.
QLineEdit *searchCourse::input() const
{
    return m_searchField ? m_searchField->inputtxt() : nullptr;
}

QWidget *searchCourse::courseSugg() const
{
    return m_courseSugg;
}

// An empty field gets the focus, one or two characters do nothing, and from three on the matcher
// is asked. This is the same three that build passes to setCharBuffer.
void searchCourse::onSearchButton()
{
    QLineEdit *field = input();
    const qsizetype length = field->text().size();
    if (length == 0) {
        field->setFocus();
        field->setCursorPosition(int(field->text().size()));
    } else if (length >= 3) {
        m_ac->parseInput(true);
    }
}

// Turns the matcher's completions into rows of label and course id. The completions are indexes,
// so they are looked up in the matcher's own dictionary, the list they were counted in. A course
// without a name or town gets an empty text in that place.
void searchCourse::onMatch()
{
    QList<ListRow> rows;
    const CourseList &courses = m_ac->dictionary();
    const MatchField key = m_ac->matchFields()[0];
    rows.reserve(m_ac->completions().size());
    for (const qsizetype i : m_ac->completions()) {
        rows.append({DisplayText::row(courses.text(i, CourseField::CourseName).value_or(QString()),
                                      CourseMatcher::field(courses, i, key).value_or(QString())),
                     courses.text(i, CourseField::Id).value_or(QString())});
    }
    // The message is shown as a row with empty data while the results proper stay empty. Enter
    // therefore finds nothing to pick, and selectItem and pickRow refuse the row.
    if (rows.isEmpty())
        showRows({}, {{noMatchLabel(), QString()}});
    else
        showRows(rows, rows);
    m_rowsFromMatch = true;
}

// Before the first show it is enough to store the list, as build hands it to the matcher.
// Afterwards the matcher gets it too. The test uses isHidden, which tells whether the list itself
// was hidden; isVisible would also be false whenever the whole screen is off.
void searchCourse::replaceCourses(const CourseList &courses)
{
    m_dictionary = courses;
    if (!m_built)
        return;
    // Matches on screen are matched again in the new list; nearby rows, and
    // a list a pick emptied, stay as they are.
    const bool rematch = m_rowsFromMatch && !m_resultsList->isHidden();
    qCDebug(lcSearch) << "Course list replaced:" << courses.size() << "courses," << (rematch ? "results matched again" : "results kept");
    m_ac->replaceDictionary(m_dictionary, rematch);
}

// Keeps two lists apart: rows is what Enter picks from, shown is what the user sees. They differ
// only for the message that nothing matched.
void searchCourse::showRows(const QList<ListRow> &rows, const QList<ListRow> &shown)
{
    m_resultsArr = rows;
    m_resultsList->setRows(shown);
    m_resultsList->show();
}

// Dropped once something is typed, so that a late answer about the surroundings cannot replace
// matches.
void searchCourse::procesNearbyCourses(const QList<CourseEntry> &list)
{
    if (!m_built || !input()->text().isEmpty())
        return;
    QList<ListRow> rows;
    for (const CourseEntry &entry : list)
        rows.append({DisplayText::row(entry.coursename.value_or(QString()), entry.town.value_or(QString())), entry.id});
    showRows(rows, rows);
    // Marks the rows as not being matches, so replaceCourses leaves them alone.
    m_rowsFromMatch = false;
}

// Takes the first result, whichever row the list may have marked. With no results the key does
// nothing.
void searchCourse::pressedEnter()
{
    if (!m_resultsArr.isEmpty())
        pick(m_resultsArr.first().data);
}

// Serves both lists. The row is a copy, so it stays valid when pick empties the results list.
void searchCourse::selectItem(TouchList *list)
{
    const std::optional<ListRow> row = list->selectedRow();
    if (row && !row->data.isEmpty())
        pick(row->data);
}

// Starts the request for one course and returns before the answer is there. Field and list are
// cleared at once, and the outcome is dealt with in the lambda. A new pick replaces a request
// still under way.
void searchCourse::pick(const QString &id)
{
    // Put back when the service knows no such course.
    const QString typed = input()->text();
    const QList<ListRow> rowsShown = m_resultsList->rows();
    const bool listShown = !m_resultsList->isHidden();
    input()->clear();
    // The old request is disconnected before it is aborted, so that stopping it cannot run the
    // handler below. The pointer is a QPointer and turns null once the loader is deleted.
    if (m_courseRequest) {
        m_courseRequest->disconnect(this);
        m_courseRequest->abort();
        m_courseRequest->deleteLater();
    }
    auto *request = new Loader(m_root->network(), QStringLiteral("loadedCourse"), m_root->endpoints().course(id),
                               AnswerLimit::kText, this);
    // The id is captured by copy: pickRow passes a reference into the list's own rows, and those
    // are emptied below, before an answer is handled.
    connect(request, &Loader::finished, this, [this, request, id, typed, rowsShown, listShown] {
        // Deleted later, not at once, because this code runs inside the loader's own signal.
        request->deleteLater();
        if (m_courseRequest != request)
            return; // only the newest answer is handed on
        const QString answer = request->text();
        const bool usable = request->succeeded() && answer.size() >= kShortestCourseAnswer
            && parseCourseDetail(request->data()).ok();
        // The kept record is looked up only when the request failed. If the service did answer,
        // that answer decides, even when it is unusable.
        const QString kept = request->succeeded() ? QString() : m_root->keptCourseDetail(id);
        // The order of the cases counts. A usable answer comes first, then a kept record after a
        // failed request. The third case takes a failure with nothing kept and also an answer long
        // enough to be a course that does not parse. What is left is a successful but too short
        // answer, treated as no such course.
        if (usable) {
            m_root->loadCourseForecast(answer);
        } else if (!kept.isEmpty()) {
            // No network: the course's kept record leads to its kept forecast.
            qCDebug(lcSearch) << "Course request failed, opening the kept course:" << request->error().message;
            m_root->loadCourseForecast(kept);
        } else if (!request->succeeded() || answer.size() >= kShortestCourseAnswer) {
            qCDebug(lcSearch) << "Course answer unusable:" << request->error().message << answer.left(40);
            m_root->showFailure(request->error().kind == LoadError::HttpStatus
                                    ? tr("The service is not answering right now: this course could not be loaded. Try again in a moment.")
                                    : tr("This course could not be loaded. Check your connection and try again."),
                                [this, id] {
                                    // Trying again goes through pick from the start, so it makes a
                                    // new request and takes a new copy of what is on screen.
                                    m_root->hideLoadbar();
                                    pick(id);
                                });
        } else {
            qCDebug(lcSearch) << "No course in the answer:" << answer.left(40);
            // Puts the old text and rows back only if both are still empty. Anything typed or
            // listed while the request ran is kept.
            if (input()->text().isEmpty() && m_resultsList->rows().isEmpty()) {
                input()->setText(typed);
                m_resultsList->setRows(rowsShown);
                m_resultsList->setVisible(listShown);
            }
            m_root->showFailure(tr("This course could not be found. Try again or pick another course."), [this, id] {
                m_root->hideLoadbar();
                pick(id);
            });
        }
    });
    // Set before start, because the handler compares itself with this pointer and would drop its
    // own answer otherwise.
    m_courseRequest = request;
    request->start();
    // Emptied without waiting for the answer. The case for an unknown course relies on this when
    // it checks that no new rows have come.
    m_resultsList->setRows({});
    m_resultsList->hide();
    m_rowsFromMatch = false;
}

// Throws the favourites' widgets away and makes them anew from the local store. They are deleted
// at once, so this must not run from inside one of their own signals. Each pointer is set to null
// because orderTabs and the code below take null to mean absent.
void searchCourse::procesFavList()
{
    if (!m_built)
        return;
    delete m_favoritesList;
    m_favoritesList = nullptr;
    delete m_favoritesText;
    m_favoritesText = nullptr;
    delete m_compareButton;
    m_compareButton = nullptr;

    // With no favourites the three pointers stay null and the screen shows neither heading nor
    // list.
    const QList<ListRow> rows = Favourites::rows(m_root->localStore());
    if (rows.isEmpty())
        return;
    Root *r = m_root;
    const int rowHeight = int(r->dpToPixels(35));
    // Three or more rows share a fixed height and scroll. Two rows get exactly two row heights,
    // one gap and both margins.
    m_favoritesList = new TouchList(rowHeight, this);
    m_favoritesList->setObjectName(QStringLiteral("favoritesList"));
    // One or two rows show whole, margins and gaps included.
    const int listHeight = rows.size() <= 2 ? TouchList::heightForRows(int(rows.size()), rowHeight)
                                            : r->stagePercentage(Axis::Y, 12);
    m_favoritesList->resize(m_searchField->width(), listHeight);
    r->alignObjectHor(m_favoritesList, QStringLiteral("center"));
    // Measured from the top of the results list, not its bottom, so shortening that list further
    // down does not move the favourites at the next rebuild.
    m_favoritesList->move(m_favoritesList->x(), m_resultsList->y() + r->stagePercentage(Axis::Y, 49));
    m_favoritesList->setRows(rows);
    m_favoritesList->setAccessibleTexts(tr("Favorites"), tr("The courses marked as favorites"),
                                        tr("Opens this course's forecast"));
    connect(m_favoritesList, &TouchList::selectionChanged, this, [this] { selectItem(m_favoritesList); });
    m_favoritesList->show();

    m_favoritesText = headingLabel(this, tr("Favorites"), r, r->colorScheme().FavTextColor);
    r->alignObjectHor(m_favoritesText, QStringLiteral("center"));
    // The heading's box ends where the list begins.
    m_favoritesText->move(m_favoritesText->x(), m_favoritesList->y() - m_favoritesText->height());
    Root::verticalAlignTextField(m_favoritesText);
    m_favoritesText->show();

    // Shortens the results list where it would reach under the heading, down to nothing if need
    // be.
    if (m_favoritesText->y() < m_resultsList->y() + m_resultsList->height())
        m_resultsList->resize(m_resultsList->width(), std::max(0, m_favoritesText->y() - m_resultsList->y()));
    // Comparing takes two courses, so a single favourite gets no button. The call comes after
    // heading and list are placed, as the button is positioned from both.
    if (rows.size() >= 2)
        addCompareButton();
    // QRect::bottom is the last row of pixels inside, hence the 1 added below: a list at 500 with
    // height 100 has its bottom at 599 and needs a screen 600 high.
    const int bottom = std::max(m_favoritesList->geometry().bottom(), m_compareButton ? m_compareButton->geometry().bottom() : 0);
    if (height() < bottom + 1)
        resize(width(), bottom + 1);
    // "Compare" under the list may end below the viewport's content (laid
    // out before the favourites came): the content grows, so that it can be
    // scrolled into view.
    QWidget *content = parentWidget();
    // The button lies lower than the list's top only when it found no room beside the heading. The
    // sum of y and height is this screen's end in the parent's coordinates.
    if (m_compareButton && m_compareButton->y() > m_favoritesList->y() && content && content->height() < y() + height())
        content->resize(content->width(), y() + height());
    // Widgets just created lie above their older siblings, so an open form would be covered
    // without this.
    m_courseSugg->raise();
    if (m_searchField)
        orderTabs();
}

// Needs the favourites' list and heading already placed. The button is tried beside the heading
// first, in shrinking sizes, and goes under the list as a last resort.
void searchCourse::addCompareButton()
{
    Root *r = m_root;
    m_compareButton = new QPushButton(tr("Compare"), this);
    m_compareButton->setObjectName(QStringLiteral("compare_btn"));
    m_compareButton->setAccessibleDescription(tr("Compares the favourites for one day"));
    // Reached with Tab but not focused by a tap, like the rows of a TouchList.
    m_compareButton->setFocusPolicy(Qt::TabFocus);
    EnterPress::press(m_compareButton);
    QFont font(r->colorScheme().lightFont);
    const int designed = std::max(8, int(r->dpToPixels(13)));
    font.setPixelSize(designed);
    m_compareButton->setFont(font);
    m_compareButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgba(0,153,0,200); border: none; border-radius: 6px; padding: 4px 12px; }"
        "QPushButton:pressed { background: rgba(0,120,0,230); }"));
    connect(m_compareButton, &QPushButton::clicked, this, [this] { m_root->openCompare(); });
    // Beside the heading's text, as tall as its line (room for a finger
    // without reaching the lists), ending with the list; a longer text (a
    // translation) in a smaller font, down to three quarters; under the
    // list where even that leaves no room.
    const QFontMetrics heading(m_favoritesText->font());
    // The text is taken to be centred in its box, so its right end is half the box plus half the
    // text from the left. A box at 20, 300 wide, with a text of 100 gives 20 + 200 = 220.
    const int textRight = m_favoritesText->x() + (m_favoritesText->width() + heading.horizontalAdvance(m_favoritesText->text())) / 2;
    const int gap = int(r->dpToPixels(8));
    const QRect list = m_favoritesList->geometry();
    // Ending with the list, or with the screen where the list is wider.
    const int right = std::min(list.right(), r->metrics().stage().width() - 1);
    // Has to be called after each change of font, since the size hint depends on it. The width is
    // the hint's; the height is at least the heading's line.
    const auto fitSize = [&] {
        m_compareButton->resize(m_compareButton->sizeHint().expandedTo(QSize(0, heading.height())));
    };
    // Compares the button's left edge with the text's end plus the gap. With right at 319 and a
    // width of 90 the edge is at 230, which clears a text ending at 220 with a gap of 8.
    const auto fitsBeside = [&] { return right + 1 - m_compareButton->width() >= textRight + gap; };
    fitSize();
    // A designed size of 16 may go down to 12. For 10, three quarters would be 7, so the floor of
    // 8 applies.
    const int smallest = std::max(8, designed * 3 / 4);
    while (!fitsBeside() && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
        m_compareButton->setFont(font);
        fitSize();
    }
    if (fitsBeside()) {
        const int centre = m_favoritesText->y() + heading.height() / 2;
        m_compareButton->move(right + 1 - m_compareButton->width(), centre - m_compareButton->height() / 2);
    } else {
        // Shrinking did not help, and under the list there is no text to keep clear of, so the
        // designed size comes back.
        font.setPixelSize(designed);
        m_compareButton->setFont(font);
        fitSize();
        m_compareButton->move(right + 1 - m_compareButton->width(), list.bottom() + 1 + gap);
    }
    m_compareButton->show();
}

// Needs a built screen, as field and matcher are used without a check.
void searchCourse::typeSearch(const QString &text)
{
    input()->setFocus();
    input()->setText(text);
    if (!m_ac->isListening())
        m_ac->parseInput(false); // no focus offscreen: parse as the pause would
}

// Before the layout this gives the text still waiting, so it is not lost if the screen is asked
// for it without ever having been shown.
QString searchCourse::typedText() const
{
    return input() ? input()->text() : m_pendingTyped;
}

// Empty text changes nothing, so it does not clear a field or a waiting text. Otherwise the text
// is set and matched with the same call as the search button makes, without its check on the
// length.
void searchCourse::restoreTyped(const QString &text)
{
    if (text.isEmpty())
        return;
    if (!input()) { // not laid out yet: when it is
        m_pendingTyped = text;
        return;
    }
    input()->setText(text);
    m_ac->parseInput(true);
}

// Rows are counted from 1, so row 1 is the first in the list. Returns false without picking for a
// number outside the list and for a row with empty data, such as the message that nothing matched.
bool searchCourse::pickRow(int row)
{
    const QList<ListRow> &rows = m_resultsList->rows();
    if (row < 1 || row > rows.size() || rows[row - 1].data.isEmpty())
        return false;
    pick(rows[row - 1].data);
    return true;
}

} // namespace teesky
