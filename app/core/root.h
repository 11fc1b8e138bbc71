#pragma once

#include "appsettings.h"
#include "colorscheme.h"
#include "localstore.h"
#include "screenmetrics.h"
#include "temperatureregistry.h"
#include "service/serviceendpoints.h"

#include <QJsonValue>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QNetworkAccessManager;

namespace teesky {

class AnalyticsTracker;

// What the screens ask of the root of the widget tree: metrics and colours,
// the local store and the temperature scale, analytics, the network, the
// operating-system code and navigation. The controller implements it; the
// screens never see the controller itself, so they build below it.
class Root : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Navigation and loading.
    virtual void initSearchScreen() = 0;
    virtual void loadCourseForecast(const QString &courseData) = 0;
    virtual void showLoadbar() = 0;
    virtual void hideLoadbar() = 0;
    // The loading indicator turns into a message with "Try again".
    virtual void showFailure(const QString &message, std::function<void()> retry) = 0;
    // The favourites side by side for one day (the search screen's "Compare").
    virtual void openCompare() {}
    // The detail answer of a course whose forecast is kept, to open it
    // without the network; empty when there is none.
    virtual QString keptCourseDetail(const QString &courseId) const
    {
        Q_UNUSED(courseId);
        return {};
    }

    virtual QString getOS() const = 0;
    // The iOS layout and the absence of advertising hang on this one test.
    virtual bool isIos() const = 0;

    // Metrics, layout and colours.
    virtual const ScreenMetrics &metrics() const = 0;
    virtual double screenInches() const = 0;
    virtual const ColorScheme &colorScheme() const = 0;
    virtual int stagePercentage(Axis axis, double percentage) const = 0;
    virtual double dpToPixels(double dp, Axis axis = Axis::X) const = 0;
    virtual int mmToPixels(double mm, Axis axis = Axis::X) const = 0;
    // The text forms of the axis ("x", "y").
    int stagePercentage(const QString &axis, double percentage) const { return stagePercentage(axisFromText(axis), percentage); }
    double dpToPixels(double dp, const QString &axis) const { return dpToPixels(dp, axisFromText(axis)); }
    int mmToPixels(double mm, const QString &axis) const { return mmToPixels(mm, axisFromText(axis)); }
    virtual void alignObjectHor(QWidget *object, const QString &where, double scale = 1) const = 0;
    virtual void alignObjectVert(QWidget *object, const QString &where, double scale = 1) const = 0;
    static void verticalAlignTextField(QLabel *field) { ScreenMetrics::verticalAlignTextField(field); }

    // Local store and temperature scale.
    virtual bool saveLocalItem(const QString &key, const QJsonValue &value) = 0;
    virtual QJsonValue loadLocalItem(const QString &key) const = 0;
    virtual bool checkLocalItem(const QString &key) const = 0;
    virtual LocalStore &localStore() = 0;
    virtual void storeTemperatureField(QLabel *field, double celsius) = 0;
    virtual void procesTemperatures(QWidget *button = nullptr) = 0;
    virtual void toggleTempScale() = 0;
    virtual TemperatureScale temperatureScale() const = 0;

    // Services.
    virtual AnalyticsTracker *tracker() const = 0;
    virtual QNetworkAccessManager *network() const = 0;
    virtual const ServiceEndpoints &endpoints() const = 0;
    virtual const AppSettings &settings() const = 0;
};

} // namespace teesky
