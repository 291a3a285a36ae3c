#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "hook.h"
#include "newordersave.h"
#include "orderrecord.h"
#include "recordwindow.h"

class AmountCoupling;
class AmountField;
class CalendarDateField;
class DataSetTableModel;
class LookupCombo;
class MemoField;
class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;

class TmyDataBase;
class TVXUtilities;
class UserRights;
struct TconfigPP;

// The order editor "Zlecenie": the order's own fields on three tabs and, for an order
// that exists, its positions, deadlines and history on three more. The window only
// collects and checks values; the main window's order operations fill it, show it and
// write the order when the user confirmed it. Created once and kept for the run.
class TfZlecenia : public RecordWindow {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Zlecenie");
    static inline const QString kHeading = QStringLiteral("Edytuj zlecenie");
    static constexpr int kNumberLength = NewOrderSave::kNumberLength;
    static constexpr int kNameLength = 200;
    static constexpr int kNoteLength = 2000;
    static constexpr int kExtraLength = 254;
    static constexpr int kDocumentLength = 50;

    enum class Tab { Details, Description, Financial, Positions, Deadlines, History };
    enum class ListTab { Positions, Deadlines, History };
    // One of the three list tabs. Their lists' own commands are added by the operations
    // of the positions and of the deadlines and history: buttons into the bar, entries
    // into the grid's popup menu.
    struct OrderListTab {
        QWidget* page = nullptr;
        QTableView* grid = nullptr;
        DataSetTableModel* model = nullptr;
        QWidget* buttonBar = nullptr;
        QMenu* popup = nullptr;
    };

    TfZlecenia(TmyDataBase& dataModule, const TconfigPP& options, const TVXUtilities& dates,
               QWidget* parent = nullptr);
    ~TfZlecenia() override;

    // The windows of others that the buttons open; an unset one reports a wiring fault.
    // The contractor chooser, preset with the current key (0 for none); the chosen key.
    void setContractorChooser(std::function<std::optional<qint64>(qint64)> choose) {
        m_chooseContractor = std::move(choose);
    }
    // The main window's add-contractor operation; the new contractor's key when one was saved.
    void setContractorAdder(std::function<std::optional<qint64>()> add) {
        m_addContractor = std::move(add);
    }
    // The contractor's preview, with the contractor list's current row on that contractor.
    void setContractorPreview(std::function<void(qint64)> preview) {
        m_previewContractor = std::move(preview);
    }
    // The probable number that the automatic-number box shows when ticked.
    void setNumberPreview(std::function<QString()> preview) {
        m_previewNumber = std::move(preview);
    }

    // Set while the main window reopens an order it has just inserted: the window opens
    // on the positions tab. Cleared when the window has been shown.
    bool justAdded() const { return m_justAdded; }
    void setJustAdded(bool on) { m_justAdded = on; }

    // Reads the kinds, statuses, order names, employees and services again; the choices
    // and the typed name stay.
    void refreshLookups();
    // An empty entry, then the VAT rates.
    void fillVatChoices();
    // The form of a new order: nothing chosen, status "W przygotowaniu", amounts 0.
    void clear();
    void fill(const OrderRecord& order);
    // The fields as the insert and update write them.
    OrderRecord record() const;
    // The order whose positions "SBSumaPozycji" adds up.
    void setOrderKey(qint64 idzlecenia) { m_orderKey = idzlecenia; }
    // The order loaded, whose positions, deadlines and history the list tabs show and
    // to which the ones added there belong; 0 while a new order is entered.
    qint64 orderKey() const { return m_orderKey; }

    void setListTabsVisible(bool visible);
    bool listTabsVisible() const;
    const OrderListTab& listTab(ListTab which) const { return m_lists[int(which)]; }
    // A list button that works in a preview too ("Podgląd", "do CSV", "Drukuj"): shown
    // again each time the window is shown.
    void addPreviewButton(QAbstractButton* button) { m_previewButtons.append(button); }
    // A popup entry that changes a list: enabled only while the window edits.
    void addEditingAction(QAction* action) { m_editingActions.append(action); }

