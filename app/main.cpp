#include "main.h"

#include "caretrest.h"

#include "adsequence.h"
#include "app/core/backgroundart.h"
#include "app/core/backgroundlayer.h"
#include "app/core/deeptrace.h"
#include "app/core/focusring.h"
#include "app/core/savefile.h"
#include "app/core/tracker.h"
#include "compareflow.h"
#include "courseflow.h"
#include "device/keepawake.h"
#include "device/locationfetcher.h"
#include "forecast/comparescreen.h"
#include "forecast/courseforecast.h"
#include "keyguard.h"
#include "lifecycle.h"
#include "loadbar.h"
#include "search/favourites.h"
#include "search/searchcourse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace teesky {

namespace {

const QString kStoreName = QStringLiteral("TeeSky");

} // namespace

main::main(const AppSettings &settings, QWidget *parent)
    : Root(parent), m_settings(settings),
      m_os(operatingSystemOf(runtimeVersionText(m_settings), m_settings.adfree)), m_endpoints(settings.serviceBase),
      m_network(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("main"));
    m_network->setTransferTimeout(m_settings.transferTimeoutMs);
    if (m_settings.requestDeadlineMs > 0)
        m_network->setProperty(kDeadlineProperty, m_settings.requestDeadlineMs);

    // Keep the screen on while the app is in front.
    m_keepAwake = new KeepAwake(this);
    m_keepAwake->hold();

    // Copies of saves that a kill cut short, older than any save in progress.
    if (const int swept = sweepSaveLeftovers(m_settings.storageFolder(), LocalStore::ourFileNames()))
        qCDebug(lcApp) << "Removed" << swept << "copies left by interrupted saves";
    m_store = std::make_unique<LocalStore>(kStoreName, m_settings.storageFolder());
    _loadbar = new Loadbar(this);
    connect(_loadbar, &Loadbar::retryClicked, this, [this] {
        if (m_retry)
            m_retry();
    });
    // A message with nothing behind it (the start failed) would leave a dead
    // screen: its Close ends the app, as closing a phone app does.
    connect(_loadbar, &Loadbar::dismissed, this, [this] {
        layoutLoadbar(false);
        if (!screenBehindMessage()) {
            qCDebug(lcApp) << "Message closed with no screen behind it: the app ends";
            emit exitRequested();
        }
    });
    m_viewport = new QScrollArea(this);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    m_viewport->setFrameShape(QFrame::NoFrame);
    m_viewport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_viewport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_viewport->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_viewport->viewport()->setAutoFillBackground(false);
    // Its controls take the focus; it follows them (not a stop of its own).
    m_viewport->setFocusPolicy(Qt::NoFocus);
    QScroller::grabGesture(m_viewport->viewport(), QScroller::LeftMouseButtonGesture);
    m_container = new QWidget;
    m_container->setObjectName(QStringLiteral("container"));
    m_courseFlow = new CourseFlow(*this, m_settings.storageFolder());
    // A resize is laid out once it pauses (a window being dragged larger).
    m_relayout = new QTimer(this);
    m_relayout->setSingleShot(true);
    m_relayout->setInterval(120);
    connect(m_relayout, &QTimer::timeout, this, &main::relayout);
    m_gpsLocator = new locationFetcher(m_settings.positionSource ? m_settings.positionSource() : nullptr, this);
    connect(m_gpsLocator, &locationFetcher::POSITION_DETECTED, this, [this] {
        const auto &at = m_gpsLocator->position();
        requestNearby(*at.latitude, *at.longitude);
    });

    qCDebug(lcApp) << "Operating system:" << getOS() << "from" << runtimeVersionText(m_settings);

    m_tracker = new AnalyticsTracker(m_network, m_settings.analyticsPropertyId, m_settings.analyticsApiSecret,
                                     m_settings.analyticsEndpoint, analyticsClientId(m_settings.storageFolder()), this);
    const QString version = getAppVersion();
    const QString prefix = isIos() ? QStringLiteral("IOS_") : QStringLiteral("Play_");
    m_tracker->setCampaign(prefix + version, version, prefix + version, prefix + version);
    m_tracker->trackPageview(QStringLiteral("App Init: V") + version + QStringLiteral(" S: ") + store());

    m_ads = new AdSequence(*this, isIos());
    connect(m_ads, &AdSequence::exitRequested, this, &main::exitRequested);
    m_lifeCycle = new LifeCycle(*this, *m_ads, m_tracker, m_settings.exitDelayMs, isPhoneShell());
    connect(m_lifeCycle, &LifeCycle::exitRequested, this, &main::exitRequested);
    new CaretRest(m_settings.caretRestMs, this);
    new KeyGuard(this);
    // The window holds the focus until the golfer taps or tabs into a
    // control: a window that comes up gives it to no field, so no keyboard
    // pops up and no caret blinks at start.
    setFocus(Qt::OtherFocusReason);
}

