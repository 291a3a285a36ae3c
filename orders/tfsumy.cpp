/*
 * Fills a two-row, non-modal grid: row 0 holds grey captions and row 1 the values. showSums
 * chooses the work from the list named. For orders and services it runs one SELECT of a count and
 * four sums, extended by the list's filter fragments, inside a transaction. For deadlines,
 * contractors and employees it fetches every row of the list's data set and counts them. Each call
 * replaces the columns, then shows, raises and focuses the window.
 */
#include "tfsumy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "amounts.h"
#include "databaseaction.h"
#include "hints.h"
#include "tmydatabase.h"

namespace {

// kCount heads the first column in every case; kAmounts are the three amount captions shared by
// orders and services.
const QString kCount = QStringLiteral("Ilość rekordów");
const QStringList kAmounts = {QStringLiteral("Wartość netto"), QStringLiteral("Wartość vat"),
                              QStringLiteral("Wartość brutto")};

}  // namespace

TfSumy::TfSumy(TmyDataBase& dataModule, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("TfSumy"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    // Two rows, captions and values; the columns are set per list by setColumns.
    m_grid = new QTableWidget(2, 1, this);
    m_grid->setObjectName(QStringLiteral("SumyGrid"));
    // The headers are hidden because the captions are ordinary items in row 0.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(120);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAccessibleName(QStringLiteral("Sumy"));
    QFont font(QStringLiteral("Arial"), 10);
    m_grid->setFont(font);
    layout->addWidget(m_grid, 1);
    auto* bottom = new QHBoxLayout;
    auto* onTop = new QCheckBox(QStringLiteral("Okno zawsze na wierzchu"), this);
    onTop->setObjectName(QStringLiteral("cbNaWierzchu"));
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    close->setObjectName(QStringLiteral("SBZamknij"));
    setHint(close, QStringLiteral("Zamknij to okno"));
    bottom->addWidget(onTop);
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(640, 150);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // Changing a window flag on a visible widget hides it, so the window is shown again if it was
    // visible before the toggle.
    connect(onTop, &QCheckBox::toggled, this, [this](bool on) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown) show();
    });
}

// clear() empties every item but keeps both rows; row 1 stays empty until a value is written into
// it.
void TfSumy::setColumns(const QStringList& names) {
    m_grid->clear();
    m_grid->setColumnCount(int(names.size()));
    for (int column = 0; column < names.size(); ++column) {
        auto* title = new QTableWidgetItem(names[column]);
        title->setBackground(Qt::lightGray);
        title->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(0, column, title);
    }
}

// The hint title and a single empty column come first. List::None keeps them, and each other case
// replaces them.
void TfSumy::showSums(List list) {
    setWindowTitle(QStringLiteral("Włącz odpowiednią tabelę i ponownie kliknij \"Przelicz sumy\""));
    setColumns({QString()});
    switch (list) {
        case List::Orders: {
            setWindowTitle(QStringLiteral("Sumy dla tabeli Zlecenia"));
            setColumns(QStringList{kCount} + kAmounts + QStringList{QStringLiteral("Do zapłaty")});
            // "WHERE 1 = 1" lets every appended fragment begin with AND, as the AKT condition
            // below does.
            QStringList sql{
                QStringLiteral("SELECT COUNT(*),SUM(NETTO),SUM(VAT),SUM(BRUTTO),"
                               "SUM(DOZAPLATY) FROM zlecenia WHERE 1 = 1")};
            sql += m_dataModule.queryParam(ListId::Zlecenia).fragments;
            sumInDatabase(sql, kOrdersErrorCode);
            break;
        }
        case List::Services: {
            setWindowTitle(QStringLiteral("Sumy dla tabeli: ") + m_servicesCaption);
            setColumns(QStringList{kCount} + kAmounts + QStringList{QStringLiteral("Ilość")});
            QStringList sql{
                QStringLiteral("SELECT COUNT(*),SUM(NETTO),SUM(VAT),SUM(BRUTTO),"
                               "SUM(ILOSC) FROM uslugi WHERE 1 = 1")};
            sql += m_dataModule.queryParam(ListId::Uslugi).fragments;
            // With onlyActive set, the count and sums cover only rows whose AKT is "T".
            if (m_dataModule.onlyActive()) sql.append(QStringLiteral("AND AKT=\"T\""));
            sumInDatabase(sql, kServicesErrorCode);
            break;
        }
        case List::Deadlines:
            setWindowTitle(QStringLiteral("Sumy dla tabeli Terminarz"));
            countRows(ListId::TerminarzGlobalny);
            break;
        case List::Contractors:
            setWindowTitle(QStringLiteral("Sumy dla tabeli Kontrahenci"));
            countRows(ListId::Firms);
            break;
        case List::Employees:
            setWindowTitle(QStringLiteral("Sumy dla tabeli Pracownicy"));
            countRows(ListId::Employees);
            break;
        case List::None:
            break;
    }
    show();
    raise();
    activateWindow();
    m_grid->setFocus();
}

// Counts use a single column; the count goes into row 1 below the kCount caption.
void TfSumy::countRows(ListId shown) {
    setColumns({kCount});
    TFIBDataSet& list = m_dataModule.listDataSet(shown);
    // The list holds only the rows fetched so far; the count is of all of them. Should the
    // rest fail to come, the count is of the rows the list holds, which the list shows.
    runDatabaseAction({.code = 0, .quiet = true}, [&] { list.fetchAll(); });
    auto* value = new QTableWidgetItem(QString::number(list.recordCount()) + QLatin1Char(' '));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->setItem(1, 0, value);
}

// The loop reads exactly five result columns. This matches both SELECTs (COUNT plus four SUMs) and
// the five captions that their callers set. Column 0 is the count as text; columns 1 to 4 are
// amounts formatted with the display separator. The two callers pass different error codes.
void TfSumy::sumInDatabase(const QStringList& sql, qint64 errorCode) {
    const QString separator = m_dataModule.displayFormat().decimalSeparator;
    runInTransaction(m_dataModule.DBFMySqlTransaction, TransactionScope::Leftover::RolledBack,
                     {.code = errorCode}, [&] {
                         TFIBQuery& query = m_dataModule.mySQL;
                         // The shared mySQL query is closed before its SQL is replaced, and closed
                         // again after its values are read.
                         query.close();
                         query.setSql(sql);
                         query.execute();
                         for (int column = 0; column < 5; ++column) {
                             const QString text =
                                 column == 0
                                     ? query.field(0).asString()
                                     : amounts::formatted(query.field(column).asFloat(), separator);
                             auto* value = new QTableWidgetItem(text + QLatin1Char(' '));
                             value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                             m_grid->setItem(1, column, value);
                         }
                         query.close();
                     });
}
