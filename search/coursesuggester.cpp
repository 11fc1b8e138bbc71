/*
 * Shows a form for suggesting a course, checks what was typed and sends it to the server.
 * SuggestCourseArt creates and scales the controls, and courseSuggester finds them again by object
 * name, so these names must agree between the two classes, the placeholders and the validator.
 * Placeholders are real text in the fields, taken out and put back as the focus moves. A click on
 * the send button validates and then starts a request, whose answer sets the message and, on
 * success, asks for the form to be hidden and resets it. The loading bar goes up at the click and
 * comes down on a validation error or when the request finishes.
 */
#include "coursesuggester.h"

#include <QCoreApplication>

#include "app/core/colorscheme.h"
#include "app/core/root.h"
#include "artwork.h"
#include "searchlog.h"
#include "service/loaderkit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace teesky {

namespace {
// This order sets the rows from top to bottom, the step Enter takes and the order of creation.
// Each name also needs an entry in placeholders().
const QStringList kFieldOrder = {QStringLiteral("courssename_txt"), QStringLiteral("country_txt"),
                                 QStringLiteral("name_txt"), QStringLiteral("email_txt")};
}

SuggestCourseArt::SuggestCourseArt(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("suggestCourse"));
    auto *title = new QLabel(this);
    title->setTextFormat(Qt::PlainText);
    title->setText(tr("Suggest a course"));
    title->setObjectName(QStringLiteral("title_txt"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: white;"));
    // Qt's tab order follows creation, so the fields come first, then the send button;
    // focusNextPrevChild() walks that order.
    for (const QString &name : kFieldOrder) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setStyleSheet(QStringLiteral(
            "QLineEdit { background: rgba(255,255,255,230); color: #333333; border: none; border-radius: 6px; padding: 0 8px; }"));
    }
    auto *send = new QPushButton(tr("Send"), this);
    send->setObjectName(QStringLiteral("send_btn"));
    send->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #009900; border: none; border-radius: 8px; }"
        "QPushButton:pressed { background: #007A00; }"));
    // No pointer is kept: the parent owns the button, and later code looks it up by name.
    new IconButton(IconButton::Close, QStringLiteral("close_btn"), this);
    auto *msg = new QLabel(this);
    msg->setTextFormat(Qt::PlainText); // quotes what was typed
    msg->setObjectName(QStringLiteral("msg_txt"));
    msg->setWordWrap(true);
    msg->setAlignment(Qt::AlignCenter);
    msg->setStyleSheet(QStringLiteral("color: #FFEB99;"));
    // Comes after the children exist, because resizeEvent() looks each of them up and uses it
    // without a null check.
    resize(kWidth, kHeight);
}

void SuggestCourseArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.setBrush(QColor(20, 40, 20, 225));
    const double r = 18 * height() / double(kHeight);
    // The inset of 1 leaves room for the outer half of the 1.5 wide pen, 0.75, which the widget's
    // edge would otherwise clip.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r, r);
}

void SuggestCourseArt::resizeEvent(QResizeEvent *)
{
    // Positions are given in kWidth units and scaled by the width alone, so the widget must keep
    // the proportions of kWidth to kHeight for the rows to fit its height.
    const double s = width() / double(kWidth);
    auto px = [s](double v) { return int(v * s); };
    QFont f(Faces::light);
    // The lower bounds here and below keep text legible on a small form and the pixel size above
    // zero, which QFont requires.
    f.setPixelSize(std::max(10, px(22)));
    auto *title = findChild<QLabel *>(QStringLiteral("title_txt"));
    QFont titleFont(Faces::regular);
    titleFont.setPixelSize(std::max(12, px(28)));
    title->setFont(titleFont);
    title->setGeometry(px(50), px(16), px(320), px(44));
    findChild<QWidget *>(QStringLiteral("close_btn"))->setGeometry(px(362), px(12), px(48), px(48));
    for (int i = 0; i < kFieldOrder.size(); ++i) {
        auto *edit = findChild<QLineEdit *>(kFieldOrder[i]);
        edit->setFont(f);
        // Rows are 62 apart and 50 high: their tops are 74, 136, 198 and 260, and the last ends at
        // 310, above the send button at 328.
        edit->setGeometry(px(24), px(74 + i * 62), px(372), px(50));
    }
    auto *send = findChild<QPushButton *>(QStringLiteral("send_btn"));
    send->setFont(f);
    send->setGeometry(px(24), px(328), px(372), px(54));
    auto *msg = findChild<QLabel *>(QStringLiteral("msg_txt"));
    QFont small(Faces::light);
    small.setPixelSize(std::max(9, px(17)));
    msg->setFont(small);
    msg->setGeometry(px(16), px(388), px(388), px(76));
}