main::~main()
{
    // The container joins the viewport only once the controller is shown.
    if (!m_container->parent())
        delete m_container;
}

QString main::getAppVersion()
{
    return appVersionFromDescriptor();
}

QString main::getOS() const
{
    return operatingSystemCode(m_os);
}

void main::deepTrace(const QVariant &object, int level) const
{
    teesky::deepTrace(object, level);
}

void main::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_initialized)
        init();
}

void main::init()
{
    m_initialized = true;
    computeMetrics();

    const QJsonValue storedScale = loadLocalItem(QStringLiteral("tempScale"));
    m_tempScale = temperatureScaleFromStored(checkLocalItem(QStringLiteral("tempScale")), storedScale);

    m_focusRing = new FocusRing(int(std::lround(dpToPixels(1.5))), this);

    m_currentBackground = m_settings.backgroundIndex >= 0
        ? m_settings.backgroundIndex % BackgroundArt::kCount
        : int(QRandomGenerator::global()->generateDouble() * BackgroundArt::kCount);
    layOutLayers(false);

    layoutLoadbar(false);
    showLoadbar();

    m_viewport->setWidget(m_container);
    m_viewport->setWidgetResizable(false);
    // With a kept course list the search comes at once (from the event
    // loop, after this first show), and the request only asks whether the
    // list changed.
    if (m_courseFlow->startFromKeptList())
        QMetaObject::invokeMethod(this, &main::initSearchScreen, Qt::QueuedConnection);
    m_courseFlow->requestCourseList();
}

void main::computeMetrics()
{
    const QSize stage = size();
    QSize device = m_settings.deviceSize;
    double dpi = m_settings.deviceDpi;
    if (m_settings.deviceFromScreen) {
        // The window is the phone's screen: its size, the real screen's density.
        const ScreenDescription real = ScreenDescription::of(screen());
        device = stage;
        dpi = real.layoutDpi(!isPhoneShell());
        qCDebug(lcApp) << "Screen" << real.pixels << "pixels at" << real.physicalDpi << "dpi, ratio" << real.ratio
                       << "; laid out" << stage << "at" << dpi << "dpi";
    }
    m_metrics = ScreenMetrics(device, dpi, device, stage);
    m_metrics.setIos(isIos());
    m_metrics.compute();
    m_lightScheme = ColorScheme::light(m_metrics);
    m_darkScheme = ColorScheme::dark(m_lightScheme);
    m_colorScheme = objCopy(m_lightScheme);
}

void main::layOutLayers(bool blurred)
{
    const QSize stage = m_metrics.stage();
    delete m_bgContainer;
    m_bgContainer = new BackgroundLayer(m_metrics.fullScreen(), stage,
                                        std::max(m_metrics.scaleFactor(), m_metrics.scaleFactorX()), this);
    m_bgContainer->lower();
    m_bgContainer->show();
    setBackground(blurred, m_currentBackground);

    m_viewport->setGeometry(-2, 80, m_metrics.fullScreen().width(), stage.height() - 80);
    m_viewport->stackUnder(_loadbar);
    if (!forecastUp() && !compareUp())
        m_viewport->show();
}

void main::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_initialized && m_settings.deviceFromScreen)
        m_relayout->start();
}

