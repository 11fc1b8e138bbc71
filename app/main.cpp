#include "main.h"

#include "app/core/backgroundart.h"
#include "app/core/backgroundlayer.h"
#include "app/core/deeptrace.h"
#include "app/core/displaytext.h"
#include "app/core/tracker.h"
#include "device/advertisement_admob.h"
#include "device/keepawake.h"
#include "device/locationfetcher.h"
#include "device/simulatedads.h"
#include "forecast/courseforecast.h"
#include "forecast/daysummary.h"
#include "forecast/forecastreader.h"
#include "forecastcache.h"
#include "loadbar.h"
#include "search/searchcourse.h"
#include "service/loaderkit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>
#include <QWindowStateChangeEvent>
#include <QXmlStreamReader>

#include <cmath>

namespace teesky {

namespace {

const QString kStoreName = QStringLiteral("TeeSky");

// A stable, random id for analytics, kept beside the store.
QString analyticsClientId(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("analytics-client"));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromLatin1(file.readAll()).trimmed();
        if (!QUuid::fromString(id).isNull())
            return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(folder);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(id.toLatin1());
        out.commit();
    }
    return id;
}

// The runtime's version text on this machine, in the phone runtimes' form.
QString runtimeVersionText(const AppSettings &settings)
{
    if (!settings.osText.isEmpty())
        return settings.osText;
    return QStringLiteral("LNX ") + QSysInfo::kernelVersion();
}

// A course name as a message quotes it: a name longer than any screen shows
// is cut, so that the message stays readable.
QString messageName(const QString &name)
{
    constexpr int kLongest = 60;
    if (name.size() <= kLongest)
        return DisplayText::field(name);
    int cut = kLongest - 1;
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return DisplayText::field(name.left(cut).trimmed() + QChar(0x2026));
}

} // namespace

main::main(const AppSettings &settings, QWidget *parent)
    : Root(parent), m_settings(settings), m_endpoints(settings.serviceBase),
      m_network(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("main"));
    m_network->setTransferTimeout(m_settings.transferTimeoutMs);

    // Keep the screen on while the app is in front.
    m_keepAwake = new KeepAwake(this);
    m_keepAwake->hold();

    m_store = std::make_unique<LocalStore>(kStoreName, m_settings.storageFolder());
    m_forecastCache = std::make_unique<ForecastCache>(QDir(m_settings.storageFolder()).filePath(QStringLiteral("forecasts")));
    _loadbar = new Loadbar(this);
    connect(_loadbar, &Loadbar::retryClicked, this, [this] {
        if (m_retry)
            m_retry();
    });
    connect(_loadbar, &Loadbar::dismissed, this, [this] { layoutLoadbar(false); });
    m_viewport = new QScrollArea(this);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    m_viewport->setFrameShape(QFrame::NoFrame);
    m_viewport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_viewport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_viewport->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_viewport->viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(m_viewport->viewport(), QScroller::LeftMouseButtonGesture);
    m_container = new QWidget;
    m_container->setObjectName(QStringLiteral("container"));
    m_queue = new LoaderQueue(m_network, 10, this);
    m_courseQueue = new LoaderQueue(m_network, 10, this);
    connect(m_courseQueue, &LoaderQueue::complete, this, &main::initForecast);
    m_gpsLocator = new locationFetcher(m_settings.positionSource ? m_settings.positionSource() : nullptr, this);
    connect(m_gpsLocator, &locationFetcher::POSITION_DETECTED, this, [this] {
        const auto &at = m_gpsLocator->position();
        requestNearby(*at.latitude, *at.longitude);
    });

    qCDebug(lcApp) << "Operating system:" << getOS() << "from" << runtimeVersionText(m_settings);

    m_tracker = new AnalyticsTracker(m_network, m_settings.analyticsPropertyId, m_settings.analyticsApiSecret,
                                     m_settings.analyticsEndpoint, analyticsClientId(m_settings.storageFolder()), this);
    const QString version = getAppVersion();
    const QString prefix = getOS() == QLatin1String("IOS") ? QStringLiteral("IOS_") : QStringLiteral("Play_");
    m_tracker->setCampaign(prefix + version, version, prefix + version, prefix + version);
    m_tracker->trackPageview(QStringLiteral("App Init: V") + version + QStringLiteral(" S: ") + store());

    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // On a phone the app leaves the front as suspended or hidden.
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
            if (m_listeningDeactivate)
                handleDeactivate();
        } else if (state == Qt::ApplicationActive && m_exitScheduledOnce) {
            handleActivate();
        }
    });
}

