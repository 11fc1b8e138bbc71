#pragma once

#include <QImage>
#include <QString>

namespace teesky {

// Weather symbol images kept as PNG files in the app's storage folder, one
// file per symbol, named after the last segment of the icon's address.
class IconStore
{
public:
    static constexpr qint64 kSmallestKept = 100; // bytes; smaller files are replaced

    explicit IconStore(const QString &directory) : m_directory(directory) {}

    const QString &directory() const { return m_directory; }

    // The part after the last "/" or "\" of the address; empty when that is
    // not a plain "<digits>.png" name, so that no address can reach another path.
    static QString fileNameFor(const QString &address);

    // Writes the image unless a file of kSmallestKept bytes or more is there.
    // Returns the path written, or an empty string.
    QString store(const QImage &image, const QString &fileName) const;
    // The kept icon of that name; a null image when there is none usable
    // (missing, under kSmallestKept bytes, or not a picture).
    QImage load(const QString &fileName) const;

private:
    QString m_directory;
};

} // namespace teesky
