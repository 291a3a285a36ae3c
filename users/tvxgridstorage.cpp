/*
 * Keeps a list of named table views and moves their column widths to and from the read and write
 * callbacks given at construction. addDataGrid records each view's current widths as its defaults.
 * load applies stored comma-joined widths, and save collects the widths of every view into one
 * call of the write callback. restoreDefaults puts the recorded widths back. Views are held
 * through QPointer, so a view that has been destroyed is skipped by load, save and
 * restoreDefaults.
 */
#include "tvxgridstorage.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableView>

namespace {

int columnCount(const QTableView& grid) {
    return grid.horizontalHeader()->count();
}

}  // namespace

TVXGridStorage::TVXGridStorage(Read read, Write write)
    : m_read(std::move(read)), m_write(std::move(write)) {}

void TVXGridStorage::addDataGrid(QTableView* grid, const QString& name) {
    // Columns past kDefaultCount get no default. A view with 50 columns records only its first 41
    // widths, and its remaining entries stay 0.
    TDBGridData data{name, grid, {}};
    const int columns = qMin(columnCount(*grid), kDefaultCount);
    for (int column = 0; column < columns; ++column)
        data.defaults[column] = grid->columnWidth(column);
    // Matching by name keeps one entry per key, so re-adding a list updates its view and defaults
    // in place.
    for (TDBGridData& known : m_grids)
        if (known.name == name) {
            known = data;
            return;
        }
    m_grids.push_back(data);
}

void TVXGridStorage::load() {
    for (const TDBGridData& data : m_grids) {
        if (!data.grid) continue;
        const QString value = m_read(data.name);
        // A missing key reads as empty, and the view keeps its current widths.
        if (value.isEmpty()) continue;
        const QStringList items = value.split(QLatin1Char(','));
        // A list of another length was written by a version with other columns.
        if (items.size() != columnCount(*data.grid)) continue;
        for (int column = 0; column < items.size(); ++column) {
            bool isNumber = false;
            const int width = items[column].trimmed().toInt(&isNumber);
            // Each item is judged on its own. Against three columns, "120,x,-5" sets only the
            // first column and leaves the other two as they are.
            if (isNumber && width >= 0 && width <= kWidestColumn)
                data.grid->setColumnWidth(column, width);
        }
    }
}

bool TVXGridStorage::save() {
    QList<std::pair<QString, QString>> values;
    for (const TDBGridData& data : m_grids) {
        // A destroyed view, or one without columns, is left out of the values passed to the write
        // callback.
        if (!data.grid || columnCount(*data.grid) == 0) continue;
        QStringList widths;
        for (int column = 0; column < columnCount(*data.grid); ++column)
            widths << QString::number(data.grid->columnWidth(column));
        values.append({data.name, widths.join(QLatin1Char(','))});
    }
    return m_write(values);
}

void TVXGridStorage::restoreDefaults() {
    for (const TDBGridData& data : m_grids) {
        if (!data.grid) continue;
        const int columns = qMin(columnCount(*data.grid), kDefaultCount);
        for (int column = 0; column < columns; ++column)
            if (data.defaults[column] != 0)
                data.grid->setColumnWidth(column, data.defaults[column]);
    }
}

QStringList TVXGridStorage::names() const {
    QStringList list;
    for (const TDBGridData& data : m_grids) list << data.name;
    return list;
}
