/*
 * Defines the logging category that Qt's filter rules match as "teesky.service".
 */
#include "servicelog.h"

namespace teesky {
Q_LOGGING_CATEGORY(lcService, "teesky.service")
}
