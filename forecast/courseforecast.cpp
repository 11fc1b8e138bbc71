#include "courseforecast.h"

#include "app/core/displaytext.h"
#include "app/core/numbers.h"
#include "app/core/root.h"
#include "bitmaptiler.h"
#include "courseheading.h"
#include "datacredits.h"
#include "dayforecast.h"
#include "daysummary.h"
#include "forecasticons.h"
#include "gradeband.h"
#include "forecastaccessible.h"
#include "forecastlog.h"
#include "header.h"
#include "kineticviewport.h"
#include "labelplacer.h"
#include "spokentext.h"
#include <QAbstractButton>
#include "service/loaderkit.h"
#include "stripblocks.h"
#include "stripdrawing.h"
#include "webimage.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace teesky {

namespace {
constexpr int kLineSpacing = -5; // the screen's texts sit a little closer than the face's own lines
constexpr double kBannerDp = 50;  // the height of a banner at the bottom of the screen
} // namespace

courseForecast::courseForecast(const QByteArray &document, const CourseDetail &course, const QList<UvEntry> &uv,
                               Root *root)
    : forecast(document), courseObj(course), uvObj(uv), m_root(root)
{
    setObjectName(QStringLiteral("courseForecast"));
    installForecastAccessibility();
    _header = new header(courseObj, root);
}

void courseForecast::takeFocus()
{
    if (_header && _header->_search_btn)
        _header->_search_btn->setFocus(Qt::OtherFocusReason);
}

courseForecast::~courseForecast()
{
    if (_header && !_header->parent())
        delete _header;
}

bool courseForecast::event(QEvent *event)
{
    // Laid out once, when added to the tree. isNull() and not the pointer
    // itself: events still come while the root is being destroyed.
    if (!m_root.isNull() && m_built.first(this, event))
        init();
    return ForecastScreenBase::event(event);
}

void courseForecast::verticalAlignTextField(QLabel *field)
{
    Root::verticalAlignTextField(field);
}

IconStore courseForecast::iconStore() const
{
    return IconStore(m_root ? m_root->settings().storageFolder() : QString());
}

QWidget *courseForecast::tiles() const
{
    return horizontalViewport ? horizontalViewport->content() : nullptr;
}

void courseForecast::init()
{
    Root *r = m_root;
    // 1. Readiness starts the unit pass, which renders the strip.
    connect(this, &courseForecast::forecast_ready, this, [this] {
        if (m_root)
            m_root->procesTemperatures(_header->_tempScale_btn);
    });

    // 2. The header builds itself on being added.
    _header->setParent(this);
    _header->show();

    // 3. Text formats from the colour scheme.
    const ColorScheme &scheme = r->colorScheme();
    PrecipFormat = {scheme.smallTextSize, scheme.defaultTextColor, scheme.lightFont, Qt::AlignHCenter | Qt::AlignTop};
    clubHeadFormat = {scheme.largeTextSize, scheme.courseHeaderColor, scheme.heavyFont, Qt::AlignHCenter | Qt::AlignTop};
    clubAddressFormat = {scheme.mediumTextSize, scheme.courseHeaderColor, scheme.lightFont, Qt::AlignHCenter | Qt::AlignTop};
    for (TextFormat *format : {&PrecipFormat, &clubHeadFormat, &clubAddressFormat})
        format->lineSpacing = kLineSpacing;

    // A kept forecast's note, then 4-7: name, separator and address.
    placeCourseTexts(*this, m_age);

    // 8. The document; the strip and the panels follow from it.
    if (!processForecast(forecast)) {
        const QString message = tr("The forecast for %1 could not be read. Try again in a moment.").arg(DisplayText::field(courseObj.coursename));
        QTimer::singleShot(0, this, [this, message] { emit failed(message); });
        return;
    }
    createWeekForecast();
    placeDataCredits(*this);
}

