// The tabs and controls of the order editor, in the order the keyboard visits them.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "amountfield.h"
#include "calendardatefield.h"
#include "datasettablemodel.h"
#include "datefield.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"

#include "tfzlecenia.h"
#include "tmydatabase.h"
#include "wheelfilter.h"
#include "windows1250validator.h"

using namespace editorform;

// The widgets made here are stored in members that connectButtons, fill, record and save
// dereference, so this must run before they are used.
QWidget* TfZlecenia::buildDetailsTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SzczegolyTab"));
    auto* grid = new QGridLayout(page);

    fNRZLECENIA = textField("fNRZLECENIA", kNumberLength, page);
    setHint(fNRZLECENIA, QStringLiteral("Numer zlecenia"));
    fAUTONUMER = new QCheckBox(page);
    fAUTONUMER->setObjectName(QStringLiteral("fAUTONUMER"));
    fAUTONUMER->setAccessibleName(QStringLiteral("Numer automatyczny"));
    setHint(fAUTONUMER,
            QStringLiteral("Zaznacz to pole jeśli chcesz, by numer zlecenia został wygenerowany "
                           "automatycznie. W polu obok widzisz prawdopodony numer jaki zostanie "
                           "nadany zleceniu (Może on zostać zwiększony jeśli w między czasie "
                           "został on już nadany innemu zleceniu)."));
    // The auto-number box sits beside the number it previews; its click is handled in
    // connectButtons.
    addRow(grid, QStringLiteral("Numer zlecenia"), fNRZLECENIA, {fAUTONUMER});

    fDATAZLECENIA = new CalendarDateField(QStringLiteral("fDATAZLECENIA"), m_dates, page);
    addDateRow(grid, QStringLiteral("Data zlecenia"), fDATAZLECENIA);

    fNAZWA = nameField("fNAZWA", kNameLength, page);
    setHint(fNAZWA, QStringLiteral("Nazwa zlecenia"));
    goToSlownik2 = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik2"),
                              QStringLiteral("Edytuj słowniki"), this);
    addRow(grid, QStringLiteral("Nazwa"), fNAZWA, {goToSlownik2});

    fLP = new QSpinBox(page);
    fLP->setObjectName(QStringLiteral("fLP"));
    // QSpinBox defaults to 0–99, so without the full int range a stored number such as 150 or -3
    // would be clamped when shown and then saved clamped.
    fLP->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setHint(fLP, QStringLiteral("Liczba porządkowa"));
    SpeedButton4 = flatButton(QStringLiteral("+1"), QStringLiteral("SpeedButton4"),
                              QStringLiteral("Wstaw w pole obok kolejną wartość liczby "
                                             "porządkowej (najwyższa dotychczasowa wartość "
                                             "zwiększona o 1)"),
                              this);
    addRow(grid, QStringLiteral("LP"), fLP, {SpeedButton4});

    // The kind and status lookups come from the shared lookup helper, which takes a hint text.
    fRDZLE = lookup("fRDZLE", QStringLiteral("Rodzaj zlecenia"), page);
    SpeedButton2 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton2"),
                              QStringLiteral("Nie wskazuj żadnego rodzaju"), this);
    goToSlownik1 = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik1"),
                              QStringLiteral("Edytuj słowniki"), this);
    addRow(grid, QStringLiteral("Rodzaj"), fRDZLE, {SpeedButton2, goToSlownik1});

    fSTATU = lookup("fSTATU", QStringLiteral("Status zlecenia"), page);
    addRow(grid, QStringLiteral("Status"), fSTATU);

    // The employee lookup is built by hand rather than with lookup, since it is filled with text
    // keys and gets its own hint.
    fOPIEKUN = new LookupCombo(page);
    fOPIEKUN->setObjectName(QStringLiteral("fOPIEKUN"));
    setHint(fOPIEKUN, QStringLiteral("Wybierz z kartoteki osobowej pracownika"));
    SpeedButton1 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton1"),
                              QStringLiteral("Nie wskazuj żadnego pracownika"), this);
    addRow(grid, QStringLiteral("Odpowiedzialny"), fOPIEKUN, {SpeedButton1});
    addNote(grid, QStringLiteral("Jeśli brakuje pracownika dopisz go w kartotece osobowej"));

    fIDUSLUGI =
        lookup("fIDUSLUGI", QStringLiteral("Wybierz usługę / towar powiązany ze zleceniem"), page);
    SpeedButton3 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton3"),
                              QStringLiteral("Nie wskazuj żadnego elementu"), this);
    addRow(grid, QStringLiteral("Usługa / towar"), fIDUSLUGI, {SpeedButton3});
    addNote(grid, QStringLiteral("Jeśli brakuje pozycji dodaj ją w rejestrze usług / towarów"));

    fTERMIN = new CalendarDateField(QStringLiteral("fTERMIN"), m_dates, page);
    // For date fields the hint goes on the inner field(). save also focuses that widget and names
    // it by its accessible name in the incomplete-date message.
    setHint(fTERMIN->field(), QStringLiteral("Termin realizacji zlecenia"));
    addDateRow(grid, QStringLiteral("Termin realizacji"), fTERMIN);

    fDATAREALIZACJI = new CalendarDateField(QStringLiteral("fDATAREALIZACJI"), m_dates, page);
    setHint(fDATAREALIZACJI->field(), QStringLiteral("Faktyczna data realizacji zlecenia"));
    addDateRow(grid, QStringLiteral("Zrealizowano dnia"), fDATAREALIZACJI);

    fKONTRAHENT = new QLineEdit(page);
    fKONTRAHENT->setObjectName(QStringLiteral("fKONTRAHENT"));
    // The description is read-only; the contractor changes only through the choose and new
    // buttons, both of which go through setContractor.
    fKONTRAHENT->setReadOnly(true);
    setHint(fKONTRAHENT, QStringLiteral("Dane kontrahenta"));
    SpeedButton5 = flatButton(QStringLiteral("Wybierz"), QStringLiteral("SpeedButton5"),
                              QStringLiteral("Wybierz kontrahenta z kartoteki"), this);
    SpeedButton7 = flatButton(QStringLiteral("Nowy"), QStringLiteral("SpeedButton7"),
                              QStringLiteral("Dodaj nowego kontrahenta"), this);
    SBDetaleZleceniodawcy =
        flatButton(QStringLiteral("Szczegóły"), QStringLiteral("SBDetaleZleceniodawcy"),
                   QStringLiteral("Zobacz szczegóły dotyczące kontrahenta"), this);
    addRow(grid, QStringLiteral("Zleceniodawca"), fKONTRAHENT,
           {SpeedButton5, SpeedButton7, SBDetaleZleceniodawcy});
    // The hidden field keeps the contractor key as text. It is never placed in the grid, and
    // contractorKey parses it.
    fZLECENIODAWCA = new QLineEdit(page);
    fZLECENIODAWCA->setObjectName(QStringLiteral("fZLECENIODAWCA"));
    fZLECENIODAWCA->hide();

    // The field column takes the spare width, and an empty stretching row below the last row keeps
    // the rows packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget* TfZlecenia::buildDescriptionTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OpisTab"));
    auto* grid = new QGridLayout(page);
    // Each note is a MemoField limited to kNoteLength, aligned to the top of its row, and given a
    // hint only when one is passed; fUWAGI gets none.
    const auto note = [&](const char* name, const QString& caption, const QString& hint) {
        auto* field = new MemoField(page);
        field->setMaxLength(kNoteLength);
        field->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty()) setHint(field, hint);
        addRow(grid, caption, field, {}, Qt::AlignTop);
        return field;
    };
    fUWAGI = note("fUWAGI", QStringLiteral("Uwagi do zlecenia"), QString());
    fUWAGIKLIENTA = note("fUWAGIKLIENTA", QStringLiteral("Uwagi klienta"),
                         QStringLiteral("Uwagi klienta do zlecenia"));
    fMATERIALY =
        note("fMATERIALY", QStringLiteral("Materiały"), QStringLiteral("Materiały do zlecenia"));
    // The three extra fields get labels created without text and kept in m_extraLabels. Making
    // each field the buddy of its label lets the label's mnemonic focus the field.
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("fINNE%1").arg(i + 1);
        // textField takes a const char*, so the name is converted to Latin-1. The temporary
        // QByteArray lives until the end of the full statement, which covers the call.
        fINNE[i] = textField(name.toLatin1().constData(), kExtraLength, page);
        m_extraLabels[i] = new QLabel(page);
        m_extraLabels[i]->setObjectName(QStringLiteral("lINNE%1").arg(i + 1));
        m_extraLabels[i]->setBuddy(fINNE[i]);
        // rowCount is read on each pass, so each label and field pair goes on a new row below the
        // notes.
        const int row = grid->rowCount();
        grid->addWidget(m_extraLabels[i], row, 0);
        grid->addWidget(fINNE[i], row, 1);
    }
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TfZlecenia::buildFinancialTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FinansoweTab"));
    auto* grid = new QGridLayout(page);

    fNETTO = amountField("fNETTO", page);
    addRow(grid, QStringLiteral("Wartość netto"), fNETTO);
    // The rate box is a plain combo placed between netto and VAT. fillVatChoices fills it, and the
    // coupling made in connectAmounts reacts to it.
    stawkaVAT = new QComboBox(page);
    stawkaVAT->setObjectName(QStringLiteral("stawkaVAT"));
    addRow(grid, QStringLiteral("Stawka VAT"), stawkaVAT);
    fVAT = amountField("fVAT", page);
    addRow(grid, QStringLiteral("Kwota VAT"), fVAT);
    fBRUTTO = amountField("fBRUTTO", page);
    setHint(fBRUTTO, QStringLiteral("Wartość brutto"));
    SBSumaPozycji = flatButton(QStringLiteral("Suma pozycji"), QStringLiteral("SBSumaPozycji"),
                               QStringLiteral("Wstaw jako wartość zlecenia zsumowane wartości "
                                              "poszczególnych pozycji zlecenia (bez pozycji "
                                              "anulowanych)"),
                               this);
    // "Suma pozycji" sits beside brutto, yet it writes netto, VAT and brutto together.
    addRow(grid, QStringLiteral("Brutto"), fBRUTTO, {SBSumaPozycji});
    fDOZAPLATY = amountField("fDOZAPLATY", page);
    setHint(fDOZAPLATY, QStringLiteral("Kwota do zapłaty"));
    SBPrzeniesDoZaplaty =
        flatButton(QStringLiteral("Brutto →"), QStringLiteral("SBPrzeniesDoZaplaty"),
                   QStringLiteral("Skopiuj kwotę brutto do pola \"Do zapłaty\""), this);
    addRow(grid, QStringLiteral("Do zapłaty"), fDOZAPLATY, {SBPrzeniesDoZaplaty});

    // The paid box carries its own text, so it is added without a caption.
    fCZYZAPLACONO = new QCheckBox(QStringLiteral("Czy zapłacono?"), page);
    fCZYZAPLACONO->setObjectName(QStringLiteral("fCZYZAPLACONO"));
    setHint(fCZYZAPLACONO, QStringLiteral("Czy zapłacono za zlecenie?"));
    addUnlabelled(grid, fCZYZAPLACONO);

    fNRDOKUMENTU = textField("fNRDOKUMENTU", kDocumentLength, page);
    setHint(fNRDOKUMENTU, QStringLiteral("Numer dokumentu kosztowego (faktury)"));
    addRow(grid, QStringLiteral("Nr dokumentu"), fNRDOKUMENTU);
    fTERMINPLAT = new CalendarDateField(QStringLiteral("fTERMINPLAT"), m_dates, page);
    setHint(fTERMINPLAT->field(), QStringLiteral("Termin płatności za zlecenie"));
    addDateRow(grid, QStringLiteral("Termin płatności"), fTERMINPLAT);

    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// The new page is given back both through the reference parameter and as tab.page.
