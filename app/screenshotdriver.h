#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace teesky {

class main;

// Drives the app to a screen for a screenshot: waits for the search screen,
// types a text, picks a row, waits for the forecast (or a message), then
// writes a PNG of the whole window and ends the app: 0 when written, 3 when
// nothing settled within the time limit, 4 when the file could not be written,
// 5 when the picture was written but does not show what was asked (a failure
// message instead of the search or the forecast, a row that was not there).
class ScreenshotDriver : public QObject
{
    Q_OBJECT
public:
    ScreenshotDriver(main *root, const QString &file, const QString &search, int pick, QObject *parent = nullptr);

    // Opens the suggestion form over the search screen (instead of a search).
    void setSuggestForm(bool on) { m_suggest = on; }

    static constexpr int kSettleLimitMs = 30000;

signals:
    void finished(int exitCode);

private:
    void onSearchShown();
    void captureSoon(int delayMs);
    void capture();

    main *m_root;
    QString m_file;
    QString m_search;
    int m_pick;
    bool m_suggest = false;
    bool m_started = false;
    bool m_capturing = false;
    bool m_notAsked = false; // the picture shows something else than was asked
    QTimer *m_limit;
};

} // namespace teesky
