/*
 * Fetches each symbol's picture once and hands it to everyone waiting for it. A block first tries
 * the icon kept on disk, else it joins the symbol's entry, and the first asker puts a loader in
 * the queue. The answer marks the waiting blocks counted, fills the panels, then emits place for
 * each block before one count. The block count must be set first, as blocks without a flag are
 * treated as already counted.
 */
#include "forecasticons.h"

#include "forecastlog.h"
#include "service/loaderkit.h"
#include "webimage.h"

#include <QTimer>

namespace teesky {

namespace {
constexpr int kIconConnections = 10; // the loader kit's connection limit, as for every queue
}

ForecastIcons::ForecastIcons(QNetworkAccessManager *network, std::function<IconStore()> store,
                             std::function<bool()> shown, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_shown(std::move(shown)),
      m_queue(new LoaderQueue(network, kIconConnections, this))
{
}

void ForecastIcons::setBlockCount(int blocks)
{
    m_counted = QList<bool>(blocks, false);
}

bool ForecastIcons::markCounted(int block)
{
    // The default of true makes a block outside the list, such as -1, look counted, so the write
    // below cannot go out of range.
    if (m_counted.value(block, true))
        return false;
    m_counted[block] = true;
    return true;
}

int ForecastIcons::requestCount() const
{
    return int(m_queue->size());
}

void ForecastIcons::start()
{
    m_queue->start();
}

ForecastIcons::SymbolIcon &ForecastIcons::ask(const QString &symbol, const QUrl &address, int block)
{
    // The returned reference points into the hash and serves only until the next insertion, so
    // callers use it at once.
    auto it = m_symbols.find(symbol);
    if (it != m_symbols.end())
        return *it;
    // The first to show a symbol asks for it; later ones wait for that answer.
    Loader *loader = m_queue->append(QStringLiteral("entry") + QString::number(block), address, AnswerLimit::kImage);
    connect(loader, &Loader::finished, this, [this, loader, symbol, block] { arrived(loader, symbol, block); });
    return *m_symbols.insert(symbol, SymbolIcon());
}

void ForecastIcons::askForBlock(int block, const QString &symbol, const QUrl &address)
{
    ask(symbol, address, block).blocks.append(block);
}

void ForecastIcons::loadSymbol(WebImage *image, const QString &symbol, const QUrl &address)
{
    const QImage kept = m_storedIcons.value(IconStore::fileNameFor(address.toString()));
    if (!kept.isNull()) {
        image->setImage(kept);
        return;
    }
    // No block stands behind a panel's request; -1 keeps it out of the counting when the answer
    // comes.
    SymbolIcon &icon = ask(symbol, address, -1);
    if (icon.arrived)
        image->setImage(icon.image);
    else
        icon.images.append(image);
    m_queue->start();
}

void ForecastIcons::arrived(Loader *loader, const QString &symbol, int block)
{
    // The queue keeps its own loaders until the screen goes.
    if (loader->parent() != m_queue)
        loader->deleteLater();
    if (!m_shown()) {
        qCDebug(lcForecast).noquote() << "Not loading because forecast panel is gone!";
        return;
    }
    SymbolIcon &icon = m_symbols[symbol];
    // Taking the list out of the entry keeps a later answer for the same symbol from serving these
    // blocks again.
    QList<int> blocks = std::exchange(icon.blocks, {});
    if (block >= 0 && !blocks.contains(block))
        blocks.prepend(block);
    // Drops blocks that were counted by another path while the request ran, and indexes outside
    // the list.
    blocks.removeIf([this](int k) { return m_counted.value(k, true); });
    for (int k : std::as_const(blocks))
        m_counted[k] = true;

    QImage image;
    const bool loaded = loader->succeeded() && image.loadFromData(loader->data());
    // Later panels read arrived and the image from the entry, so both are set even after a
    // failure, when the image is null.
    if (!icon.arrived) {
        icon.arrived = true;
        icon.image = image;
        for (const QPointer<WebImage> &panelImage : std::exchange(icon.images, {})) {
            if (panelImage && loaded)
                panelImage->setImage(image);
        }
    }
    if (!loaded) {
        // Counted all the same: one failed icon must not keep the forecast hidden.
        qCDebug(lcForecast) << "Icon failed:" << loader->url().toString() << loader->error().message;
        emit count(int(blocks.size()));
        return;
    }
    for (int k : std::as_const(blocks))
        emit place(k, image);
    m_store().store(image, IconStore::fileNameFor(loader->url().toString()));
    emit count(int(blocks.size()));
}

bool ForecastIcons::placeStored(int block, const QUrl &address)
{
    // An icon kept from an earlier run is read from its file, once per symbol.
    const QString name = IconStore::fileNameFor(address.toString());
    QImage image = m_storedIcons.value(name);
    if (image.isNull()) {
        image = m_store().load(name);
        if (image.isNull())
            return false;
        m_storedIcons.insert(name, image);
    }
    // Deferred so that the caller has its true before place and count are emitted. The screen may
    // go or the block be counted in between, so both are checked again then.
    QTimer::singleShot(0, this, [this, block, image] {
        if (!m_shown()) {
            qCDebug(lcForecast).noquote() << "Not loading because forecast panel is gone!";
            return;
        }
        if (!markCounted(block))
            return;
        emit place(block, image);
        emit count(1);
    });
    return true;
}

} // namespace teesky
