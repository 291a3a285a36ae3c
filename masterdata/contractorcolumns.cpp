#include "contractorcolumns.h"

#include <QHeaderView>
#include <QTableView>

namespace {
const QString kDishonest = QStringLiteral("NIEUCZCIWY");
}

QList<GridColumn> contractorListColumns() {
    return {
        {kDishonest, QStringLiteral("!"), Qt::AlignHCenter},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa firmy")},
        {QStringLiteral("O_RDKON"), QStringLiteral("Rodzaj")},
        {QStringLiteral("KODPOCZT"), QStringLiteral("Kod poczt.")},
        {QStringLiteral("MIASTO"), QStringLiteral("Miasto")},
        {QStringLiteral("NIP"), QStringLiteral("NIP")},
        {QStringLiteral("NIPUE"), QStringLiteral("NIPUE")},
        {QStringLiteral("TELEFON"), QStringLiteral("Telefon")},
        {QStringLiteral("WWW"), QStringLiteral("WWW")},
    };
}

void DishonestMarkDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(true);
}

void showContractorColumns(QTableView& grid, DataSetTableModel& model, bool redMark) {
    model.setColumns(contractorListColumns());
    // Stored widths are kept per column position, so the columns stay where they are.
    grid.horizontalHeader()->setSectionsMovable(false);
    if (!redMark) return;
    model.setForegroundRule(
        [](int, const QString& field) { return field == kDishonest ? QColor(Qt::red) : QColor(); });
    grid.setItemDelegateForColumn(0, new DishonestMarkDelegate(&grid));
}
