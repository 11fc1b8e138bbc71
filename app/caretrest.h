#pragma once

#include <QObject>

class QTimer;

namespace teesky {

// A text caret blinks only while the golfer is at it: after a spell without
// a key, a touch or a focus change, or at once when the focused field is
// hidden, it stands still (shown), so that an idle app has no timer
// running. The next input brings the blinking back.
class CaretRest : public QObject
{
    Q_OBJECT
public:
    CaretRest(int restMs, QObject *parent = nullptr);
    ~CaretRest() override;

    bool resting() const { return m_resting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();

    QTimer *m_timer;
    int m_flashTime; // the platform's blink period
    bool m_resting = false;
};

} // namespace teesky
