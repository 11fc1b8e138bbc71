#pragma once

#include <QLabel>
#include <QWidget>

namespace teesky {

class WebImage;

// The sliding details strip "weatherdetails". Its x is kept in art units as
// the strip's own origin; its drawing reaches 40 units to the left of that
// origin, so that at x = 40 the rating page, at x = -117 the UV page and at
// x = -274 the daylight page fills the clip window.
class DetailsStrip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double artX READ artX WRITE setArtX)
public:
    static constexpr double kLeftReach = 38;
    static constexpr double kWidth = 465.5;
    static constexpr double kHeight = 58;

    DetailsStrip(double scale, double windowX, QWidget *window);

    double artX() const { return m_artX; }
    void setArtX(double x);

private:
    double m_scale;
    double m_windowX;
    double m_artX = 40;
};

// The arrow inside "windvane_mc", turned by its rotation in degrees.
class WindArrow : public QWidget
{
    Q_OBJECT
public:
    explicit WindArrow(QWidget *parent);
    void setRotation(double degrees);
    double rotation() const { return m_rotation; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_rotation = 0;
};

// The day panel's artwork "upperSession", drawn kWidth x kHeight units and
// built at a scale. The panel reaches its children by name.
class UpperSessionArt : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kWidth = 155.5;
    static constexpr double kHeight = 230;
    static constexpr double kClipWidth = 151.5;
    static constexpr double kStripY = 150;

    explicit UpperSessionArt(double scale, QWidget *parent = nullptr);

    double scale() const { return m_scale; }
    QLabel *label(const char *name) const;
    // The day's strongest gust beside the wind, on either side of the vane:
    // "12 m/s" and "6 Bft", each over a "gust" caption.
    void showGust(const QString &speed, const QString &force);
    // Gives a field's text its designed face, or a smaller one where the
    // text is wider than the field (another language), never below
    // kSmallestCaption units.
    void fitText(QLabel *field) const;
    static constexpr double kSmallestCaption = 7;
    DetailsStrip *weatherdetails() const { return m_strip; }
    QWidget *clipWindow() const { return m_window; }
    WebImage *weather_image() const { return m_image; }
    WindArrow *arrow() const { return m_arrow; }

signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *field(QWidget *parent, const char *name, double x, double y, double w, double h, double size,
                  const QString &face, Qt::Alignment align = Qt::AlignCenter);

    double m_scale;
    QWidget *m_window;
    DetailsStrip *m_strip;
    WebImage *m_image;
    WindArrow *m_arrow;
};

} // namespace teesky