QString courseForecast::ageText(const ForecastAge &age)
{
    const QDateTime &at = age.since;
    const QDate d = at.date();
    const QString time = at.time().toString(QStringLiteral("HH:mm"));
    const QString when = tr("%1 %2-%3, %4").arg(dayNamesFULL().at(d.dayOfWeek() % 7)).arg(d.day()).arg(d.month()).arg(time);
    switch (age.origin) {
    case ForecastAge::Origin::Fresh: return QString();
    case ForecastAge::Origin::KeptOffline: return tr("Offline: forecast from %1").arg(when);
    case ForecastAge::Origin::KeptNoService:
        return tr("The service is not answering right now: forecast from %1").arg(when);
    case ForecastAge::Origin::StaleCopy:
        return tr("Forecast from %1").arg(d == QDate::currentDate() ? time : when);
    }
    return QString();
}

bool courseForecast::processForecast(const QByteArray &document)
{
    m_reader.setClock(ForecastReader::deviceClock());
    if (!m_reader.processForecast(document)) {
        qCDebug(lcForecast) << "Forecast document unusable:" << m_reader.error();
        return false;
    }
    m_hourGrades = hourlyGrades(data());
    const double lon = textToNumber(courseObj.lon);
    const CourseClock clock = courseClock(courseObj.timezone, lon);
    m_daylight = daylightOfDocument(data(), textToNumber(courseObj.lat), lon, clock.zone, clock.approximate);
    return true;
}

void courseForecast::layoutViewport()
{
    Root *r = m_root;
    const int y = r->stagePercentage(Axis::Y, 70);
    const int x = 5 * r->stagePercentage(Axis::X, 1);
    const int w = r->stagePercentage(Axis::X, 100) - x - r->stagePercentage(Axis::X, 1);
    const int h = r->isIos() ? r->stagePercentage(Axis::Y, 99.5) - y
                                                     : r->stagePercentage(Axis::Y, 98) - y - r->stagePercentage(Axis::Y, 1);
    // Outside iOS a banner may come at the bottom of the screen: the strip's
    // backing panel ends above it, and everything above moves up with it.
    int shift = 0;
    if (!r->isIos()) {
        const int bannerTop = r->metrics().stage().height() - int(std::lround(r->dpToPixels(kBannerDp, Axis::Y)));
        const int backingBottom = y + h - (r->stagePercentage(Axis::Y, 1) + 20);
        shift = std::max(0, backingBottom - (bannerTop - 2));
    }
    horizontalViewport->setGeometry(x, y - shift, w, h);
    m_viewportHeight = h;
}