    // The automatic-number box: shown only while a new order is added with numbering on.
    void setAutoNumberBox(bool shown, bool ticked);
    bool autoNumberShown() const;
    bool autoNumberTicked() const;
    // Ticked: the number field is read-only and greyed, showing what it holds (the
    // probable number); unticked: the field is emptied and editable.
    void applyAutoNumberBox();
    // The box unticked and hidden, the number field editable and its text kept.
    void resetAutoNumberBox();
    QString number() const;
    void setNumber(const QString& number);
    bool numberLocked() const;

    // "&Zapisz" (and Enter in a field): the checks, then the window closes confirmed.
    void save();

    void showTab(Tab tab);
    Tab currentTab() const;
    QString decimalSeparator() const;

protected:

private:
    QWidget* buildDetailsTab();
    QWidget* buildDescriptionTab();
    QWidget* buildFinancialTab();
    OrderListTab buildListTab(const QString& name, const QString& title, QWidget*& page);
    void connectButtons();
    void connectAmounts();
    void watchKeys();
    void setNumberLocked(bool locked);

    // Showing.
    void prepareForShowing() override;
    void showExtraFields();
    void describeContractor();

    // The buttons of the details tab.
    void chooseContractor();
    void addContractor();
    void showContractorDetails();
    void setContractor(qint64 idfirmy);
    qint64 contractorKey() const;
    void nextLp();
    void editKinds();
    void editNames();
    void reloadNames();

    // The amounts.
    void serviceChosen();
    void insertPositionSums();
    void copyBruttoToPay();
    double amountOf(const AmountField* field) const;
    void focusOnField(QWidget* field, Tab tab);

    TmyDataBase& m_dataModule;
    // The contractor whose description the field shows, 0 for none.
    qint64 m_describedContractor = 0;
    const TconfigPP& m_options;
    const TVXUtilities& m_dates;
    Hook<std::optional<qint64>(qint64)> m_chooseContractor{"TfZlecenia::chooseContractor"};
    Hook<std::optional<qint64>()> m_addContractor{"TfZlecenia::addContractor"};
    Hook<void(qint64)> m_previewContractor{"TfZlecenia::previewContractor"};
    Hook<QString()> m_previewNumber{"TfZlecenia::previewNumber"};

    bool m_justAdded = false;
    qint64 m_orderKey = 0;

    QTabWidget* m_tabs;
    QLineEdit* fNRZLECENIA;
    QCheckBox* fAUTONUMER;
    CalendarDateField* fDATAZLECENIA;
    QComboBox* fNAZWA;
    QSpinBox* fLP;
    LookupCombo* fRDZLE;
    LookupCombo* fSTATU;
    LookupCombo* fOPIEKUN;
    LookupCombo* fIDUSLUGI;
    CalendarDateField* fTERMIN;
    CalendarDateField* fDATAREALIZACJI;
    QLineEdit* fKONTRAHENT;
    QLineEdit* fZLECENIODAWCA;
    MemoField* fUWAGI;
    MemoField* fUWAGIKLIENTA;
    MemoField* fMATERIALY;
    std::array<QLineEdit*, 3> fINNE{};
    std::array<QLabel*, 3> m_extraLabels{};
    AmountField* fNETTO;
    QComboBox* stawkaVAT;
    AmountField* fVAT;
    AmountField* fBRUTTO;
    AmountField* fDOZAPLATY;
    AmountCoupling* m_amounts = nullptr;
    QCheckBox* fCZYZAPLACONO;
    QLineEdit* fNRDOKUMENTU;
    CalendarDateField* fTERMINPLAT;

    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton7;
    QToolButton* SBDetaleZleceniodawcy;
    QToolButton* goToSlownik1;
    QToolButton* goToSlownik2;
    QToolButton* SBSumaPozycji;
    QToolButton* SBPrzeniesDoZaplaty;

    std::array<QWidget*, 6> m_pages{};
    std::array<OrderListTab, 3> m_lists{};
    QList<QAbstractButton*> m_previewButtons;
    QList<QAction*> m_editingActions;
};