TfZlecenia::OrderListTab TfZlecenia::buildListTab(const QString& name, const QString& title,
                                                  QWidget*& page) {
    OrderListTab tab;
    page = new QWidget;
    page->setObjectName(name + QStringLiteral("Tab"));
    auto* layout = new QVBoxLayout(page);

    tab.grid = new QTableView(page);
    tab.grid->setObjectName(name + QStringLiteral("Grid"));
    tab.grid->setAccessibleName(title);
    // Only whole single rows can be selected, and cells cannot be edited in place.
    tab.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    tab.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    tab.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tab.grid->setAlternatingRowColors(true);
    tab.grid->verticalHeader()->hide();
    tab.grid->horizontalHeader()->setStretchLastSection(true);
    auto* wheel = new WheelFilter(tab.grid);
    wheel->install(tab.grid);

    tab.popup = new QMenu(page);
    tab.popup->setObjectName(name + QStringLiteral("Popup"));
    tab.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Plain pointers are copied for the lambda because tab is a local returned by value, and
    // capturing it by reference would leave the lambda pointing at a dead object.
    QTableView* grid = tab.grid;
    QMenu* popup = tab.popup;
    connect(grid, &QWidget::customContextMenuRequested, this, [grid, popup](const QPoint& at) {
        // The menu opens only when it has actions. A scroll area reports the request position in
        // viewport coordinates, so the point is mapped from the viewport, not the grid.
        if (!popup->isEmpty()) popup->popup(grid->viewport()->mapToGlobal(at));
    });

    tab.buttonBar = new QWidget(page);
    tab.buttonBar->setObjectName(name + QStringLiteral("Buttons"));
    auto* bar = new QHBoxLayout(tab.buttonBar);
    // With zero margins the button bar lines up with the edges of the grid.
    bar->setContentsMargins(0, 0, 0, 0);

    // With a stretch of 1 the grid takes all the spare height, while the button bar keeps its own.
    layout->addWidget(tab.grid, 1);
    layout->addWidget(tab.buttonBar);
    tab.page = page;
    return tab;
}
