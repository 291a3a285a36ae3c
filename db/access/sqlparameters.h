#pragma once

#include <QString>
#include <QStringList>

// The program writes parameters as ":NAME". The server takes positional "?"
// placeholders, so the text is rewritten before it is sent.
struct ParsedSql {
    QString text;              // the statement with every parameter replaced by "?"
    QStringList placeholders;  // the parameter name of each "?", in order (upper case)
    QStringList names;         // each distinct name once, in order of first use
};

// Colons inside quoted strings ('...' or "...", doubled quotes escaping) and inside
// comments are no parameters. Names are letters, digits, "_" and "$", compared
// without regard to case. Texts that define procedures and triggers (CREATE, ALTER,
// RECREATE) and EXECUTE BLOCK have none: colons there name the body's variables.
ParsedSql parseNamedParameters(const QString& sql);
