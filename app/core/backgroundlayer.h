#pragma once

#include "colorscheme.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace teesky {

// The lowest layer of the app: the current background image, sharp or
// blurred with a dark overlay, cached as one bitmap.
class BackgroundLayer : public QWidget
{
    Q_OBJECT
public:
    BackgroundLayer(QSize fullScreen, QSize stage, double scale, QWidget *parent = nullptr);

    // Shows background index, blurred (with the overlay) or sharp.
    void setBackground(bool blurred, int index, double overlayAlpha);
    // The height that vertical percentages refer to outside iOS.
    int layerHeight() const { return m_layerHeight; }
    int currentIndex() const { return m_index; }
    bool isBlurred() const { return m_blurred; }
    QSize imageSize() const { return m_imageSize; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const QImage &image(int index, bool blurred);

    QSize m_fullScreen;
    QSize m_stage;
    QSize m_imageSize;
    QHash<int, QImage> m_images; // index * 2 + blurred, made when first shown
    QPixmap m_cache;
    int m_index = -1;
    bool m_blurred = false;
    int m_layerHeight = 0;
};

} // namespace teesky
