#pragma once

#include "formvalidator.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QAbstractButton;

namespace teesky {

class Loader;
class Root;

// The drawn form "suggestCourse" and its named children.
class SuggestCourseArt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 470;
    explicit SuggestCourseArt(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
};

// The suggest-a-course form: four fields with placeholders, a validator and
// the request to the service. It hides itself through HIDE_ME once a
// suggestion was taken.
class courseSuggester : public QWidget
{
    Q_OBJECT
public:
    explicit courseSuggester(Root *root, QWidget *parent = nullptr);

    SuggestCourseArt *_suggestCourse;
    QLineEdit *field(const QString &name) const;
    QAbstractButton *button(const QString &name) const;
    QLabel *msg_txt() const;

    static const QMap<QString, QString> &placeholders();
    // Exactly "1" means the suggestion was taken.
    static bool accepted(const QByteArray &answer);

    void f_submit();

signals:
    void HIDE_ME();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    // Tab and Shift+Tab go round the form's own controls while it is open.
    bool focusNextPrevChild(bool next) override;

private:
    void sendCourseSuggestion();
    void resetPlaceholders();

    Root *m_root;
    FormValidator m_validator;
    QPointer<Loader> m_request;
};

} // namespace teesky
