/*
 * Defines the category by which the device code's log messages can be filtered.
 */
#include "devicelog.h"

Q_LOGGING_CATEGORY(lcDevice, "teesky.device")