void courseForecast::createWeekForecast()
{
    Root *r = m_root;
    // 1-2. Viewport, backing panel, label column.
    horizontalViewport = new KineticViewport(this);
    horizontalViewport->setAccessibleName(tr("Forecast periods"));
    layoutViewport();
    const int vy = horizontalViewport->y();
    m_backing = QRect(r->stagePercentage(Axis::X, 1), vy, r->stagePercentage(Axis::X, 100) - 2 * r->stagePercentage(Axis::X, 1),
                      m_viewportHeight - (r->stagePercentage(Axis::Y, 1) + 20));
    markLabelContainer = new QWidget(this);
    markLabelContainer->setObjectName(QStringLiteral("markLabelContainer"));
    markLabelContainer->move(r->stagePercentage(Axis::X, 1), vy);

    // 3-4. The strip drawing with its blocks.
    blockContainer = std::make_unique<QWidget>();
    blockContainer->setObjectName(QStringLiteral("blockContainer"));
    blockContainer->setAttribute(Qt::WA_TranslucentBackground);
    m_blockWidth = StripLayout::blockWidth(r->stagePercentage(Axis::X, 10), data().precipitation.size());
    m_blocks = StripLayout::blocks(data(), m_blockWidth);
    m_strip = new StripDrawing(m_blocks, m_blockWidth, m_viewportHeight - 48, blockContainer.get());
    m_strip->setNight(nightSpans(m_blocks, m_blockWidth, m_daylight));
    m_stripBlocks = std::make_unique<StripBlocks>(m_strip, PrecipFormat, m_blockWidth, phoneTextPixels(r->metrics().dpi()),
                                                  r->stagePercentage(Axis::X, 12));
    icons()->setBlockCount(int(m_blocks.size()));
    // Each day's name has the room up to the next day's.
    QList<double> dayRoom(m_blocks.size(), std::numeric_limits<double>::infinity());
    double nextDayX = std::numeric_limits<double>::infinity();
    for (qsizetype i = m_blocks.size() - 1; i >= 0; --i) {
        dayRoom[i] = nextDayX - m_blocks[i].x;
        if (m_blocks[i].newDay)
            nextDayX = m_blocks[i].x;
    }
    for (const StripBlock &b : std::as_const(m_blocks))
        addBlock(b, dayRoom[b.index]);
    m_icons->start();

    // 5. The drawing is at least this high.
    m_minimumHeight = new QWidget(blockContainer.get());
    m_minimumHeight->setObjectName(QStringLiteral("minimumHeight"));
    m_minimumHeight->setGeometry(0, 0, m_strip->width(), std::max(1, m_viewportHeight - 30));
    m_minimumHeight->lower();
    m_strip->lower();
    // The hours' grades in a band just under the gauge, in the drawing's
    // spare room there, ending inside the backing panel.
    if (!m_hourGrades.isEmpty()) {
        const int top = m_strip->gaugeHeight() + 2;
        const int room = (m_backing.y() + m_backing.height()) - vy - 3 - top;
        const int bandHeight = std::clamp(int(std::lround(r->dpToPixels(2.5, Axis::Y))), 2, std::max(2, room));
        m_gradeBand = new GradeBand(m_hourGrades, m_blockWidth, m_strip->width(), bandHeight, blockContainer.get());
        m_gradeBand->move(0, top);
    }
    horizontalViewport->refresh();

    // 7. The two charts.
    m_reader.buildTemperatureArray();
    createTempGauge();
    m_reader.buildWindArray();
    createWindGauge();
    placeChartLabels();

    // 8. The axis labels stand in their own column left of the strip,
    // inside the backing panel.
    keepAxisLabelsOnBacking();
    markLabelContainer->adjustSize();
    const int shift = markLabelContainer->width() + r->stagePercentage(Axis::X, 2);
    if (temperatureChart && windspeedChart)
        horizontalViewport->setGeometry(horizontalViewport->x() + shift, vy, horizontalViewport->width() - shift,
                                        m_viewportHeight);
    horizontalViewport->refresh();
    // A block's ring ends with the backing panel.
    horizontalViewport->setItems(m_blockWidth, int(m_blocks.size()), m_backing.bottom() + 1 - vy);

    // 9. Panels.
    createSessions();

    // Blocks without an icon to wait for, or no blocks at all, count now.
    QTimer::singleShot(0, this, [this] {
        if (m_blocks.isEmpty() && !m_readySent) {
            m_readySent = true;
            qCDebug(lcForecast) << "forecast_ready";
            emit forecast_ready();
        }
    });
    update();
}

void courseForecast::addBlock(const StripBlock &b, double dayRoom)
{
    Root *r = m_root;
    m_stripBlocks->addAmount(b);
    m_stripBlocks->addHour(b);
    const QUrl address = r->endpoints().symbolIcon(b.symbol);
    if (!m_stripBlocks->addIconHolder(b)) {
        m_icons->markCounted(b.index);
        countLater();
    } else if (address.isValid() && m_icons->placeStored(b.index, address)) {
        // nothing to fetch
    } else if (address.isValid()) {
        m_icons->askForBlock(b.index, b.symbol, address);
    } else {
        qCDebug(lcForecast) << "Block" << b.index << "has no usable symbol:" << b.symbol.left(20);
        m_icons->markCounted(b.index);
        countLater();
    }
    m_stripBlocks->addDay(b, dayRoom);
}

