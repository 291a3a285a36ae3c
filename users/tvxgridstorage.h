#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QTableView;

// The column widths of the program's lists, remembered per list in the section DBGRID of
// the options file: one key per list, the widths in column order joined by ",". The
// widths a list has when it is added are its defaults, which the menu puts back.
class TVXGridStorage {
public:
    static constexpr int kDefaultCount = 41;
    // Wider than any screen: a width past it is a damaged entry, not a wish.
    static constexpr int kWidestColumn = 5000;
    static inline const QString kSection = QStringLiteral("DBGRID");

    // The options file's section DBGRID: one key's value (empty when missing), and all
    // keys written at once.
    using Read = std::function<QString(const QString& key)>;
    using Write = std::function<bool(const QList<std::pair<QString, QString>>& values)>;

    TVXGridStorage(Read read, Write write);

    // The list under its key name; its current widths become its defaults (the first
    // 41 columns). Adding a list again replaces it, defaults included.
    void addDataGrid(QTableView* grid, const QString& name);
    // Widths from the file for every list whose entry has as many items as it has
    // columns; an item that is no width (not a number, negative, absurdly wide) leaves
    // its column as it is.
    void load();
    // Every list's widths into the file. A list without columns has nothing to say and
    // keeps its entry.
    bool save();
    // The defaults back on every list; nothing is written.
    void restoreDefaults();

    QStringList names() const;

private:
    struct TDBGridData {
        QString name;
        QPointer<QTableView> grid;
        std::array<int, kDefaultCount> defaults{};
    };

    Read m_read;
    Write m_write;
    std::vector<TDBGridData> m_grids;
};
