#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace teesky {

// Keeps the keyboard on what the golfer can see. A key meant for a control
// that is hidden (the search field while a course loads or under a
// forecast) goes nowhere, and the focus moves to the window; while a page
// covers the whole app (the interstitial) the focus stays in it, and Tab
// and keys for the controls under it go nowhere. Back, Escape and Menu
// pass, for the life cycle's handling.
class KeyGuard : public QObject
{
    Q_OBJECT
public:
    explicit KeyGuard(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The visible page that covers the app, or nullptr.
    QWidget *coveringPage() const;
    static QWidget *firstControlOf(QWidget *page);

    QPointer<QWidget> m_window;
};

} // namespace teesky