main::~main()
{
    qApp->removeEventFilter(this);
    // The container joins the viewport only once the controller is shown.
    if (!m_container->parent())
        delete m_container;
}

QString main::getAppVersion()
{
    QFile file(QStringLiteral(":/app/teesky-app.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    const QString ns = QStringLiteral("http://teesky.example/app/1.0");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("versionNumber") && xml.namespaceUri() == ns)
            return xml.readElementText().trimmed();
        if (xml.name() != QLatin1String("application"))
            xml.skipCurrentElement();
    }
    return QString();
}

QString main::getOS() const
{
    const QString version = runtimeVersionText(m_settings);
    if (version.contains(QLatin1String("IOS")))
        return QStringLiteral("IOS");
    if (version.contains(QLatin1String("QNX")))
        return QStringLiteral("BB");
    if (version.contains(QLatin1String("AND")))
        return QStringLiteral("ANDROID");
    return m_settings.adfree ? QStringLiteral("IOS") : QString();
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
    const QSize stage = size();
    m_metrics = ScreenMetrics(m_settings.deviceSize, m_settings.deviceDpi, m_settings.deviceSize, stage);
    m_metrics.setIos(getOS() == QLatin1String("IOS"));
    m_metrics.compute();

    const QJsonValue storedScale = loadLocalItem(QStringLiteral("tempScale"));
    m_tempScale = checkLocalItem(QStringLiteral("tempScale")) && storedScale.isString() ? storedScale.toString()
                                                                                       : QStringLiteral("C");

    m_lightScheme = ColorScheme::light(m_metrics);
    m_darkScheme = ColorScheme::dark(m_lightScheme);
    m_colorScheme = objCopy(m_lightScheme);

    m_bgContainer = new BackgroundLayer(m_settings.deviceSize, stage,
                                        std::max(m_metrics.scaleFactor(), m_metrics.scaleFactorX()), this);
    m_bgContainer->lower();
    m_bgContainer->show();
    m_currentBackground = m_settings.backgroundIndex >= 0
        ? m_settings.backgroundIndex % BackgroundArt::kCount
        : int(QRandomGenerator::global()->generateDouble() * BackgroundArt::kCount);
    setBackground(false, m_currentBackground);

    m_viewport->setGeometry(-2, 80, m_settings.deviceSize.width(), stage.height() - 80);
    m_viewport->stackUnder(_loadbar);
    m_viewport->show();

    layoutLoadbar(false);
    showLoadbar();

    requestCourseList();
    m_viewport->setWidget(m_container);
    m_viewport->setWidgetResizable(false);
}

void main::layoutLoadbar(bool message)
{
    if (message) {
        // As tall as its text needs, on the screen whatever the text's length.
        const int w = int(width() * 0.84);
        const int margin = stagePercentage(QStringLiteral("y"), 2);
        const int h = _loadbar->messageHeight(w, height() - 2 * margin);
        const int y = std::clamp(stagePercentage(QStringLiteral("y"), 30), margin, std::max(margin, height() - margin - h));
        _loadbar->setGeometry((m_settings.deviceSize.width() - w) / 2, y, w, h);
        return;
    }
    const int w = int(dpToPixels(150, QStringLiteral("x")));
    _loadbar->resize(w, w); // the artwork is square
    _loadbar->move(_loadbar->x(), stagePercentage(QStringLiteral("y"), 32));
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

void main::showFailure(const QString &message, std::function<void()> retry)
{
    m_retry = std::move(retry);
    _loadbar->showMessage(message, tr("Try again"));
    layoutLoadbar(true);
    _loadbar->raise();
    _loadbar->show();
    emit failureShown(message);
}

void main::requestCourseList()
{
    m_queue->empty();
    Loader *courseList = m_queue->append(QStringLiteral("courseList"), m_endpoints.courseList(), AnswerLimit::kText);
    connect(courseList, &Loader::finished, this, [this, courseList] {
        if (!courseList->succeeded()) {
            showFailure(tr("The course list could not be loaded. Check your connection and try again."), [this] {
                showLoadbar();
                requestCourseList();
            });
            return;
        }
        initSearchScreen();
    });
    m_queue->start();
}

SearchScreenBase *main::makeSearchScreen()
{
    if (m_searchFactory)
        return m_searchFactory(m_courses, this);
    return new searchCourse(m_courses, this);
}

void main::initSearchScreen()
{
    hideLoadbar();
    if (m_courseForecast && m_courseForecast->parent() == this) {
        dropForecastScreen();
        if (m_ad && getOS() != QLatin1String("IOS"))
            m_ad->replaceBanner(m_ad->bannerID, AdExtension::BannerSize::SmartBanner, AdExtension::HAlign::Center,
                                AdExtension::VAlign::Top);
    }
    setBackground(false, m_currentBackground);

    if (!m_coursesParsed) {
        Loader *courseList = m_queue->item(QStringLiteral("courseList"));
        const auto parsed = parseCourseList(courseList ? courseList->data() : QByteArray());
        if (!parsed.ok()) {
            qCDebug(lcApp) << "Course list unusable:" << parsed.error;
            showFailure(tr("The course list could not be read. Try again in a moment."), [this] {
                showLoadbar();
                requestCourseList();
            });
            return;
        }
        if (parsed.value.isEmpty()) {
            // An empty list is no list: nothing could ever be found in it.
            qCDebug(lcApp) << "Course list without courses";
            showFailure(tr("The course list is not available right now. Try again in a moment."), [this] {
                showLoadbar();
                requestCourseList();
            });
            return;
        }
        m_courses = parsed.value;
        m_coursesParsed = true;
        m_searchCourse = makeSearchScreen();
    }
    if (!m_searchCourse)
        return;
    if (m_gpsLocator->GPSActive())
        processNearby();
    if (m_searchCourse->parentWidget() != m_container) {
        m_searchCourse->setParent(m_container);
        m_searchCourse->show();
        m_container->resize(m_searchCourse->size().expandedTo(QSize(m_viewport->width(), 1)));
    }
    emit searchpanel_ready();
    if (m_waitingForSearchPanel)
        processNearby();
    m_searchCourse->procesFavList();
    m_viewport->verticalScrollBar()->setValue(0);
    m_viewport->show();
    m_tracker->trackPageview(QStringLiteral("Search"));
    emit searchShown();
}

void main::requestNearby(double latitude, double longitude)
{
    if (m_nearbyCoursesLoader)
        return;
    m_nearbyCoursesLoader = new Loader(m_network, QStringLiteral("nearbyCourses"),
                                       m_endpoints.nearbyCourses(ServiceEndpoints::decimalText(latitude),
                                                                 ServiceEndpoints::decimalText(longitude)),
                                       AnswerLimit::kText, this);
    connect(m_nearbyCoursesLoader, &Loader::finished, this, &main::processNearby);
    m_nearbyCoursesLoader->start();
}

void main::processNearby()
{
    if (m_searchCourse && m_searchCourse->parentWidget() == m_container) {
        if (m_nearbyCoursesLoader && m_nearbyCoursesLoader->isDone()) {
            m_waitingForSearchPanel = false;
            const auto parsed = parseNearbyCourses(m_nearbyCoursesLoader->data());
            if (parsed.ok() && parsed.value.isEmpty())
                qCDebug(lcApp) << "No courses nearby: no nearby list"; // not an empty box
            else if (parsed.ok())
                m_searchCourse->procesNearbyCourses(parsed.value);
            else
                qCDebug(lcApp).noquote() << QStringLiteral("Error: ") + parsed.error;
        }
        return;
    }
    m_waitingForSearchPanel = true;
}

void main::loadCourseForecast(const QString &courseData)
{
    // The hidden search field can still be typed into under a forecast: one
    // forecast at a time, the way back to another course is the search.
    if (m_courseForecast && m_courseForecast->parent() == this) {
        qCDebug(lcApp) << "Course picked while a forecast is up: ignored";
        return;
    }
    m_courseQueue->empty();
    const auto parsed = parseCourseDetail(courseData.toUtf8());
    if (!parsed.ok()) {
        qCDebug(lcApp) << "Course answer unusable:" << parsed.error;
        showFailure(tr("This course could not be opened. Please pick it again."), [this] { hideLoadbar(); });
        return;
    }
    m_lastCourseData = courseData;
    m_courseObj = parsed.value;
    m_registry.clear();
    showLoadbar();
    m_viewport->hide();
    m_courseQueue->append(QStringLiteral("loadedCourseForecast"), m_endpoints.forecast(m_courseObj.lat, m_courseObj.lon),
                          AnswerLimit::kDocument);
    m_courseQueue->append(QStringLiteral("loadedCourseUV"), m_endpoints.uvIndex(m_courseObj.lon, m_courseObj.lat),
                          AnswerLimit::kText);
    m_courseQueue->start();
}

void main::initForecast()
{
    Loader *document = m_courseQueue->item(QStringLiteral("loadedCourseForecast"));
    Loader *uvAnswer = m_courseQueue->item(QStringLiteral("loadedCourseUV"));
    const auto uv = parseUvList(uvAnswer ? uvAnswer->data() : QByteArray());
    if (!document || !document->succeeded() || !uvAnswer || !uvAnswer->succeeded() || !uv.ok()) {
        qCDebug(lcApp) << "Forecast unusable:" << (document ? document->error().message : QString())
                       << (uvAnswer ? uvAnswer->error().message : QString()) << uv.error;
        if (!showKeptForecast())
            showForecastFailure(tr("The forecast for %1 could not be loaded. Check your connection and try again.")
                                    .arg(messageName(m_courseObj.coursename)));
        return;
    }
    // Only a document that gives a forecast to look at replaces a kept one.
    const Showable showable = forecastShowable(document->data());
    if (showable != Showable::Yes) {
        if (!showKeptForecast())
            showForecastFailure(showable == Showable::Unreadable
                                    ? tr("The forecast for %1 could not be read. Try again in a moment.")
                                          .arg(messageName(m_courseObj.coursename))
                                    : tr("The forecast for %1 has no weather to show yet. Try again in a moment.")
                                          .arg(messageName(m_courseObj.coursename)));
        return;
    }
    showForecast(document->data(), uv.value, uvAnswer->data(), QDateTime());
}

main::Showable main::forecastShowable(const QByteArray &document)
{
    ForecastReader reader;
    if (!reader.processForecast(document)) {
        qCDebug(lcApp) << "Forecast document unreadable:" << reader.error();
        return Showable::Unreadable;
    }
    if (!hasAnythingToShow(reader.data())) {
        qCDebug(lcApp) << "Forecast document with nothing to show:" << reader.data().temperature.size() << "entries";
        return Showable::Empty;
    }
    return Showable::Yes;
}

bool main::showKeptForecast(bool announce)
{
    const auto kept = m_forecastCache->load(m_courseObj.id);
    if (!kept)
        return false;
    const auto uv = parseUvList(kept->uv);
    if (!uv.ok() || forecastShowable(kept->document) != Showable::Yes)
        return false;
    qCDebug(lcApp) << "Showing the forecast kept at" << kept->savedAt.toString(Qt::ISODate);
    showForecast(kept->document, uv.value, kept->uv, kept->savedAt, announce);
    return true;
}

void main::showForecastFailure(const QString &message)
{
    m_viewport->show();
    showFailure(message, [this, data = m_lastCourseData] { loadCourseForecast(data); });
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
                        const QDateTime &offlineSince, bool announce)
{
    if (announce)
        m_tracker->trackPageview(QStringLiteral("CourseForecast"));
    if (getOS() != QLatin1String("IOS")) {
        // The first forecast has no banner yet; it comes on the way back.
        if (!m_ad)
            makeAdvertising();
        else
            m_ad->replaceBanner(m_ad->bannerID, AdExtension::BannerSize::SmartBanner, AdExtension::HAlign::Center,
                                AdExtension::VAlign::Bottom);
    }
    setBackground(true, m_currentBackground);
    if (announce)
        m_tracker->trackEvent(QStringLiteral("LoadCourse"), QStringLiteral("LoadCourse"),
                              m_courseObj.loadEventLabel);

    dropForecastScreen(); // never two: a new screen replaces the old one
    ForecastScreenBase *screen = makeForecastScreen(document, uv);
    if (offlineSince.isValid())
        screen->setOfflineSince(offlineSince);
    m_courseForecast = screen;
    screen->hide();
    const bool fresh = !offlineSince.isValid();
    connect(screen, &ForecastScreenBase::allDone, this, [this, screen, fresh, document, uvText, id = m_courseObj.id] {
        if (screen->isVisible())
            return; // later renders change no visibility
        screen->show();
        hideLoadbar();
        // A forecast that could be shown is kept for a later offline view.
        if (fresh)
            m_forecastCache->save(id, document, uvText);
        emit forecastShown();
    });
    connect(screen, &ForecastScreenBase::failed, this, [this, screen, fresh](const QString &message) {
        if (m_courseForecast != screen)
            return;
        // Straight from this screen to the kept one, or to the message over
        // the search screen: not through a search page in between.
        dropForecastScreen();
        if (!fresh || !showKeptForecast(false)) { // the same forecast view, already reported
            setBackground(false, m_currentBackground);
            showForecastFailure(message);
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
        return m_forecastFactory(document, m_courseObj, uv, this);
    return new courseForecast(document, m_courseObj, uv, this);
}

void main::makeAdvertising()
{
    AdExtension *extension = m_settings.adExtension
        ? m_settings.adExtension(this)
        : new SimulatedAdExtension(this, int(std::lround(dpToPixels(50, QStringLiteral("y")))));
    extension->setParent(this);
    m_ad = new advertisement_admob(extension, m_settings.interstID, m_settings.bannerID, QStringLiteral("center"),
                                   QStringLiteral("top"), false, this);
    m_ad->setRetryDelays(m_settings.adRetryFirstMs, m_settings.adRetryMaxMs);
    connect(m_ad, &advertisement_admob::exitRequested, this, [this] {
        qCDebug(lcApp) << "Exit after the interstitial";
        emit exitRequested();
    });
}

void main::backKey()
{
    const bool ads = m_ad && getOS() != QLatin1String("IOS");
    if (m_courseForecast && m_courseForecast->parent() == this) {
        if (ads) {
            // Keys and deactivation wait until the interstitial is closed.
            m_listeningDeactivate = false;
            m_keysHandled = false;
            m_ad->exitAfterInter = false;
            connect(m_ad, &advertisement_admob::closedInterstitial, this, [this] {
                m_listeningDeactivate = true;
                m_keysHandled = true;
            }, Qt::SingleShotConnection);
            m_ad->showInterstitial();
        }
        initSearchScreen();
        return;
    }
    if (m_searchCourse && m_searchCourse->courseSugg() && m_searchCourse->courseSugg()->isVisible()) {
        m_searchCourse->courseSugg()->hide();
        return;
    }
    m_listeningDeactivate = false;
    if (ads) {
        m_ad->exitAfterInter = true;
        m_ad->showInterstitial();
    } else {
        handleDeactivate();
    }
}

void main::handleDeactivate()
{
    if (!m_deactivateTimout) {
        m_deactivateTimout = new QTimer(this);
        m_deactivateTimout->setSingleShot(true);
        connect(m_deactivateTimout, &QTimer::timeout, this, [this] {
            qCDebug(lcApp) << "Exit after" << m_settings.exitDelayMs << "ms in the background";
            emit exitRequested();
        });
    }
    m_deactivateTimout->start(m_settings.exitDelayMs);
    m_exitScheduledOnce = true;
    m_tracker->trackEvent(QStringLiteral("Deactivate"), QStringLiteral("Deactivate"), QStringLiteral("Deactivate app"));
    m_listeningDeactivate = false;
}

void main::handleActivate()
{
    m_listeningDeactivate = true;
    if (m_exitScheduledOnce) {
        m_deactivateTimout->stop();
        m_tracker->trackEvent(QStringLiteral("Reactivate"), QStringLiteral("Reactivate"), QStringLiteral("Reactivate app"));
    }
}

bool main::isExitPending() const
{
    return m_deactivateTimout && m_deactivateTimout->isActive();
}

void main::changeEvent(QEvent *event)
{
    // On the desktop, minimising the window is leaving the front.
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            if (m_listeningDeactivate)
                handleDeactivate();
        } else if (m_exitScheduledOnce && static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) {
            handleActivate();
        }
    }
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

bool main::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_keysHandled) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Back || key == Qt::Key_Escape) {
            event->accept();
            backKey();
            return true; // the default action is always prevented
        }
        if (key == Qt::Key_Menu) {
            event->accept();
            menuKey();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int main::stagePercentage(const QString &axis, double percentage) const
{
    return m_metrics.stagePercentage(axis, percentage);
}

double main::dpToPixels(double dp, const QString &axis) const
{
    return m_metrics.dpToPixels(dp, axis);
}

int main::mmToPixels(double mm, const QString &axis) const
{
    return m_metrics.mmToPixels(mm, axis);
}

void main::alignObjectHor(QWidget *object, const QString &where, double scale) const
{
    m_metrics.alignObjectHor(object, where, scale);
}

void main::alignObjectVert(QWidget *object, const QString &where, double scale) const
{
    m_metrics.alignObjectVert(object, where, scale);
}

void main::setBackground(bool blurred, int index)
{
    const ColorScheme &scheme = BackgroundArt::usesDarkScheme(index) ? m_darkScheme : m_lightScheme;
    m_colorScheme = objCopy(scheme);
    if (!m_bgContainer)
        return;
    m_bgContainer->setBackground(blurred, index, scheme.alpha);
    m_metrics.setBackgroundHeight(m_bgContainer->layerHeight());
}

bool main::saveLocalItem(const QString &key, const QJsonValue &value)
{
    return m_store->saveLocalItem(key, value);
}

QJsonValue main::loadLocalItem(const QString &key) const
{
    return m_store->loadLocalItem(key);
}

bool main::checkLocalItem(const QString &key) const
{
    return m_store->checkLocalItem(key);
}

void main::storeTemperatureField(QLabel *field, double celsius)
{
    m_registry.storeTemperatureField(field, celsius);
}

void main::procesTemperatures(QWidget *)
{
    showLoadbar();
    m_registry.apply(m_tempScale);
    if (m_courseForecast)
        m_courseForecast->splitBitmap();
    hideLoadbar();
}

void main::toggleTempScale()
{
    m_tracker->trackEvent(QStringLiteral("Golf"), QStringLiteral("Help"), QStringLiteral("Toggle TempScale"));
    m_tempScale = m_tempScale == QLatin1String("C") ? QStringLiteral("F") : QStringLiteral("C");
    saveLocalItem(QStringLiteral("tempScale"), m_tempScale);
    procesTemperatures();
}

} // namespace teesky
