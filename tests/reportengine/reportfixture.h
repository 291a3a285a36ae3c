#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "datasource.h"
#include "preparedreport.h"
#include "qtprinters.h"
#include "report.h"

// Rows of a data source held in memory: the engine walks them through the same three
// callbacks the program gives it.
struct MemorySource {
    QList<QHash<QString, QString>> rows;
    int current = 0;
    int firstCalls = 0;

    DataSourceCallbacks callbacks() {
        return {[this] {
                    current = 0;
                    ++firstCalls;
                },
                [this] { ++current; }, [this] { return current >= rows.size(); }};
    }
    QString value(const QString& column) const { return rows.value(current).value(column); }
};

// The program's side of a small report: a master source of orders with a detail source
// of positions per order, a page counter moved by the page-start signal, and a running
// sum that grows each time KWOTA is asked for, as the program's sums do.
struct SmallReportData {
    MemorySource orders;
    QList<QList<QHash<QString, QString>>> positionsOf;  // per order
    MemorySource positions;
    int page = 0;
    double sum = 0;
    QStringList asked;

    void connect(Report& report) {
        report.setDataSource(QStringLiteral("zamowienia"), orders.callbacks());
        DataSourceCallbacks detail = positions.callbacks();
        const auto first = detail.first;
        detail.first = [this, first] {
            positions.rows = positionsOf.value(orders.current);
            first();
        };
        report.setDataSource(QStringLiteral("pozycje"), detail);
        report.setPageStarted([this] { ++page; });
        report.setVariables([this](const QString& name) { return variable(name); });
    }

    QString variable(const QString& name) {
        asked << name;
        if (name == QLatin1String("STRONA")) return QString::number(page);
        if (name == QLatin1String("SUMA")) return QString::number(sum, 'f', 2);
        if (name == QLatin1String("KWOTA")) {
            sum += orders.value(name).toDouble();
            return orders.value(name);
        }
        if (name.startsWith(QLatin1String("P_"))) return positions.value(name.mid(2));
        return orders.value(name);
    }

    static QHash<QString, QString> order(const QString& name, const QString& amount,
                                         const QString& remarks = {}) {
        return {{QStringLiteral("NAZWA"), name},
                {QStringLiteral("KWOTA"), amount},
                {QStringLiteral("UWAGI"), remarks}};
    }
};

// The text items of a page, in the order they were laid out.
inline QStringList textsOf(const PreparedPage& page) {
    QStringList texts;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Kind::Text) texts << item.text;
    return texts;
}

// The first text item holding exactly the text, anywhere in the report.
inline const PageItem* itemWithText(const PreparedReport& report, const QString& text,
                                    int* pageOut = nullptr) {
    for (int p = 0; p < report.pages.size(); ++p)
        for (const PageItem& item : report.pages[p].items)
            if (item.kind == PageItem::Kind::Text && item.text == text) {
                if (pageOut) *pageOut = p;
                return &item;
            }
    return nullptr;
}
