#pragma once

#include <QByteArrayView>

namespace teesky::server {

// A symbol as the app's icons know it: the legacy number (night form
// included) and the legacy id.
struct LegacySymbol
{
    int number = 0;
    const char *id = nullptr;
};

// The legacy symbol of a Locationforecast 2.0 `symbol_code` such as
// "partlycloudy_night"; number 0 for a code we do not know. Night and
// polar-twilight forms of a symbol with a sun take its number + 100.
LegacySymbol legacySymbol(QByteArrayView symbolCode);

} // namespace teesky::server
