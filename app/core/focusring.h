#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

namespace teesky {

// The one focus ring of the app: a white line with a dark halo, drawn just
// inside the focused control, so it shows on light and dark backgrounds and
// never reaches past the control's place. It shows only while the keyboard
// is in use (from a key that moves about, Tab or an arrow, until the next
// press of a finger or the mouse), so a screen used by touch looks exactly
// as it does without it.
//
// A control may ask for the ring on another widget (the search field's pill
// around its input) with the property kTarget, or around one of its items
// (a row, a strip block) with kItemRect, a QRect in the target's coordinates;
// kRadius gives the corners. After changing kItemRect it calls itemChanged.
class FocusRing : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kTarget = "teeskyFocusTarget";
    static constexpr const char *kItemRect = "teeskyFocusItem";
    static constexpr const char *kRadius = "teeskyFocusRadius";

    // thickness: the white line in pixels (3 at least); the halo adds half of it each side.
    explicit FocusRing(int thickness, QObject *parent = nullptr);
    ~FocusRing() override;

    static void itemChanged(QWidget *control);
    // Sets kItemRect (a null rect: the whole target) and kRadius, then itemChanged.
    static void setItem(QWidget *control, const QRect &item, double radius);
    // A ring as round as the item allows.
    static constexpr double kRound = 1e6;
    bool keyboardInUse() const { return m_keyboard; }
    // The widget the ring stands on now; null while hidden.
    QWidget *target() const;
    // The drawn ring (a child of the target while shown); null before the first.
    QWidget *frame() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void later();

    int m_thickness;
    bool m_keyboard = false;
    bool m_followQueued = false;
    QPointer<QWidget> m_target;
    // Goes with a target that is deleted while the ring stands on it; made
    // again when needed.
    QPointer<QFocusFrame> m_frame;
};

} // namespace teesky