void main::relayout()
{
    if (size() == m_metrics.stage() || size().isEmpty())
        return;
    qCDebug(lcApp) << "Window resized to" << size() << ": the screen is laid out again";
    const bool forecast = forecastUp();
    computeMetrics();
    layOutLayers(forecast || compareUp());
    layoutLoadbar(_loadbar->isShowingMessage());
    if (m_searchCourse)
        rebuildSearchScreen();
    if (compareUp()) {
        const bool hadFocus = m_compare->isAncestorOf(QApplication::focusWidget());
        const QList<CompareRow> rows = m_compare->rows();
        const int day = m_compare->day();
        const int scroll = m_compare->scrollPosition();
        dropCompareScreen();
        makeCompareScreen(rows, day, scroll);
        if (hadFocus)
            m_compare->takeFocus();
    }
    // A forecast is made again from what it was made with; the loading
    // indicator stands in while it builds.
    if (forecast && m_shownForecast) {
        const ShownForecast again = *m_shownForecast;
        showLoadbar();
        showForecast(again.document, again.uv, again.uvText, again.age, false);
    }
    if (!forecast)
        reportReach();
    m_reportReachOnForecast = forecast;
    emit relaidOut();
}

void main::reportReach() const
{
    // Every control a golfer can press lies inside the window.
    const QWidget *screen = forecastUp() ? static_cast<const QWidget *>(m_courseForecast.data())
                          : compareUp() ? static_cast<const QWidget *>(m_compare.data())
                                        : m_viewport;
    int shown = 0;
    QStringList outside;
    for (const QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(this) || !button->isEnabled())
            continue;
        ++shown;
        const QRect at(button->mapTo(this, QPoint(0, 0)), button->size());
        if (!rect().contains(at))
            outside << (button->accessibleName().isEmpty() ? button->objectName() : button->accessibleName());
    }
    qCDebug(lcApp).noquote() << QStringLiteral("Controls in the window at %1x%2: %3 of %4%5")
                                    .arg(width()).arg(height()).arg(shown - outside.size()).arg(shown)
                                    .arg(outside.isEmpty() ? QString() : QStringLiteral("; outside: ") + outside.join(QStringLiteral(", ")));
}

void main::rebuildSearchScreen()
{
    SearchScreenBase *old = m_searchCourse;
    const QString typed = old->typedText();
    const int scroll = m_viewport->verticalScrollBar()->value();
    const bool placed = old->parentWidget() == m_container;
    const bool hadFocus = old->isAncestorOf(QApplication::focusWidget());
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    m_searchCourse = makeSearchScreen();
    if (!m_searchCourse)
        return;
    if (placed) {
        m_searchCourse->setParent(m_container);
        m_searchCourse->show();
        m_container->resize(m_searchCourse->size().expandedTo(QSize(m_viewport->width(), 1)));
        m_courseFlow->processNearby();
    }
    m_searchCourse->procesFavList();
    m_searchCourse->restoreTyped(typed);
    if (hadFocus)
        m_searchCourse->takeFocus();
    m_viewport->verticalScrollBar()->setValue(scroll);
}

void main::layoutLoadbar(bool message)
{
    if (message) {
        // As tall as its text needs, on the screen whatever the text's length.
        const int w = int(width() * 0.84);
        const int margin = stagePercentage(Axis::Y, 2);
        const int h = _loadbar->messageHeight(w, height() - 2 * margin);
        const int y = std::clamp(stagePercentage(Axis::Y, 30), margin, std::max(margin, height() - margin - h));
        _loadbar->setGeometry((m_metrics.fullScreen().width() - w) / 2, y, w, h);
        return;
    }
    const int w = int(dpToPixels(150, Axis::X));
    _loadbar->resize(w, w); // the artwork is square
    _loadbar->move(_loadbar->x(), stagePercentage(Axis::Y, 32));
    alignObjectHor(_loadbar, QStringLiteral("center"));
}


void main::showLoadbar()
{
    _loadbar->showSpinner();
    layoutLoadbar(false);
    _loadbar->raise();
    _loadbar->show();
}

