/*
 * Keeps an import's tally: skip() and fix() add to a count under the given reason and write a line
 * to the debug log and, when a stream was passed in, to that stream. summarise() turns a map of
 * such counts into one text.
 */
#include "importreport.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcImport, "teesky.server.import", QtInfoMsg)

namespace teesky::server {

void ImportReport::skip(const QString &origin, const QString &reason, const QString &detail)
{
    ++m_skipped[reason];
    QString line = origin + QStringLiteral(": skipped, ") + reason;
    if (!detail.isEmpty())
        line += QStringLiteral(" (") + detail + u')';
    qCDebug(lcImport).noquote() << line;
    if (m_lines)
        *m_lines << line << Qt::endl;
}

void ImportReport::fix(const QString &origin, const QString &what)
{
    ++m_fixed[what];
    const QString line = origin + QStringLiteral(": imported, ") + what;
    qCDebug(lcImport).noquote() << line;
    if (m_lines)
        *m_lines << line << Qt::endl;
}

qint64 ImportReport::skipped() const
{
    qint64 n = 0;
    for (const qint64 count : m_skipped)
        n += count;
    return n;
}

QString ImportReport::summarise(const QMap<QString, qint64> &counts)
{
    QStringList parts;
    // QMap runs in key order, so the text is sorted by reason, not by count: "no name" 3 and
    // "driving range" 1 give "driving range 1, no name 3".
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << it.key() + u' ' + QString::number(it.value());
    return parts.join(QStringLiteral(", "));
}

} // namespace teesky::server
