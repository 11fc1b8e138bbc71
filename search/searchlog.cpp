/*
 * Defines the logging category through which the search code's messages can be filtered.
 */
#include "searchlog.h"

namespace teesky {
Q_LOGGING_CATEGORY(lcSearch, "teesky.search")
}
