#pragma once

#include "nightshade.h"
#include "striplayout.h"

#include <QImage>
#include <QWidget>

namespace teesky {

// The strip drawing "raingaugeContainer": bars, outlines and day lines
// painted per block; texts and icon holders are its children.
class StripDrawing : public QWidget
{
    Q_OBJECT
public:
    StripDrawing(const QList<StripBlock> &blocks, double blockWidth, int gaugeHeight, QWidget *parent);

    const QList<StripBlock> &blocks() const { return m_blocks; }
    double blockWidth() const { return m_blockWidth; }
    int gaugeHeight() const { return m_gaugeHeight; }
    // The night hours, shaded behind the blocks.
    void setNight(const QList<NightSpan> &spans);
    const QList<NightSpan> &night() const { return m_night; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QList<StripBlock> m_blocks;
    double m_blockWidth;
    int m_gaugeHeight;
    QList<NightSpan> m_night;
};

// A weather icon inside its block's holder, drawn with smoothing.
class StripIcon : public QWidget
{
    Q_OBJECT
public:
    StripIcon(const QImage &image, QWidget *holder);
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_image;
};

} // namespace teesky
