#pragma once

#include <QString>
#include <QUrl>

#include <initializer_list>
#include <utility>

namespace teesky {

// Builds every address the app requests from the forecast service. Query
// values are percent-encoded so that no outside text can add a key or change
// the path; keys stand in the order the service expects.
class ServiceEndpoints
{
public:
    explicit ServiceEndpoints(const QString &baseAddress = defaultBaseAddress());

    // The makers' service over https, unless the build sets another.
    static QString defaultBaseAddress();
    // 127.0.0.0/8, ::1 and localhost: where plain HTTP is expected (the
    // bundled service); elsewhere it is accepted with a line in the log.
    static bool isLoopback(const QString &host);

    QString baseAddress() const { return QString::fromUtf8(m_base); }
    bool isValid() const { return !m_base.isEmpty(); }

    QUrl courseList() const;
    QUrl nearbyCourses(const QString &lat, const QString &lon) const;
    QUrl course(const QString &id) const;
    QUrl forecast(const QString &lat, const QString &lon) const;
    QUrl uvIndex(const QString &lon, const QString &lat) const;
    QUrl suggestCourse(const QString &courseName, const QString &country,
                       const QString &yourName, const QString &email) const;
    // An invalid QUrl unless the symbol is a plain decimal number: the number
    // comes from the forecast document and also names a stored file.
    QUrl symbolIcon(const QString &symbol) const;

    static bool isSymbolNumber(QStringView symbol);
    // A number as plain decimal digits, never in exponent form (0.00005, not
    // 5e-05): the service reads coordinates as decimal degrees. Shortest text
    // that reads back as the same number; empty for NaN and infinities.
    static QString decimalText(double value);

private:
    using QueryItems = std::initializer_list<std::pair<const char *, QString>>;
    QUrl build(const char *path, QueryItems query = {}) const;

    QByteArray m_base; // encoded, without a trailing slash
};

} // namespace teesky
