/*
 * Runs the program options window: five tabs built once, refilled each time the program shows the
 * window from the options object, the extra-field settings and the stored numbering, and written
 * back by save. The two global settings tabs appear only to users with the global settings right,
 * and only under that right does save store the shared settings and the numbering. save checks the
 * number format first, then copies fields into the options, writes them, stores the shared parts,
 * and closes unless the stored counter had changed.
 */
#include "tfopcjeprogramu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editorbuttons.h"
#include "extrafieldsettings.h"
#include "messages.h"
#include "tconfigpp.h"
#include "userrights.h"
#include "windowheading.h"

TfOpcjeProgramu::TfOpcjeProgramu(TmyDataBase& dataModule, TconfigPP& options, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule), m_options(options) {
    setObjectName(QStringLiteral("TfOpcjeProgramu"));
    setWindowTitle(kCaption);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    // setCurrentIndex and setTabVisible below address these tabs by index, so this order must
    // match the GlobalOptions, GlobalSettings and GlobalSettingsMore constants.
    m_pages->addTab(buildGlobalOptions(), QStringLiteral("Opcje globalne"));
    m_pages->addTab(buildDeadlineChecks(), QStringLiteral("Sprawdzanie terminów"));
    m_pages->addTab(buildOrderEditing(), QStringLiteral("Edycja zleceń"));
    m_pages->addTab(buildGlobalSettings(), QStringLiteral("Ustawienia globalne"));
    m_pages->addTab(buildGlobalSettingsMore(), QStringLiteral("Ustawienia globalne cd"));

    const EditorButtons buttons = makeEditorButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kCaption, this));
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons.row);

    // Save runs save instead of accepting, so the window closes only where save reaches accept.
    connect(buttons.save, &QPushButton::clicked, this, &TfOpcjeProgramu::save);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 460);
}

TfOpcjeProgramu::~TfOpcjeProgramu() = default;

void TfOpcjeProgramu::showOptions() {
    exec();
}

bool TfOpcjeProgramu::globalSettingsAllowed() const {
    // With no rights set, the global settings are not allowed.
    return m_rights && m_rights->has(Right::GlobalSettings);
}

void TfOpcjeProgramu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window given back by the window system after minimising keeps its state.
    if (event->spontaneous()) return;
    // Each show starts on the first tab whatever was open before.
    m_pages->setCurrentIndex(GlobalOptions);
    const bool global = globalSettingsAllowed();
    m_pages->setTabVisible(GlobalSettings, global);
    m_pages->setTabVisible(GlobalSettingsMore, global);
    fillFromOptions();

    // The extra-field settings are loaded into the options before their three boxes and names are
    // filled from them.
    loadExtraFieldSettings(m_options, m_dataModule);
    const std::array<bool, 3> used = {m_options.uzyjInne1, m_options.uzyjInne2,
                                      m_options.uzyjInne3};
    const std::array<QString, 3> names = {m_options.nazwaInne1, m_options.nazwaInne2,
                                          m_options.nazwaInne3};
    for (int n = 0; n < 3; ++n) {
        m_extraUsed[n]->setChecked(used[n]);
        m_extraNames[n]->setText(names[n]);
    }

    // Cleared before loading, so a failed load leaves the numbering controls disabled rather than
    // keeping an earlier success.
    m_numberingLoaded = false;
    const std::optional<NumberingFields> numbering = loadNumbering();
    if (numbering) {
        m_numberingLoaded = true;
        m_autoNumbering->setChecked(numbering->enabled);
        m_resetNumbering->setChecked(numbering->resetEnabled);
        m_resetPeriod->setCurrentIndex(numbering->resetYearly ? 1 : 0);
        m_numberFormat->setEditText(numbering->numberFormat);
        m_lastNumber->setText(numbering->lastNumber);
    }
    // Without the numbering as stored there is nothing safe to save of it.
    for (QWidget* w : std::initializer_list<QWidget*>{m_autoNumbering, m_resetNumbering,
                                                      m_resetPeriod, m_lastNumber, m_numberFormat})
        w->setEnabled(m_numberingLoaded);
}

