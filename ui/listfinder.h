#pragma once

#include <QObject>
#include <QPointer>

#include "finddialog.h"
#include "listsearch.h"

class DataSetTableModel;
class QWidget;

// "Szukaj" on a list: the find dialog beside the list, each of its requests answered by
// the list search, and the message when the end of the list is reached.
class ListFinder : public QObject {
    Q_OBJECT
public:
    static inline const QString kNotFoundMessage = QStringLiteral(
        "Podany tekst nie został znaleziony lub dotarto do ostatniej pozycji tabeli. Spróbuj "
        "przeszukać listę od początku.");

    ListFinder(DataSetTableModel& model, QWidget* dialogParent);
    ~ListFinder() override;

    // Moves to the first row and shows the dialog.
    void open();
    FindDialog* dialog() const { return m_dialog; }
    ListSearch::Result findNext(const QString& text);

private:
    ListSearch m_search;
    QPointer<FindDialog> m_dialog;
};
