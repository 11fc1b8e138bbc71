/*
 * Keeps the chosen background as one ready-made pixmap, so a repaint is a plain copy.
 * setBackground fetches the image, painting or blurring it on first use, composes the pixmap and
 * fits the widget to it. Until its first call there is nothing to show.
 */
#include "backgroundlayer.h"

#include "backgroundart.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace teesky {

namespace {
constexpr int kBlurRadius = 18; // in image pixels of the reference screen
}

BackgroundLayer::BackgroundLayer(QSize fullScreen, QSize stage, double scale, QWidget *parent)
    : QWidget(parent), m_fullScreen(fullScreen), m_stage(stage),
      m_imageSize(int(std::lround(800 * scale)), int(std::lround(1280 * scale)))
{
    setObjectName(QStringLiteral("bgContainer"));
    // Qt clears nothing beneath an opaque widget, so the pixmap must cover it entirely.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The reference points into the hash; use it before the next call, which may insert and move
// entries.
const QImage &BackgroundLayer::image(int index, bool blurred)
{
    const int key = index * 2 + (blurred ? 1 : 0);
    auto it = m_images.find(key);
    if (it == m_images.end()) {
        // Scenes are painted when first shown rather than all at start.
        QImage sharp = m_images.value(index * 2);
        if (sharp.isNull()) {
            sharp = BackgroundArt::paint(index, m_imageSize);
            m_images.insert(index * 2, sharp);
        }
        if (blurred)
            m_images.insert(key, BackgroundArt::blur(sharp, kBlurRadius));
        // The earlier iterator was the end, so the new entry is looked up again.
        it = m_images.find(key);
    }
    return *it;
}

void BackgroundLayer::setBackground(bool blurred, int index, double overlayAlpha)
{
    m_index = qBound(0, index, BackgroundArt::kCount - 1);
    m_blurred = blurred;
    const QImage &img = image(m_index, blurred);
    // The overlay is as wide as the full screen and as high as the stage.
    const QSize overlay = blurred ? QSize(m_fullScreen.width(), m_stage.height()) : QSize();
    // At scale 0.9 the image is 720 x 1152; on a 1280 high stage the layer is 1152 high sharp but
    // 1280 blurred.
    m_layerHeight = std::max(img.height(), overlay.height());
    const int width = std::max(img.width(), overlay.width());

    m_cache = QPixmap(width, m_layerHeight);
    m_cache.fill(Qt::black);
    QPainter p(&m_cache);
    p.drawImage(0, 0, img);
    if (blurred) {
        QColor black(Qt::black);
        black.setAlphaF(overlayAlpha);
        p.fillRect(QRect(QPoint(0, 0), overlay), black);
    }
    p.end();
    resize(width, m_layerHeight);
    // resize alone triggers no repaint when the size stays the same.
    update();
}

void BackgroundLayer::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawPixmap(event->rect(), m_cache, event->rect());
}

} // namespace teesky