void main::hideLoadbar()
{
    _loadbar->hide();
}

bool main::screenBehindMessage() const
{
    return forecastUp() || (m_searchCourse && m_searchCourse->parentWidget() == m_container && m_viewport->isVisible());
}

void main::showFailure(const QString &message, std::function<void()> retry)
{
    m_retry = std::move(retry);
    _loadbar->showMessage(message, tr("Try again"),
                          screenBehindMessage() ? tr("Closes this message") : tr("Closes TeeSky"));
    layoutLoadbar(true);
    _loadbar->raise();
    _loadbar->show();
    emit failureShown(message);
}

QString main::keptCourseDetail(const QString &courseId) const
{
    return m_courseFlow->keptCourseDetail(courseId);
}

SearchScreenBase *main::makeSearchScreen()
{
    if (m_searchFactory)
        return m_searchFactory(m_courseFlow->courses(), this);
    return new searchCourse(m_courseFlow->courses(), this);
}

void main::initSearchScreen()
{
    hideLoadbar();
    const bool fromForecast = forecastUp();
    if (fromForecast) {
        dropForecastScreen();
        m_ads->searchShown();
    }
    setBackground(false, m_currentBackground);

    if (!m_courseFlow->coursesParsed() && !m_courseFlow->takeCourseList())
        return;
    if (!m_searchCourse)
        m_searchCourse = makeSearchScreen();
    if (!m_searchCourse)
        return;
    if (m_gpsLocator->GPSActive())
        m_courseFlow->processNearby();
    if (m_searchCourse->parentWidget() != m_container) {
        m_searchCourse->setParent(m_container);
        m_searchCourse->show();
        m_container->resize(m_searchCourse->size().expandedTo(QSize(m_viewport->width(), 1)));
    }
    emit searchpanel_ready();
    m_courseFlow->searchPanelReady();
    m_searchCourse->procesFavList();
    m_viewport->verticalScrollBar()->setValue(0);
    m_viewport->show();
    // The focus left with the forecast: the field takes it. On a desktop it
    // also has it from the start, for typing at once (a phone shell would pop
    // up its keyboard over the screen instead).
    const bool first = !std::exchange(m_searchShownOnce, true);
    if ((fromForecast || (first && !isPhoneShell()))
        && (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible() || QApplication::focusWidget() == this))
        m_searchCourse->takeFocus();
    m_tracker->trackPageview(QStringLiteral("Search"));
    emit searchShown();
    if (fromForecast && m_compareReturn && m_compareFlow) {
        const CompareReturn back = *std::exchange(m_compareReturn, std::nullopt);
        showCompare(m_compareFlow->rows(), back.day, back.scroll);
        m_compareSettled = true;
        emit compareShown();
    }
}

void main::requestNearby(double latitude, double longitude)
{
    m_courseFlow->requestNearby(latitude, longitude);
}

void main::processNearby()
{
    m_courseFlow->processNearby();
}

void main::loadCourseForecast(const QString &courseData)
{
    m_compareReturn.reset();
    // The hidden search field can still be typed into under a forecast: one
    // forecast at a time, the way back to another course is the search.
    if (forecastUp()) {
        qCDebug(lcApp) << "Course picked while a forecast is up: ignored";
        return;
    }
    m_courseFlow->loadCourseForecast(courseData);
}

void main::openCompare()
{
    if (forecastUp() || compareUp())
        return;
    QList<CompareRow> rows;
    for (const QJsonArray &answer : Favourites::courses(*m_store)) {
        const QJsonObject course = answer.at(0).toObject();
        CompareRow row;
        row.courseId = jsonScalarText(course.value(QLatin1String("ID")));
        row.name = course.value(QLatin1String("coursename")).toString();
        row.town = course.value(QLatin1String("town")).toString();
        row.courseData = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        rows.append(row);
    }
    if (rows.size() < 2) {
        qCDebug(lcApp) << "Compare asked with" << rows.size() << "favourites: nothing to compare";
        return;
    }
    qCDebug(lcApp) << "Comparing" << rows.size() << "favourites";
    if (!m_compareFlow) {
        m_compareFlow = new CompareFlow(m_network, m_endpoints, m_settings.storageFolder(), this);
        connect(m_compareFlow, &CompareFlow::rowChanged, this, [this](const CompareRow &row) {
            if (m_compare)
                m_compare->updateRow(row);
        });
        connect(m_compareFlow, &CompareFlow::allSettled, this, [this] {
            if (!compareUp() || std::exchange(m_compareSettled, true))
                return;
            emit compareShown();
        });
    }
    m_compareSettled = false;
    m_compareReturn.reset();
    showCompare(rows, 0, 0);
    m_compareFlow->start(rows);
}

