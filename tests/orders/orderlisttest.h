/*
 * Sets up order list tests on the main-window fixture. addOrders writes rows straight into
 * ZLECENIA with one run call, and showOrders logs in and opens the list through the main window's
 * orders button. The accessors reach that list's model, grid, filter bar and query parameters,
 * while numbers and currentRow read the result back from the DBFZlecenia dataset behind the list.
 */
#pragma once

#include <QTableView>

#include "datasettablemodel.h"
#include "mainwindowtest.h"
#include "orderfilterbar.h"

// The program's windows after an admin login, with orders of the test's own.
class OrderListTest : public MainWindowTest {
protected:
    // Each field fills one column of the INSERT; the defaults make an unpaid order with status 4,
    // dated 20100301, with no kind.
    struct Order {
        int id;
        QString number;
        int statu = 4;
        QString date = QStringLiteral("20100301");  // "NULL" for none
        int termin = 0;
        QString name = QStringLiteral("Zlecenie");
        QString paid = QStringLiteral("N");
        double toPay = 0;
        int kind = 0;  // 0: none
    };

    void addOrders(const QList<Order>& orders) {
        QStringList statements;
        // The call .arg(o.name, o.paid) fills %6 and %7 at once, and %10 takes id*10 for both
        // NETTO and BRUTTO with VAT 0, so order 7 stores 70 and 70. LP always equals the id and
        // the contractor is always 1.
        for (const Order& o : orders)
            statements << QStringLiteral(
                              "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, "
                              "STATU, DATAZLECENIA, TERMIN, NAZWA, CZYZAPLACONO, DOZAPLATY, "
                              "RDZLE, NETTO, VAT, BRUTTO) VALUES (%1, %1, 1, '%2', %3, %4, %5, "
                              "'%6', '%7', %8, %9, %10, 0, %10)")
                              .arg(o.id)
                              .arg(o.number)
                              .arg(o.statu)
                              .arg(o.date)
                              .arg(o.termin)
                              .arg(o.name, o.paid)
                              .arg(o.toPay)
                              .arg(o.kind == 0 ? QStringLiteral("NULL") : QString::number(o.kind))
                              .arg(o.id * 10);
        run(statements);
    }

    void showOrders() {
        // A failed login returns from showOrders only; the calling test goes on unless it checks
        // for the failure.
        ASSERT_TRUE(startAs());
        main().SBZleceniaClick();
    }

    DataSetTableModel& model() { return *main().model(MainList::Orders); }
    QTableView& grid() { return *main().grid(MainList::Orders); }
    OrderFilterBar& filterBar() { return *windows->orderList->filterBar(); }
    TqueryParam& state() { return windows->dataModule.queryParam(ListId::Zlecenia); }

    // The order numbers of the list's rows, in order.
    QStringList numbers() {
        // Fetching every row first lets recordCount cover the whole list, not just the rows
        // fetched so far.
        TFIBDataSet& orders = windows->dataModule.DBFZlecenia;
        orders.fetchAll();
        QStringList shown;
        for (int row = 0; row < orders.recordCount(); ++row)
            shown << orders.value(row, orders.fieldIndex("NRZLECENIA")).asString();
        return shown;
    }
    int currentRow() { return windows->dataModule.DBFZlecenia.recNo(); }
};
