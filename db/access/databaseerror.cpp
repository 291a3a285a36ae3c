/*
 * Builds the exception, keeping the text both as QString and as the std::runtime_error message.
 */
#include "databaseerror.h"

DatabaseError::DatabaseError(const QString& text, int sqlCode, long iscCode, Kind kind)
    : std::runtime_error(text.toStdString()),
      m_text(text),
      m_sqlCode(sqlCode),
      m_iscCode(iscCode),
      m_kind(kind) {}
