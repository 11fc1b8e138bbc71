#pragma once

#include "app/core/layoutonce.h"
#include "app/core/root.h"
#include "app/core/screens.h"
#include "bitmaptiler.h"
#include "daylight.h"
#include "forecastreader.h"
#include "hourlygrade.h"
#include "iconstore.h"
#include "linechart.h"
#include "striplayout.h"
#include "textformat.h"

#include <QHash>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class QPushButton;

namespace teesky {

class dayForecast;
class ForecastIcons;
class GradeBand;
class header;
class KineticViewport;
class Loader;
class LoaderQueue;
class StripBlocks;
class StripDrawing;
class WebImage;

// One course's forecast: header, name and address, day panels, and the
// strip of forecast periods with the temperature and wind curves. The strip
// is drawn off-screen and shown as bitmap tiles in a sideways viewport.
class courseForecast : public ForecastScreenBase
{
    Q_OBJECT
public:
    courseForecast(const QByteArray &document, const CourseDetail &course, const QList<UvEntry> &uv, Root *root);
    ~courseForecast() override;

    void splitBitmap() override;
    void setAge(const ForecastAge &age) override { m_age = age; }
    void takeFocus() override;
    // "Offline: forecast from Wednesday 23-12, 09:14", "The service is not
    // answering right now: forecast from …", "Forecast from 14:05" (today's).
    static QString ageText(const ForecastAge &age);
    // An icon request has ended; the loader is named "entry<block>".
    void loadImgComplete(Loader *loader);
    // Shows the symbol's icon in a panel's image control, from the same one
    // request the strip makes for it (or a kept copy).
    void loadSymbol(WebImage *image, const QString &symbol);
    static void verticalAlignTextField(QLabel *field);
    static QString _(const QString &text) { return text; }

    Root *root() const { return m_root; }
    const ForecastData &data() const { return m_reader.data(); }
    // The golf grade of each hour of the hourly part.
    const QList<HourGrade> &hourGrades() const { return m_hourGrades; }
    GradeBand *gradeBand() const { return m_gradeBand; }
    // Sunrise and sunset at the course, in its clock, from the day before
    // the document's first date to the day after its last.
    const DayLights &daylight() const { return m_daylight; }
    bool isBuilt() const { return m_built.done(); }
    bool isReady() const { return m_readySent; }
    int blockCount() const { return int(m_blocks.size()); }
    const QList<StripBlock> &blocks() const { return m_blocks; }
    // Icon requests made: one per symbol the service is asked for.
    int iconRequestCount() const;
    double blockWidth() const { return m_blockWidth; }
    IconStore iconStore() const;
    const QList<QPointer<dayForecast>> &sessions() const { return m_sessions; }
    StripDrawing *raingaugeContainer() const { return m_strip; }
    // The strip's backing panel, in the screen's coordinates.
    QRect backing() const { return m_backing; }
    QWidget *tiles() const;

    QByteArray forecast;
    CourseDetail courseObj;
    QList<UvEntry> uvObj;
    header *_header = nullptr;
    TextFormat PrecipFormat;
    TextFormat clubHeadFormat;
    TextFormat clubAddressFormat;
    KineticViewport *horizontalViewport = nullptr;
    std::unique_ptr<QWidget> blockContainer; // drawn off-screen, never in the tree
    QWidget *markLabelContainer = nullptr;
    QLabel *clubName = nullptr;
    QWidget *separator = nullptr;
    QLabel *clubAddress = nullptr;
    QLabel *offlineNote = nullptr;
    QLabel *dataCredits = nullptr;
    QPushButton *retryButton = nullptr; // beside a kept forecast's note
    lineChart *temperatureChart = nullptr;
    lineChart *windspeedChart = nullptr;
    std::shared_ptr<ChartLabels> graphlabelPositionArray = std::make_shared<ChartLabels>();
    int loadedImageCount = 0;

signals:
    void forecast_ready();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void init();
    bool processForecast(const QByteArray &document);
    void createWeekForecast();
    void layoutViewport();
    void addBlock(const StripBlock &block, double dayRoom);
    void createTempGauge();
    void createWindGauge();
    // One chart of the strip: what it shows and what sets it apart.
    struct Gauge
    {
        const QStringList &values;
        QList<double> &series; // the chart may adjust it, as the screen keeps it
        QString name;
        QRgb colour;
        QString emptyLog;
        std::function<void(lineChart *)> configure;
    };
    lineChart *createGauge(const Gauge &gauge);
    void setupChart(lineChart *chart, QRgb colour);
    void createSessions();
    // The charts' value labels off the strip's texts, symbols and each other.
    void placeChartLabels();
    void keepAxisLabelsOnBacking();
    void countIcon(int blocks = 1);
    void countLater();
    void placeIcon(int block, const QImage &image);

    QPointer<Root> m_root;
    ForecastAge m_age;
    ForecastReader m_reader;
    LayOutOnce m_built;
    bool m_readySent = false;
    QList<StripBlock> m_blocks;
    QList<HourGrade> m_hourGrades;
    GradeBand *m_gradeBand = nullptr;
    DayLights m_daylight;
    double m_blockWidth = 0;
    int m_viewportHeight = 0;
    QRect m_backing;
    StripDrawing *m_strip = nullptr;
    QWidget *m_minimumHeight = nullptr;
    QList<QPointer<dayForecast>> m_sessions;
    ForecastIcons *icons(); // made on first use
    ForecastIcons *m_icons = nullptr;
    BitmapTiler m_tiler;
    std::unique_ptr<StripBlocks> m_stripBlocks; // the blocks' texts and icon holders
    int m_countLater = 0; // blocks to count when the build is over
};

} // namespace teesky