void TfOpcjeProgramu::fillFromOptions() {
    // Each pair links a box to a member pointer of the options, so one loop fills every boolean
    // option.
    for (const auto& [box, option] : m_optionBoxes) box->setChecked(m_options.*option);
    m_daysBefore->setText(QString::number(m_options.dataWsteczna));
    m_daysAfter->setText(QString::number(m_options.dataWstecznaMin));
}

void TfOpcjeProgramu::copyIntoOptions() {
    for (const auto& [box, option] : m_optionBoxes) m_options.*option = box->isChecked();
    bool isNumber = false;
    // A field that holds no whole number leaves its option as it was.
    if (const int days = m_daysBefore->text().trimmed().toInt(&isNumber); isNumber)
        m_options.dataWsteczna = days;
    if (const int days = m_daysAfter->text().trimmed().toInt(&isNumber); isNumber)
        m_options.dataWstecznaMin = days;
    m_options.uzyjInne1 = m_extraUsed[0]->isChecked();
    m_options.uzyjInne2 = m_extraUsed[1]->isChecked();
    m_options.uzyjInne3 = m_extraUsed[2]->isChecked();
    m_options.nazwaInne1 = m_extraNames[0]->text();
    m_options.nazwaInne2 = m_extraNames[1]->text();
    m_options.nazwaInne3 = m_extraNames[2]->text();
}

// The reset period counts as yearly exactly when index 1 is chosen, as the show sets it.
NumberingFields TfOpcjeProgramu::numberingShown() const {
    return {m_autoNumbering->isChecked(), m_resetNumbering->isChecked(),
            m_resetPeriod->currentIndex() == 1, m_numberFormat->currentText(),
            m_lastNumber->text()};
}

bool TfOpcjeProgramu::numberFormatFits() {
    // A field that holds no number counts as 0, so the next number checked is 1.
    const qint64 counter = m_lastNumber->text().trimmed().toLongLong();
    // The format and the next counter value are handed to ordernumber::longestLength, and the
    // result is compared with the column length.
    if (ordernumber::longestLength(m_numberFormat->currentText(), counter + 1) <=
        ordernumber::kColumnLength)
        return true;
    // The tab with the format is opened so the field that gets focus is visible.
    m_pages->setCurrentIndex(GlobalSettings);
    showInformation(QStringLiteral("Uwaga"),
                    QStringLiteral("Pole \"Format numeru zlecenia\": numer zlecenia utworzony "
                                   "według tego formatu może mieć więcej niż %1 znaków. "
                                   "Popraw pole")
                        .arg(ordernumber::kColumnLength));
    m_numberFormat->setFocus();
    return false;
}

void TfOpcjeProgramu::save() {
    const bool global = globalSettingsAllowed();
    // Numbering is saved only under the right and only if it was loaded at this show.
    const bool numbering = global && m_numberingLoaded;
    // Refused before anything is written, so that the window and the files agree.
    if (numbering && !numberFormatFits()) return;

    copyIntoOptions();
    // The options are written for every user, with or without the right.
    writeOptions(m_options);
    // Without the right the shared settings are only shown as stored: writing them back
    // could only undo what another workstation stored meanwhile.
    if (global) saveExtraFieldSettings(m_options, m_dataModule);
    if (numbering) {
        const NumberingSaveOutcome outcome =
            saveNumbering(numberingShown(), [this](int storedCounter) {
                m_lastNumber->setText(QString::number(storedCounter));
                m_pages->setCurrentIndex(GlobalSettings);
                m_lastNumber->setFocus();
            });
        // When the stored counter had changed, the window stays open with that counter shown;
        // every other outcome goes on to close it.
        if (outcome.result == NumberingSaveResult::CounterChanged) return;
    }
    // Closes as accepted; cancel rejects and writes nothing.
    accept();
}
