/*
 * Declares the logging category that the search sources share.
 */
#pragma once

#include <QLoggingCategory>

namespace teesky {
Q_DECLARE_LOGGING_CATEGORY(lcSearch)
}
