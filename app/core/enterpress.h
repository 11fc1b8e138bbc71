#pragma once

#include <QObject>

class QAbstractButton;

namespace teesky {

// Enter and Return press a plain button as Space does. Qt's push buttons
// take Enter only in a dialog; the app's own buttons (the search field's,
// the forecast header's) take it in their keyPressEvent, and a stock
// QPushButton gets the same with press().
class EnterPress : public QObject
{
    Q_OBJECT
public:
    // Watches button, parented to it, so it goes with the button.
    static void press(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace teesky
