/*
 * Supplies the contractor grid's column set and the mark that makes a dishonest contractor stand
 * out. showContractorColumns gives the model the nine columns and fixes their positions. Only when
 * redMark is set does it add the model's red colour rule and the bold delegate on column 0, which
 * holds NIEUCZCIWY because that column is first in contractorListColumns.
 */
#include "contractorcolumns.h"

#include <QHeaderView>
#include <QTableView>

namespace {
// The one field name shared by the first column and the colour rule, so both always refer to the
// same column.
const QString kDishonest = QStringLiteral("NIEUCZCIWY");
}

QList<GridColumn> contractorListColumns() {
    return {
        {kDishonest, QStringLiteral("!"), Qt::AlignHCenter, 25},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa firmy"), Qt::AlignLeft, 260},
        {QStringLiteral("O_RDKON"), QStringLiteral("Rodzaj"), Qt::AlignLeft, 130},
        {QStringLiteral("KODPOCZT"), QStringLiteral("Kod poczt."), Qt::AlignLeft, 80},
        {QStringLiteral("MIASTO"), QStringLiteral("Miasto"), Qt::AlignLeft, 140},
        {QStringLiteral("NIP"), QStringLiteral("NIP"), Qt::AlignLeft, 110},
        {QStringLiteral("NIPUE"), QStringLiteral("NIPUE"), Qt::AlignLeft, 110},
        {QStringLiteral("TELEFON"), QStringLiteral("Telefon"), Qt::AlignLeft, 120},
        {QStringLiteral("WWW"), QStringLiteral("WWW"), Qt::AlignLeft, 180},
    };
}

void DishonestMarkDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the font changes here; the colour comes from the model's foreground rule.
    option->font.setBold(true);
}

void showContractorColumns(QTableView& grid, DataSetTableModel& model, bool redMark) {
    model.setColumns(contractorListColumns());
    // Stored widths are kept per column position, so the columns stay where they are.
    grid.horizontalHeader()->setSectionsMovable(false);
    if (!redMark) return;
    model.setForegroundRule(
        [](int, const QString& field) { return field == kDishonest ? QColor(Qt::red) : QColor(); });
    // The delegate is parented to the grid, which owns it; index 0 depends on kDishonest staying
    // first in the column list.
    grid.setItemDelegateForColumn(0, new DishonestMarkDelegate(&grid));
}
