#pragma once

#include "iconstore.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace teesky {

class Loader;
class LoaderQueue;
class WebImage;

// The forecast screen's symbol icons: one request per symbol, shared by the
// strip's blocks and the day panels that show it, and kept on disk for the
// next run. Each block is counted once, whether its icon came, failed or
// was never asked for; the screen places and counts through the signals.
class ForecastIcons : public QObject
{
    Q_OBJECT
public:
    // store: where kept icons are, asked for each time; shown: whether the
    // screen is still in the tree (answers after that are dropped).
    ForecastIcons(QNetworkAccessManager *network, std::function<IconStore()> store, std::function<bool()> shown,
                  QObject *parent);

    void setBlockCount(int blocks);
    // Marks a block counted; false when it already was (or does not exist).
    bool markCounted(int block);
    // A kept icon for the block is placed on the next turn: true; else false.
    bool placeStored(int block, const QUrl &address);
    // Asks for the symbol unless somebody did; the block waits for it.
    void askForBlock(int block, const QString &symbol, const QUrl &address);
    // Shows the symbol's icon in a panel's image control.
    void loadSymbol(WebImage *image, const QString &symbol, const QUrl &address);
    // An icon request has ended; block is the one it was asked for, or -1.
    void arrived(Loader *loader, const QString &symbol, int block);
    void start();
    int requestCount() const;

signals:
    void place(int block, const QImage &image);
    void count(int blocks);

private:
    struct SymbolIcon
    {
        QList<int> blocks;
        QList<QPointer<WebImage>> images;
        bool arrived = false;
        QImage image; // null after a failed load
    };
    SymbolIcon &ask(const QString &symbol, const QUrl &address, int block);

    std::function<IconStore()> m_store;
    std::function<bool()> m_shown;
    LoaderQueue *m_queue = nullptr;
    QHash<QString, SymbolIcon> m_symbols;  // by symbol
    QHash<QString, QImage> m_storedIcons;  // by file name
    QList<bool> m_counted;                  // by block
};

} // namespace teesky
