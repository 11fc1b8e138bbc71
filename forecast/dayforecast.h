#pragma once

#include "app/core/layoutonce.h"
#include "daysummary.h"
#include "service/courserecords.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QTimer;
class QVariantAnimation;

namespace teesky {

class courseForecast;
class UpperSessionArt;

// One forecast day: name and date, symbol, highest temperature, and a
// sliding details strip with the golf rating, UV, humidity, cloudiness, dew
// point and wind, and the day's sunrise and sunset; the band below shows the
// colour of the page in view (the rating's under the daylight page).
class dayForecast : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor bandColor READ bandColor WRITE setBandColor)
public:
    using ValuesPerDate = QMap<QString, QMap<QString, QStringList>>;

    static constexpr double kRatingX = 40;
    static constexpr double kUvX = -117;
    static constexpr double kDaylightX = -274;
    static constexpr int kSlideMs = 400;
    static constexpr int kTintMs = 600;

    dayForecast(int pos, courseForecast *screen, int skip, int panelWidth, const UvEntry &uvIndex,
                const ValuesPerDate &valuesPerDate);

    // A tap moves the strip on to the next page (rating, UV, daylight, and
    // round again); the demonstration (no event) moves it between the rating
    // and UV pages only.
    void toggleWeatherDetails(QMouseEvent *event = nullptr);
    // "07:16", or a dash when the time is missing.
    static QString sunTimeText(const QDateTime &time);
    // What a tap on the art does (the details found are kept).
    void pressDetails();

    bool isBuilt() const { return m_built.done(); }
    const DaySummary &summary() const { return m_summary; }
    courseForecast *screen() const { return m_screen; }
    UpperSessionArt *upperSession() const { return m_art; }
    double artScale() const { return m_artScale; }
    int bandHeight() const { return m_bandHeight; }
    QColor bandColor() const { return m_bandColor; }
    void setBandColor(const QColor &color);
    QVariantAnimation *slide() const { return m_slide; }
    QVariantAnimation *tint() const { return m_tint; }
    // "Best tee time 10:00" on the band; null for a day without one.
    QLabel *teeTimeText() const { return m_teeTime; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void go();
    void startDemonstration();
    void showDaylight();

    int m_pos;
    QPointer<courseForecast> m_screen;
    int m_panelWidth;
    int m_panelHeight;
    double m_artScale;
    UvEntry m_uv;
    ValuesPerDate m_valuesPerDate;
    DaySummary m_summary;
    LayOutOnce m_built;
    UpperSessionArt *m_art = nullptr;
    QLabel *m_teeTime = nullptr;
    int m_bandHeight = 0;
    QColor m_bandColor;
    QVariantAnimation *m_slide = nullptr;
    QVariantAnimation *m_tint = nullptr;
};

} // namespace teesky
