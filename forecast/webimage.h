#pragma once

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;

namespace teesky {

class Loader;

// An image loader control: given an address, it loads the picture and shows
// it scaled into its box, keeping proportions. A failed load leaves it empty.
class WebImage : public QWidget
{
    Q_OBJECT
public:
    explicit WebImage(const QString &name, QWidget *parent = nullptr);

    void setSource(const QUrl &address) { m_source = address; }
    QUrl source() const { return m_source; }
    void load(QNetworkAccessManager *network);
    // Shows an image loaded elsewhere (one answer shared by all who show it).
    void setImage(const QImage &image);
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    const QImage &image() const { return m_image; }

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QUrl m_source;
    QImage m_image;
    double m_opacity = 1;
    QPointer<Loader> m_loader;
};

} // namespace teesky
