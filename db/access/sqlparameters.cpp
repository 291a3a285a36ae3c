/*
 * Rewrites ":NAME" parameters into "?" in one left-to-right scan. Quoted strings and comments are
 * copied through untouched. The upper-cased name of each placeholder is recorded in order. Texts
 * that create or alter objects, or run EXECUTE BLOCK, are returned unchanged with no placeholders.
 */
#include "sqlparameters.h"

#include <QRegularExpression>

namespace {

// Leading blanks and comments, then the statement's first words.
bool definesProceduralCode(const QString& sql) {
    // Static, so the pattern is compiled once. It skips any mix of whitespace, line comments and
    // block comments at the start before testing the first keyword. The \b keeps a word such as
    // CREATED from matching.
    static const QRegularExpression start(
        QStringLiteral(
            R"(^(?:\s|--[^\n]*(?:\n|$)|/\*.*?\*/)*(?:CREATE|ALTER|RECREATE|EXECUTE\s+BLOCK)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return start.match(sql).hasMatch();
}

bool isNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

}  // namespace

ParsedSql parseNamedParameters(const QString& sql) {
    ParsedSql parsed;
    if (definesProceduralCode(sql)) {
        parsed.text = sql;
        return parsed;
    }
    parsed.text.reserve(sql.size());
    const qsizetype length = sql.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = sql.at(i);
        // A doubled quote inside a string closes and reopens it at once, so a plain
        // scan to the next quote of the same kind also handles the escape.
        if (c == u'\'' || c == u'"') {
            qsizetype end = sql.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the text, so nothing after it is read as a
            // parameter.
            end = end < 0 ? length : end + 1;
            parsed.text += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u'-' && i + 1 < length && sql.at(i + 1) == u'-') {
            // A line comment stops before its newline, so the newline is copied by the plain
            // branch on the next pass.
            qsizetype end = sql.indexOf(u'\n', i);
            end = end < 0 ? length : end;
            parsed.text += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u'/' && i + 1 < length && sql.at(i + 1) == u'*') {
            qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? length : end + 2;
            parsed.text += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u':' && i + 1 < length && isNameCharacter(sql.at(i + 1))) {
            qsizetype end = i + 1;
            while (end < length && isNameCharacter(sql.at(end))) ++end;
            // A name used twice, as in ":A = :a", adds two placeholders but only one entry to
            // names, since both are upper-cased to A.
            const QString name = sql.mid(i + 1, end - i - 1).toUpper();
            parsed.placeholders.append(name);
            if (!parsed.names.contains(name)) parsed.names.append(name);
            parsed.text += u'?';
            i = end;
        } else {
            parsed.text += c;
            ++i;
        }
    }
    return parsed;
}
