#pragma once

#include "coursematcher.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QTimer;

namespace teesky {

// Watches a text field while it has the focus and, once typing pauses,
// matches its text against the course list. Listeners read completions()
// after changed().
class AutoComplete : public QObject
{
    Q_OBJECT
public:
    // The fields searched, in order; the search is prepared from here on.
    AutoComplete(QLineEdit *input, const CourseList &dictionary, const MatchFields &fields,
                 QObject *parent = nullptr);
    ~AutoComplete() override;

    const MatchFields &matchFields() const { return m_matcher.keys(); }
    void setMatchFields(const MatchFields &fields);
    // The fields by their course-list names.
    QString _searchKey() const { return matchFieldName(matchFields()[0]); }
    QString alt_searchKey() const { return matchFieldName(matchFields()[1]); }
    QString alt_keywords() const { return matchFieldName(matchFields()[2]); }

    int parseDelay() const { return m_parseDelay; }
    void setParseDelay(int ms);
    int charBuffer() const { return m_charBuffer; }
    void setCharBuffer(int characters) { m_charBuffer = characters; }
    const CourseList &dictionary() const { return m_matcher.dictionary(); }
    void setDictionary(const CourseList &dictionary);
    // A newer list in place of the one in use, prepared in the background.
    // With rematch, the text of the last parse is matched again in it and
    // changed() follows; otherwise the old completions are dropped. A parse
    // still due comes as it would have.
    void replaceDictionary(const CourseList &dictionary, bool rematch);

    // The entries of the last parse, ranked, as positions in dictionary().
    const QList<qsizetype> &completions() const { return m_completions; }
    bool hasParsed() const { return m_parsed; }
    bool isPending() const;
    bool isListening() const { return m_listening; }

    // Runs a parse now; force bypasses only the minimum length.
    void parseInput(bool force = false);
    // Lets go of the field and the timer; the matcher does nothing after.
    void trash();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTextChanged();
    void search(const QString &text);

    QPointer<QLineEdit> m_input;
    const QObject *m_inputObject; // identity only, never dereferenced
    QTimer *m_timer = nullptr;
    int m_parseDelay = 300;
    int m_charBuffer = 3;
    CourseMatcher m_matcher;
    QList<qsizetype> m_completions;
    QString m_parsedText; // the text of the last parse
    QMetaObject::Connection m_textConnection;
    bool m_listening = false;
    bool m_parsed = false;
};

} // namespace teesky