ForecastIcons *courseForecast::icons()
{
    if (!m_icons) {
        m_icons = new ForecastIcons(
            m_root->network(), [this] { return iconStore(); }, [this] { return parentWidget() != nullptr; }, this);
        connect(m_icons, &ForecastIcons::place, this, &courseForecast::placeIcon);
        connect(m_icons, &ForecastIcons::count, this, &courseForecast::countIcon);
    }
    return m_icons;
}

void courseForecast::loadImgComplete(Loader *loader)
{
    // A loader from elsewhere names its block "entry<block>".
    const int block = loader->name().mid(int(qstrlen("entry"))).toInt();
    const QString symbol = block >= 0 && block < m_blocks.size() ? m_blocks[block].symbol : QString();
    icons()->arrived(loader, symbol, block);
}

void courseForecast::loadSymbol(WebImage *image, const QString &symbol)
{
    if (!image || !m_root)
        return;
    const QUrl address = m_root->endpoints().symbolIcon(symbol);
    if (!address.isValid())
        return;
    icons()->loadSymbol(image, symbol, address);
}

int courseForecast::iconRequestCount() const
{
    return m_icons ? m_icons->requestCount() : 0;
}

void courseForecast::placeIcon(int block, const QImage &image)
{
    if (m_stripBlocks)
        m_stripBlocks->placeIcon(block, image);
}

void courseForecast::countLater()
{
    // Blocks without an icon to wait for count once the build is over, in one go.
    if (m_countLater++ == 0) {
        QTimer::singleShot(0, this, [this] { countIcon(std::exchange(m_countLater, 0)); });
    }
}

void courseForecast::countIcon(int blocks)
{
    loadedImageCount += blocks;
    if (!m_readySent && loadedImageCount >= m_blocks.size()) {
        m_readySent = true;
        qCDebug(lcForecast).noquote() << "forecast_ready";
        emit forecast_ready();
    }
}

void courseForecast::setupChart(lineChart *chart, QRgb colour)
{
    const ColorScheme &scheme = m_root->colorScheme();
    chart->chartLabelColor = scheme.defaultTextColor;
    chart->vertLabelColor = scheme.defaultTextColor;
    chart->chartColor = colour;
    chart->graphlabels = true;
    chart->markLabels = false;
    chart->borderLines = false;
    chart->markLines = false;
    chart->fullWidth = true;
    chart->fullHeight = true;
    chart->markLabelStartLine = false;
    chart->font = scheme.lightFont;
    chart->skipLabelsEvery = 3;
    chart->setChartLabelSize(scheme.smallTextSize);
    chart->setChartWidth(m_strip->width() + 19);
    chart->setChartHeight(m_viewportHeight - 58);
}

lineChart *courseForecast::createGauge(const Gauge &gauge)
{
    if (gauge.values.isEmpty()) {
        qCDebug(lcForecast).noquote() << gauge.emptyLog;
        return nullptr;
    }
    auto *chart = new lineChart(blockContainer.get());
    chart->setObjectName(gauge.name);
    setupChart(chart, gauge.colour);
    gauge.configure(chart);
    chart->createChart(gauge.series);
    chart->move(0, 10);
    horizontalViewport->refresh();
    return chart;
}

void courseForecast::createTempGauge()
{
    QPointer<Root> root = m_root;
    temperatureChart = createGauge({data().temperature, m_reader.data().graphTempArr,
                                    QStringLiteral("temperatureChart"), m_root->colorScheme().graphColor,
                                    QStringLiteral("Temperature array is empty!!!"), [this, root](lineChart *chart) {
                                        chart->redirectTempFields = true;
                                        chart->redirectTempFieldsTo = [root](QLabel *field, double celsius) {
                                            if (root)
                                                root->storeTemperatureField(field, celsius);
                                        };
                                        chart->redirectMarkLabelsTo = markLabelContainer;
                                        chart->graphlabelPositions = graphlabelPositionArray;
                                        chart->markLabelSymbol = QStringLiteral("°C");
                                    }});
}

