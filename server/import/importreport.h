#pragma once

#include <QMap>
#include <QString>

class QTextStream;

namespace teesky::server {

// What an import read, kept and dropped: one line per dropped or repaired
// record to a stream, and the counts by reason for the summary.
class ImportReport
{
public:
    explicit ImportReport(QTextStream *lines = nullptr) : m_lines(lines) {}

    void countRead() { ++m_read; }
    // The record is not imported.
    void skip(const QString &origin, const QString &reason, const QString &detail = {});
    // The record is imported with a change.
    void fix(const QString &origin, const QString &what);

    qint64 read() const { return m_read; }
    qint64 skipped() const;
    const QMap<QString, qint64> &skippedByReason() const { return m_skipped; }
    const QMap<QString, qint64> &fixedByKind() const { return m_fixed; }
    // "no name 3, driving range 1"
    static QString summarise(const QMap<QString, qint64> &counts);

private:
    QTextStream *m_lines;
    qint64 m_read = 0;
    QMap<QString, qint64> m_skipped;
    QMap<QString, qint64> m_fixed;
};

} // namespace teesky::server