courseSuggester::courseSuggester(Root *root, QWidget *parent)
    : QWidget(parent), _suggestCourse(new SuggestCourseArt(this)), m_root(root),
      m_validator(FormValidator::suggestionForm())
{
    setObjectName(QStringLiteral("courseSugg"));
    setFocusPolicy(Qt::ClickFocus); // a tap on "+" puts the focus here, on no field
    for (const QString &name : kFieldOrder) {
        QLineEdit *edit = field(name);
        edit->setText(placeholders().value(name));
        edit->setAccessibleName(placeholders().value(name));
        edit->setAccessibleDescription(tr("Part of the suggestion; Enter goes on to the next field"));
        edit->installEventFilter(this);
        // The name is captured by value, since the loop variable is gone when the signal comes.
        connect(edit, &QLineEdit::returnPressed, this, [this, name] {
            // Enter moves on to the next field; in the last one it ends editing.
            const qsizetype at = kFieldOrder.indexOf(name);
            // For the last field at is 3, and 4 < 4 fails, so the focus is dropped. The event
            // filter then puts the placeholder back if the field is empty.
            if (at + 1 < kFieldOrder.size())
                field(kFieldOrder[at + 1])->setFocus();
            else
                field(name)->clearFocus();
        });
    }
    connect(button(QStringLiteral("send_btn")), &QAbstractButton::clicked, this, &courseSuggester::f_submit);
    button(QStringLiteral("send_btn"))->setAccessibleDescription(tr("Sends the suggestion"));
    //: Spoken name of the button closing the suggestion form
    button(QStringLiteral("close_btn"))->setAccessibleName(tr("Close"));
    button(QStringLiteral("close_btn"))->setAccessibleDescription(tr("Closes the form; what was typed stays"));
}

// The fields are filled, compared and reset with these same strings. They must not change while a
// field shows one, or eventFilter() would take the placeholder for typed text.
const QMap<QString, QString> &courseSuggester::placeholders()
{
    // Read at the first use, after the language is chosen.
    static const QMap<QString, QString> map = {{QStringLiteral("courssename_txt"), QCoreApplication::translate("teesky::SuggestionForm", "Course Name")},
                                               {QStringLiteral("country_txt"), QCoreApplication::translate("teesky::SuggestionForm", "Country")},
                                               {QStringLiteral("name_txt"), QCoreApplication::translate("teesky::SuggestionForm", "Your name")},
                                               {QStringLiteral("email_txt"), QCoreApplication::translate("teesky::SuggestionForm", "Your e-mailaddress")}};
    return map;
}

bool courseSuggester::accepted(const QByteArray &answer)
{
    // The whole body has to be this one character; a trailing line break already counts as a
    // refusal.
    return answer == "1";
}

QLineEdit *courseSuggester::field(const QString &name) const
{
    // Gives null for an unknown name, and callers use the result directly, so pass only names the
    // artwork has set.
    return _suggestCourse->findChild<QLineEdit *>(name);
}

QAbstractButton *courseSuggester::button(const QString &name) const
{
    return _suggestCourse->findChild<QAbstractButton *>(name);
}

QLabel *courseSuggester::msg_txt() const
{
    // The validator supplies the label's name, which has to match an object name in
    // SuggestCourseArt.
    return _suggestCourse->findChild<QLabel *>(m_validator.errorTextField);
}

bool courseSuggester::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && kFieldOrder.contains(edit->objectName())) {
        const QString placeholder = placeholders().value(edit->objectName());
        // A field counts as untouched when its text equals its placeholder. On leaving, a single
        // space is treated like an empty field.
        if (event->type() == QEvent::FocusIn && edit->text() == placeholder)
            edit->clear();
        else if (event->type() == QEvent::FocusOut && (edit->text().isEmpty() || edit->text() == QLatin1String(" ")))
            edit->setText(placeholder);
    }
    // The event is passed on, so the field still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}

