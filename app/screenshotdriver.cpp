/*
 * Waits on the root's signals to bring the app to the wanted screen, then grabs the window once.
 * The search screen starts the journey: it leads to the suggestion form, to a typed search, or
 * straight to the picture. After a picked row, the forecast or failure signal takes over. One
 * timer, started in the constructor, limits the whole journey, and finished carries the exit code.
 */
#include "screenshotdriver.h"

#include "app/core/deeptrace.h"
#include "main.h"
#include "search/artwork.h"
#include "search/searchcourse.h"

#include <QPixmap>
#include <QTextStream>
#include <QTimer>

namespace teesky {

namespace {
constexpr int kPaintSettleMs = 400; // lets the last frames and animations land
constexpr int kAfterTypingMs = 800; // the matcher waits for a pause in typing
} // namespace

ScreenshotDriver::ScreenshotDriver(main *root, const QString &file, const QString &search, int pick, QObject *parent)
    : QObject(parent), m_root(root), m_file(file), m_search(search), m_pick(pick), m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] {
        qCWarning(lcApp) << "Screenshot: nothing settled within" << kSettleLimitMs << "ms";
        emit finished(3);
    });
    m_limit->start(kSettleLimitMs);
    connect(root, &main::searchShown, this, &ScreenshotDriver::onSearchShown);
    connect(root, &main::forecastShown, this, [this] { captureSoon(kPaintSettleMs); });
    connect(root, &main::failureShown, this, [this](const QString &message) {
        qCWarning(lcApp).noquote() << "Screenshot: the app shows a failure instead:" << message;
        // Takes effect even when a capture is already scheduled, since capture reads the flag when
        // it ends and then reports 5.
        m_notAsked = true;
        captureSoon(kPaintSettleMs);
    });
}

void ScreenshotDriver::onSearchShown()
{
    // The search screen can be shown again later; typing and picking are done for its first
    // showing.
    if (m_started)
        return;
    m_started = true;
    SearchScreenBase *search = m_root->searchScreen();
    // The suggestion form has priority over a search text. On another kind of search screen the
    // cast gives null and the normal search path is taken.
    if (auto *course = qobject_cast<searchCourse *>(search); m_suggest && course) {
        emit course->searchField()->sugg_btn()->released();
        captureSoon(kPaintSettleMs);
        return;
    }
    if (m_search.isEmpty() || !search) {
        captureSoon(kPaintSettleMs);
        return;
    }
    search->typeSearch(m_search);
    QTimer::singleShot(kAfterTypingMs, this, [this] {
        // Asked for again instead of captured, because the screen may have been replaced during
        // the wait.
        SearchScreenBase *screen = m_root->searchScreen();
        if (m_pick <= 0 || !screen) {
            // When pickRow succeeds, neither branch runs: the picture then waits for forecastShown
            // or failureShown.
            captureSoon(kPaintSettleMs); // nothing to pick: show the search as it is
        } else if (!screen->pickRow(m_pick)) {
            // Asked for a row that is not there: say so rather than show the list.
            QTextStream(stderr) << "--pick " << m_pick << ": the results of \"" << m_search
                                << "\" have no such row" << Qt::endl;
            // Stopped so that a late timeout cannot send a second exit code. No picture is taken
            // on this path.
            m_limit->stop();
            emit finished(5);
        }
    });
}

void ScreenshotDriver::captureSoon(int delayMs)
{
    // The first request fixes the moment of the picture; later signals neither delay it nor cause
    // another.
    if (m_capturing)
        return;
    m_capturing = true;
    QTimer::singleShot(delayMs, this, &ScreenshotDriver::capture);
}

void ScreenshotDriver::capture()
{
    m_limit->stop();
    const QPixmap shot = m_root->grab();
    if (shot.isNull() || !shot.save(m_file, "PNG")) {
        qCWarning(lcApp) << "Screenshot: could not write" << m_file;
        emit finished(4);
        return;
    }
    qCInfo(lcApp) << "Screenshot written to" << m_file;
    emit finished(m_notAsked ? 5 : 0);
}

} // namespace teesky
