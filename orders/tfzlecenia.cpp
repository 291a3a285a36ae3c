/*
 * Assembles the order editor and sets its state on each showing. The constructor builds three
 * field tabs and three list tabs, each list bound to its data set through a model. It then wires
 * the buttons, amounts and keys, which all need the fields to exist already. prepareForShowing
 * picks the opening tab from m_justAdded, then sets which buttons, actions and extra fields are
 * shown or enabled. At the end it clears m_justAdded. The automatic-number box and the number
 * field's read-only look are kept in step by setNumberLocked.
 */
#include "tfzlecenia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "amountcoupling.h"
#include "amountfield.h"
#include "calendardatefield.h"
#include "datasettablemodel.h"
#include "datasetview.h"
#include "datefield.h"
#include "editorbuttons.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tconfigpp.h"
#include "tmydatabase.h"
#include "windowheading.h"

TfZlecenia::TfZlecenia(TmyDataBase& dataModule, const TconfigPP& options, const TVXUtilities& dates,
                       QWidget* parent)
    : RecordWindow(parent), m_dataModule(dataModule), m_options(options), m_dates(dates) {
    setObjectName(QStringLiteral("TfZlecenia"));
    setWindowTitle(kCaption);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("ZleceniePageControl"));
    // m_pages is indexed by Tab; the loop below fills slots 3 to 5 for the list tabs.
    m_pages[int(Tab::Details)] = buildDetailsTab();
    m_pages[int(Tab::Description)] = buildDescriptionTab();
    m_pages[int(Tab::Financial)] = buildFinancialTab();
    m_tabs->addTab(m_pages[int(Tab::Details)], QStringLiteral("Szczegóły zlecenia"));
    m_tabs->addTab(m_pages[int(Tab::Description)], QStringLiteral("Opis zlecenia"));
    m_tabs->addTab(m_pages[int(Tab::Financial)], QStringLiteral("Finansowe"));

    // Pairs each list tab with its object name, its title and the data set its grid shows.
    struct ListSource {
        ListTab tab;
        const char* name;
        const char* title;
        TFIBDataSet& dataSet;
    };
    const ListSource sources[] = {
        {ListTab::Positions, "pozycje", "Pozycje zlecenia", dataModule.DBFPozycje},
        {ListTab::Deadlines, "terminy", "Terminy", dataModule.DBFTerminy},
        {ListTab::History, "historia", "Historia", dataModule.DBFHistoria},
    };
    for (const ListSource& source : sources) {
        const QString title = QString::fromUtf8(source.title);
        // The page slot is Positions plus the list tab; e.g. ListTab::Deadlines (1) gives 3 + 1 =
        // 4, Tab::Deadlines. buildListTab sets the page through this reference.
        QWidget*& page = m_pages[int(Tab::Positions) + int(source.tab)];
        OrderListTab& list = m_lists[int(source.tab)];
        list = buildListTab(QString::fromLatin1(source.name), title, page);
        list.model = new DataSetTableModel(&source.dataSet, list.grid);
        bindToView(*list.model, *list.grid);
        m_tabs->addTab(page, title);
    }

    const EditorButtons buttons = makeEditorButtons(this);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    // Enter is the fields' own key (see watchKeys), also in a preview, where "&Zapisz"
    // is hidden; in the list tabs it belongs to the lists, so no button takes it.
    m_save->setDefault(false);
    m_save->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kHeading, this));
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons.row);

    connect(m_save, &QPushButton::clicked, this, &TfZlecenia::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // These three read the fields built above, so they come after all tabs exist.
    connectButtons();
    connectAmounts();
    watchKeys();
    resize(640, 560);
}

TfZlecenia::~TfZlecenia() = default;

void TfZlecenia::watchKeys() {
    // The field list spans all three field tabs; Enter in any of them runs save.
    new editorform::EditorKeys(
        *this,
        {fNRZLECENIA, fAUTONUMER, fNAZWA,   fLP,      fRDZLE,          fSTATU,   fOPIEKUN,
         fIDUSLUGI,   fKONTRAHENT, fINNE[0], fINNE[1], fINNE[2],        fNETTO,   stawkaVAT,
         fVAT,        fBRUTTO,    fDOZAPLATY, fCZYZAPLACONO, fNRDOKUMENTU, fDATAZLECENIA,
         fTERMIN,     fDATAREALIZACJI, fTERMINPLAT, fUWAGI,   fUWAGIKLIENTA, fMATERIALY},
        [this] { save(); });
}

