#include "keyedlist.h"

#include <QRegularExpression>
#include <algorithm>

#include "keyedrows.h"
#include "schema.h"

namespace {

int lineStarting(const QStringList& lines, const QString& word) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed().startsWith(word, Qt::CaseInsensitive)) return i;
    return -1;
}

// Dialect 1 takes both quotes for strings: what is inside them names nothing.
QString withoutStrings(const QString& text) {
    static const QRegularExpression strings(QStringLiteral(R"('[^']*'|"[^"]*")"));
    return QString(text).replace(strings, QStringLiteral("''"));
}

// The items of a select list, split at the commas outside parentheses.
QStringList selectItems(const QString& list) {
    QStringList items;
    QString item;
    int depth = 0;
    QChar quote;
    for (const QChar c : list) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            items << item.trimmed();
            item.clear();
            continue;
        }
        item += c;
    }
    if (!item.trimmed().isEmpty()) items << item.trimmed();
    return items;
}

// The expression behind a column name of the select list; empty when none has it.
QString expressionOf(const QStringList& items, const QString& name) {
    static const QRegularExpression aliased(QStringLiteral(R"(^(.*\S)\s+AS\s+(\w+)$)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    for (const QString& item : items) {
        const QRegularExpressionMatch match = aliased.match(item);
        const QString itemName = match.hasMatch() ? match.captured(2) : item.section(u'.', -1);
        if (itemName.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return match.hasMatch() ? match.captured(1) : item;
    }
    return {};
}

struct Join {
    QString text;
    QString table;
    QString alias;
    QString condition;
};

struct Names {
    QStringList qualifiers;  // "Z" of "Z.NAZWA", upper case
    QStringList columns;     // names without a qualifier, upper case
};

Names namesIn(const QString& text) {
    static const QRegularExpression name(QStringLiteral(R"(\b([A-Za-z_]\w*)(?:\.([A-Za-z_]\w*))?)"));
    Names names;
    for (const QRegularExpressionMatch& match : name.globalMatch(withoutStrings(text))) {
        if (match.hasCaptured(2))
            names.qualifiers << match.captured(1).toUpper();
        else
            names.columns << match.captured(1).toUpper();
    }
    return names;
}

bool tableHasAnyOf(const QString& table, const QStringList& columns) {
    for (const schema::Table& known : schema::tables()) {
        if (known.name.compare(table, Qt::CaseInsensitive) != 0) continue;
        for (const schema::Column& column : known.columns)
            if (columns.contains(column.name.toUpper())) return true;
        return false;
    }
    return true;  // a table the schema does not know may hold anything
}

}  // namespace

std::optional<KeyedStatements> keyedStatements(const ListDefinition& definition,
                                               const QStringList& lines,
                                               const QString& sortColumn, bool ascending) {
    if (!definition.readByKey || definition.keyField.isEmpty()) return std::nullopt;
    const int from = lineStarting(lines, QStringLiteral("FROM"));
    const int where = lineStarting(lines, QStringLiteral("WHERE"));
    const int orderBy = lineStarting(lines, QStringLiteral("ORDER BY"));
    if (from < 1 || where <= from || orderBy <= where) return std::nullopt;
    if (withoutStrings(lines.join(u'\n')).contains(u':')) return std::nullopt;

    QString list = lines.mid(0, from).join(u' ').trimmed();
    if (!list.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return std::nullopt;
    const QStringList items = selectItems(list.mid(6));
    const QString sortExpression = expressionOf(items, sortColumn);
    const QString keyName = definition.keyField.section(u'.', -1);
    if (sortExpression.isEmpty() || expressionOf(items, keyName).isEmpty()) return std::nullopt;

    static const QRegularExpression leftJoin(QStringLiteral(R"(\bLEFT\s+OUTER\s+JOIN\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression joined(QStringLiteral(R"(^\s*(\w+)(?:\s+AS)?\s+(\w+)\s+ON\s+(.+)$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression otherJoin(QStringLiteral(R"(\bJOIN\b|,)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = lines.mid(from, where - from).join(u' ').split(leftJoin);
    const QString base = parts.first().trimmed();
    QList<Join> joins;
    for (const QString& part : parts.mid(1)) {
        const QRegularExpressionMatch match = joined.match(part.trimmed());
        if (!match.hasMatch() || withoutStrings(match.captured(3)).contains(otherJoin))
            return std::nullopt;
        joins.append({QStringLiteral("LEFT OUTER JOIN ") + part.trimmed(), match.captured(1),
                      match.captured(2).toUpper(), match.captured(3)});
    }
    if (withoutStrings(base).contains(otherJoin)) return std::nullopt;
    // Dialect 1 lets a bare name stand for a column of several tables and picks one by
    // rules of its own, which need not be the same in a narrower statement.
    static const QRegularExpression bareName(QStringLiteral(R"(^\s*(\w+)\s*$)"));
    if (bareName.match(sortExpression).hasMatch()) {
        static const QRegularExpression baseTable(QStringLiteral(R"(^FROM\s+(\w+))"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QStringList tables{baseTable.match(base).captured(1)};
        for (const Join& join : joins) tables << join.table;
        const QStringList name{sortExpression.trimmed().toUpper()};
        const auto holding = std::count_if(tables.cbegin(), tables.cend(), [&](const QString& table) {
            return tableHasAnyOf(table, name);
        });
        if (holding > 1) return std::nullopt;
    }

    // A join the sort and the filters do not name only finds one row or none for each
    // row of the list (every join is on a key): leaving it out changes neither the
    // rows nor their sort values. A kept join keeps the joins its condition names.
    const QStringList filters = lines.mid(where, orderBy - where);
    Names needed = namesIn(sortExpression + u' ' + filters.join(u' '));
    QList<bool> kept(joins.size(), false);
    for (bool more = true; more;) {
        more = false;
        for (int i = 0; i < joins.size(); ++i) {
            if (kept[i]) continue;
            if (!needed.qualifiers.contains(joins[i].alias) &&
                !tableHasAnyOf(joins[i].table, needed.columns))
                continue;
            kept[i] = more = true;
            needed.qualifiers << namesIn(joins[i].condition).qualifiers;
        }
    }

    const QString direction = ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    KeyedStatements statements;
    // The key under a name of its own, so that a sort by the key's column is no
    // ambiguous name; the sort by the expression itself lets the server walk an index.
    statements.order << QStringLiteral("SELECT %1 AS LIST_KEY, %2")
                            .arg(definition.keyField, sortExpression)
                     << base;
    for (int i = 0; i < joins.size(); ++i)
        if (kept[i]) statements.order << joins[i].text;
    statements.order << filters;
    statements.order << QStringLiteral("ORDER BY %1 %2").arg(sortExpression, direction);

    QStringList keys;
    for (int slot = 0; slot < KeyedRows::kChunk; ++slot) keys << QStringLiteral(":K%1").arg(slot);
    statements.rows = lines.mid(0, orderBy);
    // Without the list's ORDER BY: the rows of a chunk find their places by key, and
    // the server would sort them at the full width of every column.
    statements.rows << QStringLiteral("AND %1 IN (%2)").arg(definition.keyField, keys.join(u','));
    statements.keyField = keyName;
    statements.descending = !ascending;
    return statements;
}
