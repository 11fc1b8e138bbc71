#pragma once

#include <optional>

#include "app/core/appsettings.h"
#include "app/core/colorscheme.h"
#include "app/core/localstore.h"
#include "app/core/root.h"
#include "app/core/screenmetrics.h"
#include "app/core/screens.h"
#include "app/core/temperatureregistry.h"
#include "app/platform.h"
#include "forecast/comparerow.h"
#include "service/courserecords.h"
#include "service/serviceendpoints.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QScrollArea;
class QTimer;

namespace teesky {

class advertisement_admob;
class AdSequence;
class AnalyticsTracker;
class CompareFlow;
class CompareScreen;
class CourseFlow;
class LifeCycle;
class locationFetcher;
class BackgroundLayer;
class FocusRing;
class KeepAwake;
class Loadbar;

// The application controller: the root of the widget tree. It owns the
// background, the scrolling viewport with the search screen, the forecast
// screen while one is shown and the loading indicator, and the services the
// screens reach through it: metrics and colours, the local store and the
// temperature scale, analytics, the operating-system code and navigation.
// The requests and their answers, the advertisements and the life cycle
// with its keys are parts of their own that it owns.
class main : public Root
{
    Q_OBJECT
public:
    using SearchFactory = std::function<SearchScreenBase *(const CourseList &courses, main *root)>;
    using ForecastFactory = std::function<ForecastScreenBase *(const QByteArray &document, const CourseDetail &course,
                                                               const QList<UvEntry> &uv, main *root)>;

    explicit main(const AppSettings &settings, QWidget *parent = nullptr);
    ~main() override;

    void setSearchFactory(SearchFactory factory) { m_searchFactory = std::move(factory); }
    void setForecastFactory(ForecastFactory factory) { m_forecastFactory = std::move(factory); }

    // Navigation and loading.
    void initSearchScreen() override;
    void loadCourseForecast(const QString &courseData) override;
    // The favourites side by side for one day, over the search screen.
    void openCompare() override;
    // Back from the comparison to the search screen.
    void closeCompare();
    bool compareUp() const;
    CompareScreen *compareScreen() const;
    void requestNearby(double latitude, double longitude);
    void processNearby();
    void backKey();
    void menuKey();
    void handleDeactivate();
    void handleActivate();

    QString getOS() const override;
    bool isIos() const override { return m_os == OperatingSystem::Ios; }
    static QString getAppVersion();
    void deepTrace(const QVariant &object, int level = 0) const;

    // Metrics, layout and colours.
    const ScreenMetrics &metrics() const override { return m_metrics; }
    double screenInches() const override { return m_metrics.screenInches(); }
    double scaleFactor() const { return m_metrics.scaleFactor(); }
    double scaleFactorX() const { return m_metrics.scaleFactorX(); }
    const ColorScheme &colorScheme() const override { return m_colorScheme; }
    using Root::stagePercentage;
    using Root::dpToPixels;
    using Root::mmToPixels;
    int stagePercentage(Axis axis, double percentage) const override;
    double dpToPixels(double dp, Axis axis = Axis::X) const override;
    int mmToPixels(double mm, Axis axis = Axis::X) const override;
    void alignObjectHor(QWidget *object, const QString &where, double scale = 1) const override;
    void alignObjectVert(QWidget *object, const QString &where, double scale = 1) const override;
    void setBackground(bool blurred, int index);
    int currentBackground() const { return m_currentBackground; }

    // Local store and temperature scale.
    bool saveLocalItem(const QString &key, const QJsonValue &value) override;
    QJsonValue loadLocalItem(const QString &key) const override;
    bool checkLocalItem(const QString &key) const override;
    QString tempScale() const { return temperatureScaleText(m_tempScale); }
    void storeTemperatureField(QLabel *field, double celsius) override;
    void procesTemperatures(QWidget *button = nullptr) override;
    void toggleTempScale() override;
    TemperatureScale temperatureScale() const override { return m_tempScale; }
    const TemperatureRegistry &temperaturesAndField() const { return m_registry; }

    // Services.
    AnalyticsTracker *tracker() const override { return m_tracker; }
    locationFetcher *gpsLocator() const { return m_gpsLocator; }
    advertisement_admob *ad() const;
    QNetworkAccessManager *network() const override { return m_network; }
    const ServiceEndpoints &endpoints() const override { return m_endpoints; }
    const AppSettings &settings() const override { return m_settings; }
    const LocalStore &storageObject() const { return *m_store; }
    Loadbar *_loadbar = nullptr;
    void showLoadbar() override;
    void hideLoadbar() override;
    // The loading indicator turns into a message with "Try again".
    void showFailure(const QString &message, std::function<void()> retry) override;
    QString keptCourseDetail(const QString &courseId) const override;
    LocalStore &localStore() override { return *m_store; }