void courseForecast::createWindGauge()
{
    const bool ios = m_root->isIos();
    windspeedChart = createGauge({data().windSpeed, m_reader.data().graphWindArr, QStringLiteral("windspeedChart"),
                                  m_root->colorScheme().graphWindColor, QStringLiteral("windSpeed array is empty!!!"),
                                  [this, ios](lineChart *chart) {
                                      chart->redirectTempFields = false;
                                      chart->avoidLabelPosArray = *graphlabelPositionArray;
                                      chart->premarkLabelSymbol = QStringLiteral("\U0001F4A8");
                                      //: Abbreviation of Beaufort, after the wind force on the chart
                                      chart->markLabelSymbol = ios ? tr("Bft") : QString();
                                  }});
}

void courseForecast::createSessions()
{
    Root *r = m_root;
    const bool five = r->screenInches() > 6;
    const int panels = five ? 5 : 3;
    const double percent = five ? 19 : 32;
    int width = r->stagePercentage(Axis::X, percent);
    const QList<int> &positions = data().dayForecastPositions;
    const auto makePanels = [&] {
        for (int k = 0; k < panels; ++k) {
            // A document with fewer days gets fewer panels.
            if (k >= positions.size())
                break;
            const UvEntry uv = k < uvObj.size() ? uvObj[k] : UvEntry{QString(), std::nan("")};
            auto *panel = new dayForecast(panelPoint(data(), positions[k]), this, 0, width, uv, data().valuesPerDate);
            panel->setParent(this);
            panel->show();
            m_sessions.append(panel);
        }
    };
    makePanels();
    if (m_sessions.isEmpty())
        return;
    const int one = r->stagePercentage(Axis::X, 1);
    // A screen wider than tall: the name and address stand in a column at
    // the left, and the panels fill the rest, from under the header down to
    // the strip, as large as that room allows.
    int rowShift = 0;
    const QSize stage = r->metrics().stage();
    if (stage.width() > stage.height()) {
        const int count = int(m_sessions.size());
        const int top = courseTextsTop(*this) + r->stagePercentage(Axis::Y, 1);
        const int room = horizontalViewport->y() - top;
        const int areaLeft = r->stagePercentage(Axis::X, kLandscapeTextColumn + 4);
        const int areaRight = r->stagePercentage(Axis::X, 99);
        // A panel is 4 pixels wider and 2 higher than its drawing, 1.57 times as high as wide.
        const int byWidth = (areaRight - areaLeft - (count - 1) * one) / count - 4;
        const int byHeight = int((room - 2) / 1.57);
        width = std::max(1, std::min(byWidth, byHeight));
        for (const QPointer<dayForecast> &panel : std::as_const(m_sessions))
            delete panel.data();
        m_sessions.clear();
        makePanels();
        const int panelWidth = m_sessions.first()->width();
        const int rowWidth = count * panelWidth + (count - 1) * one;
        rowShift = std::max(1, areaLeft + (areaRight - areaLeft - rowWidth) / 2);
        for (int k = 0; k < count; ++k)
            m_sessions[k]->move(rowShift + k * (panelWidth + one), horizontalViewport->y() - m_sessions[k]->height());
        qCDebug(lcForecast) << "Wide screen: day panels" << width << "pixels wide beside the course's name";
    }
    if (rowShift) {
        QWidget *previous = _header->_favorite_btn;
        for (const QPointer<dayForecast> &panel : std::as_const(m_sessions)) {
            setTabOrder(previous, panel);
            previous = panel;
        }
        setTabOrder(previous, horizontalViewport);
        return;
    }
    const dayForecast *third = m_sessions.size() >= 3 ? m_sessions[2].data() : m_sessions.last().data();
    // The panels end where the strip starts: nothing of the strip under them.
    const int y = horizontalViewport->y() - third->height();
    // The panels' art stands a few pixels right of the panel's x, so five
    // panels of 19 % with 1 % gaps run past the right edge: take what is
    // missing evenly from the gaps, so the last one ends on the screen.
    const int count = int(m_sessions.size());
    const int lastRight = r->stagePercentage(Axis::X, percent * (count - 1)) + count * one + m_sessions.last()->width();
    const int overrun = std::max(0, lastRight - r->stagePercentage(Axis::X, 100));
    for (int k = 0; k < count; ++k) {
        const int take = count > 1 ? int(std::lround(double(overrun) * k / (count - 1))) : overrun;
        m_sessions[k]->move(r->stagePercentage(Axis::X, percent * k) + (k + 1) * one - take, y);
    }
    // Tab: the header's controls, the days from left to right, the strip.
    QWidget *previous = _header->_favorite_btn;
    for (const QPointer<dayForecast> &panel : std::as_const(m_sessions)) {
        setTabOrder(previous, panel);
        previous = panel;
    }
    setTabOrder(previous, horizontalViewport);
}

