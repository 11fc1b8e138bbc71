#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace teesky {

// The loading indicator: an animated ring of golf balls. When a load fails
// it shows a short message with a way to try again instead of spinning on.
class Loadbar : public QWidget
{
    Q_OBJECT
public:
    explicit Loadbar(QWidget *parent = nullptr);

    void showSpinner();
    void showMessage(const QString &message, const QString &retryText,
                     const QString &closeDescription = tr("Closes this message"));
    bool isShowingMessage() const { return m_message; }
    QString messageText() const;
    // The height the message needs at this width, its text whole; the text
    // is set smaller when that would be more than maxHeight.
    int messageHeight(int width, int maxHeight);

signals:
    void retryClicked();
    void dismissed();

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void layoutMessage();
    void announce();
    struct MessageLayout
    {
        int margin, gap, buttonHeight, textHeight, fontSize;
        int height() const { return margin + textHeight + gap + buttonHeight + margin; }
    };
    MessageLayout messageLayout(int width, int fontSize);

    QTimer *m_timer;
    int m_phase = 0;
    bool m_message = false;
    int m_fontSize = 0; // 0: the full size for the width
    QLabel *m_text;
    QPushButton *m_retry;
    QPushButton *m_close;
};

} // namespace teesky
