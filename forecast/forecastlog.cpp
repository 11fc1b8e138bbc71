/*
 * Defines the logging category teesky.forecast, which the forecast code's messages use.
 */
#include "forecastlog.h"

namespace teesky {
Q_LOGGING_CATEGORY(lcForecast, "teesky.forecast")
}
