#pragma once

#include <QWidget>

class CalendarDateField;
class LookupCombo;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TVXUtilities;

// The reports page of the main window: the three sub-pages with the filters, sort lists
// and buttons of the list reports, and the strip below them with the date of issue.
// Changing a filter's value ticks its box. What the buttons run is the catalogue's
// (reportcatalogue.h).
class ReportsPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportsPage(const TVXUtilities& dates, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }

    // "Raporty dotyczące zleceń".
    QCheckBox* filtrCBDATA;
    CalendarDateField* filtrDATAOD;
    CalendarDateField* filtrDATADO;
    QComboBox* filtrZASTOSUJDODATY;
    QCheckBox* filtrCBKONTRAHENT;
    QToolButton* chooseContractor;
    QPlainTextEdit* contractorDetails;
    QCheckBox* filtrCBRODZAJZLECENIA;
    LookupCombo* filtrRODZAJZLECENIA;
    QCheckBox* filtrCBSTATUS;
    LookupCombo* filtrSTATUS;
    QCheckBox* filtrCBIDUSLUGI;
    LookupCombo* filtrIDUSLUGI;
    QCheckBox* filtrCBUSLUGADOZLECENIA;
    QCheckBox* filtrCBUSLUGADOPOZYCJI;
    QCheckBox* filtrCBNRZLECENIA;
    QLineEdit* filtrNRZLECENIA;
    QComboBox* sortZlecenia;
    QCheckBox* filtrCBDOLACZPOZYCJE;
    QCheckBox* filtrCBDOLACZTERMINY;
    QCheckBox* filtrCBDOLACZHISTORIA;
    QPushButton* sbZestawienieZlecen;
    QPushButton* sbSzczegolyZlecen;

    // "Pozostałe zestawienia".
    LookupCombo* filtrRODZAJFIRMY;
    QComboBox* sortKONTRAHENT;
    QPushButton* sbKontrahenci;
    CalendarDateField* filtrDATAODTERMINU;
    CalendarDateField* filtrDATADOTERMINU;
    QCheckBox* filtrTYLKOAKTYWNE;
    QComboBox* sortTERMINARZ;
    QPushButton* sbZestawienieTerminow;
    LookupCombo* filtrRODZAJUSLUGI;
    LookupCombo* filtrUSLTO;
    QComboBox* sortUSLUGI;
    QPushButton* raportCennikTowarowUslug;
    QComboBox* sortNALEZNOSCI;
    QPushButton* sbZestawienieNaleznosci;
    LookupCombo* filtrOPIEKUN;
    QComboBox* softZADANIAPRACOWNIKA;
    QPushButton* sbZadaniaPracownika;

    // "Raporty dodatkowe".
    QComboBox* CBraportyPrywatne;
    QPushButton* openAdditionalReport;

    // The strip below.
    QCheckBox* dataNaRaporcie;
    CalendarDateField* dataRap;

    // The chosen contractor of "Kontrahent": IDFIRMY, 0 for none.
    qint64 contractor = 0;

private:
    QWidget* buildOrderReports(const TVXUtilities& dates);
    QWidget* buildOtherReports(const TVXUtilities& dates);
    QWidget* buildAdditionalReports();
    QWidget* buildIssueDate(const TVXUtilities& dates);
    void tickOnChange();

    QTabWidget* m_tabs;
};