void courseSuggester::resizeEvent(QResizeEvent *)
{
    _suggestCourse->setGeometry(rect());
}

void courseSuggester::f_submit()
{
    m_root->showLoadbar();
    QMap<QString, QString> texts;
    // The texts go in as they stand: an untouched field hands the validator its placeholder.
    for (const QString &name : kFieldOrder)
        texts.insert(name, field(name)->text());
    const QStringList messages = m_validator.validate(texts);
    if (!messages.isEmpty()) {
        msg_txt()->setText(messages.join(QStringLiteral(", ")));
        // On this path no request will finish, so the bar must come down here. With a valid form
        // it stays up until the answer arrives.
        m_root->hideLoadbar();
        return;
    }
    msg_txt()->setText(tr("form ok!"));
    sendCourseSuggestion();
}

void courseSuggester::sendCourseSuggestion()
{
    // Runs in the same call as the validation, so these are the texts that were just checked.
    const QUrl url = m_root->endpoints().suggestCourse(field(QStringLiteral("courssename_txt"))->text(),
                                                       field(QStringLiteral("country_txt"))->text(),
                                                       field(QStringLiteral("name_txt"))->text(),
                                                       field(QStringLiteral("email_txt"))->text());
    // Each send is its own request; every answer is handled as it comes.
    auto *request = new Loader(m_root->network(), QStringLiteral("suggestion"), url, 4096, this);
    // One click, one suggestion: not sent again when the connection drops.
    request->setSendOnce(true);
    request->setQueryPrivate(true); // the golfer's name and e-mail address
    connect(request, &Loader::finished, this, [this, request] {
        // The request is still emitting its signal, so it may only be deleted once control is back
        // in the event loop.
        request->deleteLater();
        m_root->hideLoadbar();
        // A completed transfer is not enough; the server must also have answered that it took the
        // suggestion.
        if (request->succeeded() && accepted(request->data())) {
            // The course name has to be read before resetPlaceholders() overwrites the field. On
            // failure the fields are left alone, so the user can send again without retyping.
            msg_txt()->setText(tr("%1 succesfully suggested. Thank you for your input!")
                                   .arg(field(QStringLiteral("courssename_txt"))->text()));
            emit HIDE_ME();
            resetPlaceholders();
        } else {
            qCDebug(lcSearch) << "Suggestion not taken:" << request->error().message << request->data().left(80);
            msg_txt()->setText(tr("Something went wrong. Please try again later!"));
        }
    });
    // Holds the newest request only. An earlier one still running reports through its own
    // connection.
    m_request = request;
    // Started after the connection is made, so that its end cannot be missed.
    request->start();
}

void courseSuggester::resetPlaceholders()
{
    for (const QString &name : kFieldOrder)
        field(name)->setText(placeholders().value(name));
}

bool courseSuggester::focusNextPrevChild(bool next)
{
    // Tab is kept inside the form: the controls that can take it are gathered, ordered and stepped
    // through as a ring.
    QList<QWidget *> controls;
    for (QWidget *w : findChildren<QWidget *>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled())
            controls.append(w);
    }
    // In the form's own tab order, from its first field.
    QList<QWidget *> ordered;
    QWidget *start = field(QStringLiteral("courssename_txt"));
    if (!start || !controls.contains(start))
        return QWidget::focusNextPrevChild(next);
    // Qt's focus chain is circular and includes widgets outside the form, which are skipped. The
    // walk ends when it comes back to start, the first one in the list.
    for (QWidget *w = start; w && !ordered.contains(w); w = w->nextInFocusChain()) {
        if (controls.contains(w))
            ordered.append(w);
    }
    if (ordered.isEmpty())
        return QWidget::focusNextPrevChild(next);
    const qsizetype at = ordered.indexOf(QApplication::focusWidget());
    const qsizetype n = ordered.size();
    // With six controls, Tab from 5 goes to 0, and Backtab from 0 goes to (0 + 5) % 6 = 5. Adding
    // n - 1 avoids a negative remainder. With the focus on none of them, Tab enters at the first
    // and Backtab at the last.
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    ordered.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace teesky
