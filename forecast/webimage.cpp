/*
 * Shows one picture, either loaded from its address or handed in, centred in the widget. load()
 * and setImage() both abort a load still running, then replace the picture only when they have a
 * usable one. loaded() is emitted after each replacement.
 */
#include "webimage.h"

#include "forecastlog.h"
#include "service/loaderkit.h"

#include <QPainter>

namespace teesky {

WebImage::WebImage(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WebImage::load(QNetworkAccessManager *network)
{
    if (m_loader)
        m_loader->abort();
    if (!m_source.isValid())
        return;
    auto *loader = new Loader(network, objectName(), m_source, AnswerLimit::kImage, this);
    m_loader = loader;
    connect(loader, &Loader::finished, this, [this, loader] {
        loader->deleteLater();
        // An answer from a load that has since been replaced is dropped, but its loader is still
        // deleted.
        if (loader != m_loader)
            return;
        QImage image;
        if (!loader->succeeded() || !image.loadFromData(loader->data())) {
            qCDebug(lcForecast) << "No image from" << m_source.toString() << loader->error().message;
            return;
        }
        m_image = image;
        update();
        emit loaded();
    });
    // Started only after connecting, so that an early finish is not missed.
    loader->start();
}

void WebImage::setImage(const QImage &image)
{
    if (m_loader)
        m_loader->abort();
    if (image.isNull())
        return;
    m_image = image;
    update();
    emit loaded();
}

void WebImage::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void WebImage::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(m_opacity);
    // A picture of 200 by 100 in a box of 100 by 100 becomes 100 by 50 and starts at y 25.
    const QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_image);
}

} // namespace teesky
