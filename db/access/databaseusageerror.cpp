/*
 * Keeps the text twice: as QString and as the logic_error message.
 */
#include "databaseusageerror.h"

DatabaseUsageError::DatabaseUsageError(const QString& text)
    : std::logic_error(text.toStdString()), m_text(text) {}