void TfZlecenia::prepareForShowing() {
    m_amounts->setDecimalSeparator(decimalSeparator());
    // "SBSumaPozycji" shows only when the list tabs are visible and the window can save.
    SBSumaPozycji->setVisible(listTabsVisible() && saveShown());
    if (m_justAdded) {
        showTab(Tab::Positions);
        listTab(ListTab::Positions).grid->setFocus();
    } else {
        showTab(Tab::Details);
        fNRZLECENIA->setFocus();
    }
    // No VAT rate is selected when the window opens.
    stawkaVAT->setCurrentIndex(-1);
    for (CalendarDateField* date : {fDATAZLECENIA, fTERMIN, fDATAREALIZACJI, fTERMINPLAT})
        date->showFieldDateInCalendar();

    SBDetaleZleceniodawcy->setVisible(true);
    // The preview buttons are made visible on every showing, whatever hid them before.
    for (QAbstractButton* button : m_previewButtons) button->setVisible(true);
    const bool dictionaries = dictionaryButtonsShown();
    goToSlownik1->setVisible(dictionaries);
    goToSlownik2->setVisible(dictionaries);
    // Popup entries that change a list work only while "&Zapisz" is shown.
    for (QAction* action : m_editingActions) action->setEnabled(saveShown());

    showExtraFields();
    fKONTRAHENT->setReadOnly(true);
    describeContractor();
    // Cleared here, so the next showing opens on the details tab unless setJustAdded is called
    // again.
    m_justAdded = false;
}

void TfZlecenia::showExtraFields() {
    // Each of the three extra fields takes its use flag and caption from the options; the caption
    // is both the label and the field's accessible name.
    const bool used[] = {m_options.uzyjInne1, m_options.uzyjInne2, m_options.uzyjInne3};
    const QString captions[] = {m_options.nazwaInne1, m_options.nazwaInne2, m_options.nazwaInne3};
    for (int i = 0; i < 3; ++i) {
        // A hidden field keeps its value, which an edit writes back unchanged.
        m_extraLabels[i]->setText(captions[i]);
        fINNE[i]->setAccessibleName(captions[i]);
        m_extraLabels[i]->setVisible(used[i]);
        fINNE[i]->setVisible(used[i]);
    }
}

void TfZlecenia::showTab(Tab tab) {
    m_tabs->setCurrentWidget(m_pages[int(tab)]);
}

TfZlecenia::Tab TfZlecenia::currentTab() const {
    // A current widget not found in m_pages gives index 6, which qBound turns into 5,
    // Tab::History.
    const int index =
        int(std::find(m_pages.begin(), m_pages.end(), m_tabs->currentWidget()) - m_pages.begin());
    return Tab(qBound(0, index, int(m_pages.size()) - 1));
}

// Covers Tab::Positions to Tab::History, indexes 3 to 5.
void TfZlecenia::setListTabsVisible(bool visible) {
    for (int tab = int(Tab::Positions); tab <= int(Tab::History); ++tab)
        m_tabs->setTabVisible(m_tabs->indexOf(m_pages[tab]), visible);
}

bool TfZlecenia::listTabsVisible() const {
    // Only the positions tab is checked; setListTabsVisible always sets all three alike.
    return m_tabs->isTabVisible(m_tabs->indexOf(m_pages[int(Tab::Positions)]));
}

QString TfZlecenia::decimalSeparator() const {
    return m_dataModule.displayFormat().decimalSeparator;
}

// The automatic-number box.

void TfZlecenia::setAutoNumberBox(bool shown, bool ticked) {
    // Only the box is changed; applyAutoNumberBox brings the number field in line with it.
    fAUTONUMER->setChecked(ticked);
    fAUTONUMER->setVisible(shown);
}

bool TfZlecenia::autoNumberShown() const {
    // isHidden reports the box's own flag, so the answer holds even while the window itself is not
    // shown.
    return !fAUTONUMER->isHidden();
}

bool TfZlecenia::autoNumberTicked() const {
    return fAUTONUMER->isChecked();
}

void TfZlecenia::applyAutoNumberBox() {
    // Ticked keeps the text already in the field, the probable number; unticked empties it for
    // typing.
    if (!fAUTONUMER->isChecked()) fNRZLECENIA->clear();
    setNumberLocked(fAUTONUMER->isChecked());
}

void TfZlecenia::resetAutoNumberBox() {
    // The box is unticked and hidden, and the number text stays as it was.
    setAutoNumberBox(false, false);
    setNumberLocked(false);
}

void TfZlecenia::setNumberLocked(bool locked) {
    // The read-only flag is what numberLocked reports.
    fNRZLECENIA->setReadOnly(locked);
    // A number the program gives looks disabled, yet can still be read and copied.
    QPalette palette;
    if (locked) {
        palette = fNRZLECENIA->palette();
        // The base takes the window's colour and the text takes the disabled text colour.
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    }
    // An empty palette gives the field back the window's own.
    fNRZLECENIA->setPalette(palette);
}

bool TfZlecenia::numberLocked() const {
    return fNRZLECENIA->isReadOnly();
}

QString TfZlecenia::number() const {
    // The text is returned as it stands, locked or not.
    return fNRZLECENIA->text();
}

void TfZlecenia::setNumber(const QString& number) {
    fNRZLECENIA->setText(number);
}