    // State, for the screens and for tests.
    SearchScreenBase *searchScreen() const { return m_searchCourse; }
    ForecastScreenBase *forecastScreen() const { return m_courseForecast; }
    QScrollArea *viewport() const { return m_viewport; }
    QWidget *container() const { return m_container; }
    const CourseList &courses() const;
    const CourseDetail &courseObj() const;
    // A forecast screen is a child of the controller (also while it builds).
    bool forecastUp() const;
    bool isExitPending() const;
    // A phone's shell (a phone OS, or a platform that backgrounds apps):
    // the window fills the screen and leaving the front ends the app later.
    bool isPhoneShell() const;
    // A later start's request: search this text and pick that row (1-based,
    // 0 none), from the search screen.
    void takeRequest(const QString &search, int pick);
    bool isInitialized() const { return m_initialized; }
    bool keysHandled() const;
    FocusRing *focusRing() const { return m_focusRing; }
    QString store() const { return QStringLiteral("PlayStore"); }

signals:
    void searchpanel_ready();
    // Moments a user would see: for the screenshot mode and tests.
    void searchShown();
    void forecastShown();
    // The comparison is up with every favourite's row settled.
    void compareShown();
    void failureShown(const QString &message);
    void exitRequested();
    // The window's new size was laid out (metrics, layers, screens).
    void relaidOut();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class CourseFlow;
    void init();
    // The metrics and colour schemes for the window's current size.
    void computeMetrics();
    // The background layer and the viewport for the current metrics.
    void layOutLayers(bool blurred);
    // After a resize: every layer and the visible screen again, with the
    // typed text, the scroll position and the open course kept.
    void relayout();
    void rebuildSearchScreen();
    // Logs how many of the visible screen's controls lie inside the window.
    void reportReach() const;
    void layoutLoadbar(bool message);
    void keepFocusVisible();
    // Whether a screen the golfer can use lies under a message.
    bool screenBehindMessage() const;
    // A course is loading: indicator up, search screen away.
    void showCourseLoading();
    // announce: send the page view and the course event (not again when a
    // kept forecast stands in for a screen that failed).
    void showForecast(const QByteArray &document, const QList<UvEntry> &uv, const QByteArray &uvText,
                      const ForecastAge &age, bool announce = true);
    void dropForecastScreen();
    void dropCompareScreen();
    // A comparison screen for the rows, placed over the search screen.
    CompareScreen *makeCompareScreen(const QList<CompareRow> &rows, int day, int scroll);
    void showCompare(const QList<CompareRow> &rows, int day, int scroll);
    SearchScreenBase *makeSearchScreen();
    ForecastScreenBase *makeForecastScreen(const QByteArray &document, const QList<UvEntry> &uv);

    AppSettings m_settings;
    OperatingSystem m_os;
    ServiceEndpoints m_endpoints;
    QNetworkAccessManager *m_network;
    std::unique_ptr<LocalStore> m_store;
    AnalyticsTracker *m_tracker;
    KeepAwake *m_keepAwake;
    locationFetcher *m_gpsLocator = nullptr;
    CourseFlow *m_courseFlow = nullptr;
    AdSequence *m_ads = nullptr;
    LifeCycle *m_lifeCycle = nullptr;
    bool m_initialized = false;
    bool m_searchShownOnce = false;
    bool m_reportReachOnForecast = false;

    ScreenMetrics m_metrics;
    ColorScheme m_lightScheme;
    ColorScheme m_darkScheme;
    ColorScheme m_colorScheme;
    int m_currentBackground = 0;
    BackgroundLayer *m_bgContainer = nullptr;
    QScrollArea *m_viewport = nullptr;
    QWidget *m_container = nullptr;

    TemperatureScale m_tempScale = TemperatureScale::Celsius;
    TemperatureRegistry m_registry;

    QPointer<SearchScreenBase> m_searchCourse;
    QPointer<ForecastScreenBase> m_courseForecast;
    QPointer<CompareScreen> m_compare;
    CompareFlow *m_compareFlow = nullptr;
    bool m_compareSettled = false;
    // Where a course opened from the comparison goes back to.
    struct CompareReturn
    {
        int day = 0;
        int scroll = 0;
    };
    std::optional<CompareReturn> m_compareReturn;
    FocusRing *m_focusRing = nullptr;
    std::function<void()> m_retry;
    SearchFactory m_searchFactory;
    ForecastFactory m_forecastFactory;
    QTimer *m_relayout = nullptr;
    // What the forecast on screen was made with, to make it again at a new size.
    struct ShownForecast
    {
        QByteArray document;
        QList<UvEntry> uv;
        QByteArray uvText;
        ForecastAge age;
    };
    std::optional<ShownForecast> m_shownForecast;
};

} // namespace teesky
