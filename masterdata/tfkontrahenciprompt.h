#pragma once

#include <QDialog>
#include <QString>

class DataSetTableModel;
class LookupCombo;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TmyDataBase;

// The contractor chooser "Wybierz kontrahenta": the contractor list narrowed by kind,
// name, tax number and town, from which the order editor and the report filters take
// one contractor. It shares the main window's contractor list and its sort state; its
// filters hold only while it is open, and its fields keep their texts for the next time.
class TfKontrahenciPrompt : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Wybierz kontrahenta");
    // The grid's key name among the remembered column widths.
    static inline const QString kGridLayoutName = QStringLiteral("firmsGridfKontrahenciPrompt");

    explicit TfKontrahenciPrompt(TmyDataBase& dataModule, QWidget* parent = nullptr);
    ~TfKontrahenciPrompt() override;

    // Shows the window modally with presetKey (0: none) current in the list; true when
    // the user chose a contractor, whose key resultKey() then gives.
    bool choose(qint64 presetKey);
    bool chosen() const { return m_chosen; }
    qint64 resultKey() const { return m_resultKey; }

    // Puts the four fields into the data module's filters and reopens the list.
    void applyFilter();
    // Takes the current row; nothing on an empty list.
    void chooseCurrent();

    QTableView* grid() const { return m_grid; }
    DataSetTableModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* filterField(const char* name, int maxLength, const QString& hint);
    void sortBy(int column);
    void releaseList();

    TmyDataBase& m_dataModule;
    bool m_chosen = false;
    qint64 m_resultKey = 0;
    // From showing until closing: the field that loses the focus as the window closes
    // must not reopen the list with filters that closing is about to drop.
    bool m_open = false;

    LookupCombo* filtrRDKON;
    QToolButton* m_noKindButton;
    QLineEdit* filtrNAZWA;
    QLineEdit* filtrNIP;
    QLineEdit* filtrMIASTO;
    QPushButton* m_search;
    QTableView* m_grid;
    DataSetTableModel* m_model;
    QPushButton* m_choose;
    QPushButton* m_cancel;
};