void courseForecast::placeChartLabels()
{
    LabelPlacer placer(blockContainer.get(), 0, m_strip->gaugeHeight() - 1);
    for (TextLabel *text : m_strip->findChildren<TextLabel *>(Qt::FindDirectChildrenOnly))
        placer.addObstacle(placer.inDrawing(text, text->textRect().adjusted(-2, -2, 2, 2)));
    for (QWidget *child : m_strip->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().startsWith(QLatin1String("tile_")))
            placer.addObstacle(placer.inDrawing(child, child->rect()));
    }
    // A dark backing: the labels must read on white clouds and snow too.
    const QColor backing(0, 0, 0, 153);
    for (lineChart *chart : {temperatureChart, windspeedChart}) {
        if (!chart)
            continue;
        for (const QPointer<QLabel> &label : chart->labelArray()) {
            if (!label || label->parentWidget() != chart)
                continue;
            if (auto *text = qobject_cast<TextLabel *>(label.data()))
                text->setBacking(backing);
            // The other unit may need a digit more.
            const int extra = chart == temperatureChart ? QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('0')) : 0;
            placer.place(label, extra);
        }
    }
}

void courseForecast::keepAxisLabelsOnBacking()
{
    if (!markLabelContainer)
        return;
    const int top = m_backing.top() + 2;
    const int bottom = m_backing.bottom() - 2;
    for (QLabel *label : markLabelContainer->findChildren<QLabel *>()) {
        const QRect at(label->mapTo(this, QPoint(0, 0)), label->size());
        if (at.bottom() > bottom)
            label->move(label->x(), label->y() - (at.bottom() - bottom));
        else if (at.top() < top) // the highest mark, under the panels otherwise
            label->move(label->x(), label->y() + (top - at.top()));
    }
    // A mark moved onto its neighbour (a low strip) is left out rather than
    // drawn over it.
    const QList<QLabel *> labels = markLabelContainer->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(markLabelContainer))
            continue;
        for (QLabel *other : labels) {
            if (other != label && other->isVisibleTo(markLabelContainer) && other->y() > label->y()
                && label->geometry().intersects(other->geometry())) {
                label->hide();
                break;
            }
        }
    }
}

void courseForecast::splitBitmap()
{
    if (!blockContainer)
        return;
    horizontalViewport->setContent(new TileContainer(m_tiler.cut(blockContainer.get())));
    emit allDone();
    horizontalViewport->refresh();
    // Every render follows a unit pass: the panels' sentences name the unit.
    for (const QPointer<dayForecast> &panel : std::as_const(m_sessions)) {
        if (panel && QAccessible::isActive()) {
            QAccessibleEvent changed(panel.data(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void courseForecast::paintEvent(QPaintEvent *)
{
    if (m_backing.isEmpty() || !m_root)
        return;
    // The strip's backing panel.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, m_root->colorScheme().alpha));
    p.drawRoundedRect(m_backing, 20, 20);
}

} // namespace teesky
