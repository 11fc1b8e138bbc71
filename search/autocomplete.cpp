#include "autocomplete.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace teesky {

AutoComplete::AutoComplete(QLineEdit *input, const CourseList &dictionary, const MatchFields &fields,
                           QObject *parent)
    : QObject(parent), m_input(input), m_inputObject(input), m_timer(new QTimer(this))
{
    m_matcher.setDictionary(dictionary);
    m_matcher.setKeys(fields);
    m_matcher.prepareInBackground();
    // One wait per pause in typing, then Idle: nothing ticks while nothing is typed.
    m_timer->setSingleShot(true);
    m_timer->setInterval(m_parseDelay);
    connect(m_timer, &QTimer::timeout, this, [this] { parseInput(false); });
    if (m_input)
        m_input->installEventFilter(this);
}

AutoComplete::~AutoComplete()
{
    trash();
}

void AutoComplete::setParseDelay(int ms)
{
    m_parseDelay = ms;
    if (!m_timer)
        return;
    m_timer->setInterval(ms);
    if (m_timer->isActive())
        m_timer->start(); // the new period counts from now
}

void AutoComplete::setMatchFields(const MatchFields &fields)
{
    m_matcher.setKeys(fields);
    m_matcher.prepareInBackground();
}

void AutoComplete::setDictionary(const CourseList &dictionary)
{
    m_matcher.setDictionary(dictionary);
    m_completions.clear(); // they were positions in the old list
}

void AutoComplete::replaceDictionary(const CourseList &dictionary, bool rematch)
{
    m_matcher.setDictionary(dictionary);
    m_completions.clear(); // positions in the old list
    m_matcher.prepareInBackground();
    if (rematch && m_parsed && !m_parsedText.isEmpty())
        search(m_parsedText);
}

bool AutoComplete::isPending() const
{
    return m_timer && m_timer->isActive();
}

bool AutoComplete::eventFilter(QObject *watched, QEvent *event)
{
    // Compared by address: the field may be half destroyed when its last
    // events come, and must not be cast then.
    if (watched == m_inputObject) {
        if (event->type() == QEvent::FocusIn && !m_listening) {
            m_textConnection = connect(m_input, &QLineEdit::textChanged, this, &AutoComplete::onTextChanged);
            m_listening = true;
        } else if (event->type() == QEvent::FocusOut && m_listening) {
            // A parse already due still comes.
            disconnect(m_textConnection);
            m_listening = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AutoComplete::onTextChanged()
{
    if (m_timer)
        m_timer->start();
}

void AutoComplete::parseInput(bool force)
{
    if (!m_input)
        return;
    const QString text = m_input->text();
    if ((text.size() < m_charBuffer && !force) || text.isEmpty())
        return;
    if (m_timer)
        m_timer->stop();
    search(text);
}

void AutoComplete::search(const QString &text)
{
    const QList<CourseMatcher::Hit> hits = m_matcher.search(text);
    m_completions.clear();
    m_completions.reserve(hits.size());
    for (const CourseMatcher::Hit &hit : hits)
        m_completions.append(hit.i);
    m_parsed = true;
    m_parsedText = text;
    emit changed();
}

void AutoComplete::trash()
{
    if (m_input) {
        m_input->removeEventFilter(this);
        disconnect(m_textConnection);
        m_input = nullptr;
    }
    m_listening = false;
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
}

} // namespace teesky
