/*
 * Builds the start page's six summary labels and fills them from six queries. Each label starts as
 * a pattern: XXX takes the count and YYY, where present, takes the summed amount, formatted with
 * the display's decimal separator. The queries are rebuilt from the clock on each refresh. They
 * run one after another on one query object inside a single transaction. The last line turns red
 * while its count is not zero.
 */
#include "ordersummary.h"

#include <QLabel>
#include <QVBoxLayout>

#include "amounts.h"
#include "auxiliaryread.h"
#include "tmydatabase.h"

namespace {

struct Line {
    const char* name;
    const char* pattern;
};

// Each entry's name becomes its label's object name; the patterns are shown as they stand until
// the first refresh.
const Line kLines[OrderSummaryPanel::kLineCount] = {
    {"infoZlecPrzyg", "Zleceń w przygotowaniu: XXX"},
    {"infoZlecRealiz", "Zleceń w trakcie realizacji: XXX"},
    {"infoZlecZakonM", "Zleceń zakończonych w tym miesiacu: XXX, na kwotę YYY"},
    {"infoZlecZakonR", "Zleceń zakończonych w tym roku: XXX, na kwotę YYY"},
    {"infoNalezBiez", "Ilość należności bieżących: XXX, w kwocie YYY"},
    {"infoNalezPrzet", "W tym należności przeterminowanych: XXX, w kwocie YYY"},
};

QString twoDigits(int n) {
    // Pads to two digits, so month 3 gives "03" and the bounds stay eight-digit yyyymmdd values.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The six statements in the order of the lines; the month and year bounds are
// exclusive and bracket every yyyymmdd of the period.
QList<QStringList> statements(const QDate& today) {
    const QString year = QString::number(today.year());
    const QString month = year + twoDigits(today.month());
    const QString day = month + twoDigits(today.day());
    const QStringList receivables = {
        QStringLiteral("SELECT COUNT(*),SUM(DOZAPLATY) FROM zlecenia WHERE STATU <> 7"),
        QStringLiteral(" AND CZYZAPLACONO<>\"T\""), QStringLiteral(" AND DOZAPLATY>0")};
    return {
        {QStringLiteral("SELECT COUNT(*) FROM zlecenia WHERE STATU = 4")},
        {QStringLiteral("SELECT COUNT(*) FROM zlecenia WHERE STATU = 5")},
        {QStringLiteral("SELECT COUNT(*),SUM(BRUTTO) FROM zlecenia WHERE STATU = 6"),
         QStringLiteral(" AND DATAREALIZACJI > ") + month + QStringLiteral("00"),
         QStringLiteral(" AND DATAREALIZACJI < ") + month + QStringLiteral("32")},
        {QStringLiteral("SELECT COUNT(*),SUM(BRUTTO) FROM zlecenia WHERE STATU = 6"),
         QStringLiteral(" AND DATAREALIZACJI > ") + year + QStringLiteral("0100"),
         QStringLiteral(" AND DATAREALIZACJI < ") + year + QStringLiteral("1232")},
        receivables,
        receivables + QStringList{QStringLiteral(" AND TERMINPLAT<=") + day},
    };
}

}  // namespace

OrderSummaryPanel::OrderSummaryPanel(TmyDataBase& dataModule, QWidget* parent)
    : QWidget(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("summaryLines"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < kLineCount; ++n) {
        m_lines[n] = new QLabel(QString::fromUtf8(kLines[n].pattern), this);
        m_lines[n]->setObjectName(QString::fromLatin1(kLines[n].name));
        layout->addWidget(m_lines[n]);
    }
}

void OrderSummaryPanel::refresh() {
    const QList<QStringList> sql = statements(m_today());
    const QString separator = m_dataModule.displayFormat().decimalSeparator;
    runDatabaseAction({.code = kErrorCode}, [&] {
        inTransaction(
            m_dataModule.DBFMySqlTransaction, TransactionScope::Leftover::RolledBack, [&] {
                TFIBQuery& query = m_dataModule.mySQL;
                for (int n = 0; n < kLineCount; ++n) {
                    query.close();
                    query.setSql(sql[n]);
                    query.execute();
                    const QString count = query.field(0).asString();
                    QString text = QString::fromUtf8(kLines[n].pattern);
                    // Every pattern holds XXX, so indexOf never gives -1 here. YYY is only in four
                    // of them, hence the check below.
                    text.replace(text.indexOf(QLatin1String("XXX")), 3, count);
                    const int amountAt = text.indexOf(QLatin1String("YYY"));
                    if (amountAt >= 0)
                        text.replace(amountAt, 3,
                                     amounts::formatted(query.field(1).asFloat(), separator));
                    query.close();
                    // Only the overdue line is coloured, and lineIsRed tests for this style sheet.
                    if (n == kLineCount - 1)
                        m_lines[n]->setStyleSheet(count != QLatin1String("0")
                                                      ? QStringLiteral("color: red")
                                                      : QStringLiteral("color: black"));
                    m_lines[n]->setText(text);
                }
            });
    });
}

QString OrderSummaryPanel::lineText(int line) const {
    return m_lines[line]->text();
}

bool OrderSummaryPanel::lineIsRed(int line) const {
    // Reads the colour back from the style sheet set in refresh.
    return m_lines[line]->styleSheet().contains(QLatin1String("red"));
}
