#pragma once

#include <QByteArray>
#include <QDateTime>

namespace teesky::server {

// HTTP dates (IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT"); the obsolete
// RFC 850 and asctime forms are read too. Invalid for anything else.
QDateTime parseHttpDate(const QByteArray &text);
QByteArray httpDate(const QDateTime &time);

} // namespace teesky::server