void main::showCompare(const QList<CompareRow> &rows, int day, int scroll)
{
    m_tracker->trackPageview(QStringLiteral("Compare"));
    m_ads->compareShown();
    m_viewport->hide();
    setBackground(true, m_currentBackground);
    makeCompareScreen(rows, day, scroll);
    m_compare->takeFocus();
}

CompareScreen *main::makeCompareScreen(const QList<CompareRow> &rows, int day, int scroll)
{
    auto *screen = new CompareScreen(this, rows);
    screen->setDay(day);
    screen->setScrollPosition(scroll);
    connect(screen, &CompareScreen::back, this, &main::closeCompare);
    connect(screen, &CompareScreen::retry, this, [this](const QString &courseId) {
        if (m_compareFlow)
            m_compareFlow->retry(courseId);
    });
    connect(screen, &CompareScreen::openCourse, this, [this, screen](const QString &courseData) {
        // Back from that course comes back here, on the same day and place.
        const CompareReturn back{screen->day(), screen->scrollPosition()};
        dropCompareScreen();
        setBackground(false, m_currentBackground);
        m_viewport->show();
        loadCourseForecast(courseData);
        m_compareReturn = back;
    });
    m_compare = screen;
    screen->setParent(this);
    screen->stackUnder(_loadbar);
    screen->setGeometry(rect());
    screen->show();
    return screen;
}

CompareScreen *main::compareScreen() const
{
    return m_compare;
}

bool main::compareUp() const
{
    return m_compare && m_compare->parent() == this;
}

void main::dropCompareScreen()
{
    if (!m_compare)
        return;
    m_compare->hide();
    m_compare->setParent(nullptr);
    m_compare->deleteLater();
    m_compare = nullptr;
}

void main::closeCompare()
{
    if (!compareUp())
        return;
    dropCompareScreen();
    m_compareReturn.reset();
    m_ads->searchShown();
    initSearchScreen();
}

void main::showCourseLoading()
{
    m_registry.clear();
    showLoadbar();
    m_viewport->hide();
    keepFocusVisible();
}

void main::keepFocusVisible()
{
    // A hidden control keeps the focus when nothing visible takes it: the
    // window takes it instead, so that no key reaches the control.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus) && !focus->isVisible())
        setFocus(Qt::OtherFocusReason);
}

bool main::forecastUp() const
{
    return m_courseForecast && m_courseForecast->parent() == this;
}

void main::dropForecastScreen()
{
    if (!m_courseForecast)
        return;
    m_courseForecast->hide();
    // Detached first: answers that arrive before it is gone find no root.
    m_courseForecast->setParent(nullptr);
    m_courseForecast->deleteLater();
    m_courseForecast = nullptr;
}

