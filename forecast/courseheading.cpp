/*
 * Stacks the texts between the header and the day panels. The note and its button come first,
 * because courseTextsTop() reads their geometry and the landscape column starts from its result;
 * name, separator and address then each start from the bottom edge of the one above. The widgets
 * are children of the screen and their pointers stay in its public fields, where null means that
 * text was not made. The root, the header and the text formats are used unchecked, so they must be
 * set before placeCourseTexts() runs.
 */
#include "courseheading.h"

#include "app/core/displaytext.h"
#include "app/core/root.h"
#include "courseforecast.h"
#include "header.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace teesky {

namespace {
constexpr int kMaxNameLines = 3; // the name and address stay above the day panels
constexpr int kMaxAddressLines = 2;

// A thin line in a colour and opacity.
class SeparatorLine : public QWidget
{
public:
    SeparatorLine(QColor colour, QWidget *parent) : QWidget(parent), m_colour(colour)
    {
        setObjectName(QStringLiteral("separator"));
    }

protected:
    // A colour with alpha blends with what the parent has painted underneath.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};
} // namespace

void placeCourseTexts(courseForecast &screen, const ForecastAge &age)
{
    Root *r = screen.root();
    const ColorScheme &scheme = r->colorScheme();
    // A forecast that is not fresh says so, and from when; a kept one can
    // be asked for again from here.
    if (!age.fresh() && age.since.isValid()) {
        // A copy, so the smaller size does not reach the address, which uses the same format
        // further down.
        TextFormat note = screen.clubAddressFormat;
        note.size = scheme.smallTextSize;
        const int y = screen._header->height() + int(std::lround(r->dpToPixels(6, Axis::Y)));
        int noteWidth = r->stagePercentage(Axis::X, 100);
        screen.offlineNote = textField(&screen, note, courseForecast::ageText(age));
        screen.offlineNote->setObjectName(QStringLiteral("offlineNote"));
        const int margin = r->stagePercentage(Axis::X, 2);
        // One line where it fits, else two: the whole text, never cut.
        screen.offlineNote->setWordWrap(true);
        const int lineHeight = screen.offlineNote->fontMetrics().height();
        int noteHeight = lineHeight;
        if (age.kept()) {
            auto *retry = new QPushButton(QCoreApplication::translate("teesky::CourseHeading", "Try again"), &screen);
            retry->setObjectName(QStringLiteral("retry_btn"));
            retry->setAccessibleDescription(courseForecast::ageText(age));
            QFont f(scheme.lightFont);
            f.setPixelSize(scheme.smallTextSize);
            retry->setFont(f);
            retry->setStyleSheet(QStringLiteral(
                "QPushButton { color: white; background: rgba(0,153,0,200); border: none; border-radius: 6px;"
                " padding: 2px 10px; }"
                "QPushButton:pressed { background: rgba(0,120,0,230); }"));
            // Asked for only after the font and style sheet are set, since both change the size
            // the button wants.
            const QSize hint = retry->sizeHint();
            retry->setGeometry(noteWidth - margin - hint.width(), y - (hint.height() - lineHeight) / 2, hint.width(),
                               hint.height());
            noteWidth = retry->x() - margin;
            QObject::connect(retry, &QPushButton::clicked, &screen, &ForecastScreenBase::retryRequested);
            screen.retryButton = retry;
        }
        // The note starts one margin in, so that margin comes off its width. With a stage of 1000,
        // a margin of 20 and a button 120 wide, the button stands at 860, the width goes from 840
        // to 820, and the note ends at 840, one margin before the button.
        noteWidth -= margin;
        // The wrapped height depends on the final width, so it is measured after the button has
        // taken its room.
        noteHeight = std::max(noteHeight, screen.offlineNote->heightForWidth(noteWidth));
        screen.offlineNote->setGeometry(margin, y, noteWidth, noteHeight);
        // The button was centred on a single line; a note that wrapped is taller, so it is centred
        // again on the real height.
        if (screen.retryButton)
            screen.retryButton->move(screen.retryButton->x(), y + (noteHeight - screen.retryButton->height()) / 2);
    }

    // 4-7. Name, separator and address.
    const bool ios = r->isIos();
    const QSize stage = r->metrics().stage();
    const bool landscape = stage.width() > stage.height();
    // Used in portrait only; landscape starts from courseTextsTop() instead.
    const int startY = screen._header->height() + int(std::lround(r->dpToPixels(ios ? 5 : 48, Axis::Y)));
    const int textWidth = r->stagePercentage(Axis::X, landscape ? kLandscapeTextColumn : 80);
    // Landscape: the column's texts start right under the header (and note);
    // the height is the panels'.
    const int textLeft = landscape ? r->stagePercentage(Axis::X, 2) : 0;
    int below = landscape ? courseTextsTop(screen) + r->stagePercentage(Axis::Y, 3)
                          : startY + r->stagePercentage(Axis::Y, 3);
    // The landscape branch reads the widget's width, so a widget needs its size before it is
    // centred.
    const auto centre = [&](QWidget *w) {
        if (landscape)
            w->move(textLeft + (textWidth - w->width()) / 2, w->y());
        else
            r->alignObjectHor(w, QStringLiteral("center"));
    };
    // The raw record only decides whether there is a name; the text comes from coursename. A
    // missing key or an empty array gives an undefined value, and the separator then moves up to
    // where the name would start.
    const QJsonValue name = screen.courseObj.array.at(0).toObject().value(QLatin1String("coursename"));
    if (!name.isNull() && !name.isUndefined()) {
        screen.clubName = textField(&screen, screen.clubHeadFormat, DisplayText::clean(screen.courseObj.coursename));
        screen.clubName->setObjectName(QStringLiteral("clubName"));
        screen.clubName->setWordWrap(true);
        // A name or address of any length leaves the day panels clear.
        qobject_cast<TextLabel *>(screen.clubName)->setMaxLines(kMaxNameLines);
        screen.clubName->setGeometry(r->stagePercentage(Axis::X, 10), below, textWidth, screen.clubName->heightForWidth(textWidth));
        courseForecast::verticalAlignTextField(screen.clubName);
        centre(screen.clubName);
        // QRect's bottom() is the last row inside the rectangle, so the next free row is one
        // further down.
        below = screen.clubName->geometry().bottom() + 1;
    }
    QColor line(scheme.courseHeaderColor);
    line.setAlphaF(0.5);
    screen.separator = new SeparatorLine(line, &screen);
    screen.separator->resize(textWidth, 2);
    centre(screen.separator);
    // Only y changes here; x is the one centre() has just set.
    screen.separator->move(screen.separator->x(), below + r->stagePercentage(Axis::Y, 1));
    if (screen.courseObj.address) {
        screen.clubAddress = textField(&screen, screen.clubAddressFormat, DisplayText::clean(*screen.courseObj.address));
        screen.clubAddress->setObjectName(QStringLiteral("clubAddress"));
        screen.clubAddress->setWordWrap(true);
        qobject_cast<TextLabel *>(screen.clubAddress)->setMaxLines(kMaxAddressLines);
        // The x of 0 is provisional, as centre() replaces it.
        screen.clubAddress->setGeometry(0, screen.separator->geometry().bottom() + 1 + r->stagePercentage(Axis::Y, 1), textWidth,
                                        screen.clubAddress->heightForWidth(textWidth));
        centre(screen.clubAddress);
    }
}

int courseTextsTop(const courseForecast &screen)
{
    // Without a note or button the header's height is the answer. The button can be taller than
    // the note, so the lower of the two edges counts.
    int top = screen._header->height();
    if (screen.offlineNote)
        top = std::max(top, screen.offlineNote->geometry().bottom() + 1);
    if (screen.retryButton)
        top = std::max(top, screen.retryButton->geometry().bottom() + 1);
    return top;
}

} // namespace teesky