void main::showForecast(const QByteArray &document, const QList<UvEntry> &uv, const QByteArray &uvText,
                        const ForecastAge &age, bool announce)
{
    if (announce)
        m_tracker->trackPageview(QStringLiteral("CourseForecast"));
    m_ads->forecastShown();
    setBackground(true, m_currentBackground);
    if (announce)
        m_tracker->trackEvent(QStringLiteral("LoadCourse"), QStringLiteral("LoadCourse"),
                              courseObj().loadEventLabel);

    dropForecastScreen(); // never two: a new screen replaces the old one
    m_shownForecast = ShownForecast{document, uv, uvText, age};
    ForecastScreenBase *screen = makeForecastScreen(document, uv);
    screen->setAge(age);
    m_courseForecast = screen;
    screen->hide();
    // Kept for a later offline view: what the service just sent, with the
    // time it is from (a stale copy's own).
    const bool fresh = !age.kept();
    const QDateTime from = age.fresh() ? QDateTime::currentDateTime() : age.since;
    connect(screen, &ForecastScreenBase::retryRequested, this, [this, screen] {
        if (m_courseForecast == screen)
            m_courseFlow->loadCourseForecast(m_courseFlow->lastCourseData());
    });
    connect(screen, &ForecastScreenBase::allDone, this,
            [this, screen, fresh, from, document, uvText, id = courseObj().id, course = m_courseFlow->lastCourseData()] {
        if (screen->isVisible())
            return; // later renders change no visibility
        screen->show();
        hideLoadbar();
        screen->takeFocus();
        if (std::exchange(m_reportReachOnForecast, false))
            reportReach();
        // A forecast that could be shown is kept for a later offline view.
        if (fresh)
            m_courseFlow->keepForecast(id, document, uvText, course, from);
        emit forecastShown();
    });
    connect(screen, &ForecastScreenBase::failed, this, [this, screen, fresh](const QString &message) {
        if (m_courseForecast != screen)
            return;
        // Straight from this screen to the kept one, or to the message over
        // the search screen: not through a search page in between.
        dropForecastScreen();
        if (!fresh || !m_courseFlow->showKeptForecast(false)) { // the same forecast view, already reported
            setBackground(false, m_currentBackground);
            m_courseFlow->showForecastFailure(message);
        }
    });
    // Directly below the loading indicator, which stays above while it builds.
    screen->setParent(this);
    screen->stackUnder(_loadbar);
    screen->setGeometry(rect());
}

ForecastScreenBase *main::makeForecastScreen(const QByteArray &document, const QList<UvEntry> &uv)
{
    if (m_forecastFactory)
        return m_forecastFactory(document, courseObj(), uv, this);
    return new courseForecast(document, courseObj(), uv, this);
}

void main::backKey()
{
    m_lifeCycle->backKey();
}

void main::menuKey()
{
    m_lifeCycle->menuKey();
}

void main::handleDeactivate()
{
    m_lifeCycle->handleDeactivate();
}

void main::handleActivate()
{
    m_lifeCycle->handleActivate();
}

bool main::isPhoneShell() const
{
    return m_settings.phoneShell || operatingSystemOf(runtimeVersionText(m_settings), false) != OperatingSystem::Other;
}

void main::takeRequest(const QString &search, int pick)
{
    if (search.isEmpty() || !m_searchCourse)
        return;
    if (forecastUp())
        initSearchScreen();
    m_searchCourse->typeSearch(search);
    if (pick > 0)
        QTimer::singleShot(800, this, [this, pick] { // after the matcher's pause
            if (m_searchCourse && !forecastUp() && !m_searchCourse->pickRow(pick))
                qCDebug(lcApp) << "No row" << pick << "to pick for the request";
        });
}

bool main::isExitPending() const
{
    return m_lifeCycle->isExitPending();
}

bool main::keysHandled() const
{
    return m_lifeCycle->keysHandled();
}

advertisement_admob *main::ad() const
{
    return m_ads->ad();
}

const CourseList &main::courses() const
{
    return m_courseFlow->courses();
}

const CourseDetail &main::courseObj() const
{
    return m_courseFlow->courseObj();
}

void main::changeEvent(QEvent *event)
{
    // On the desktop, minimising the window is leaving the front.
    if (event->type() == QEvent::WindowStateChange && m_lifeCycle)
        m_lifeCycle->windowStateChanged(
            isMinimized(), static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized);
    QWidget::changeEvent(event);
}

void main::closeEvent(QCloseEvent *event)
{
    // The system's request to end the app is only recorded; a user closing
    // the desktop window always ends it.
    QVariantMap notice{{QStringLiteral("type"), QStringLiteral("exiting")},
                       {QStringLiteral("spontaneous"), event->spontaneous()}};
    deepTrace(notice);
    event->accept();
}

} // namespace teesky
