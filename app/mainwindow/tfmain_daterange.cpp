// The date range above the order list and the deadline list, and the list controls as
// a new login finds them.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QSignalBlocker>

#include <memory>

#include "calendardatefield.h"
#include "datefield.h"
#include "messages.h"
#include "tfmain.h"
#include "tmydatabase.h"

namespace {
constexpr int kNoUpperBound = 99999999;
}  // namespace

void TfMain::connectDateRange() {
    for (DateField* field : {m_dateFrom, m_dateTo})
        connect(field, &DateField::committed, this, &TfMain::applyDateRange);
    const std::pair<QDateEdit*, DateField*> pickers[] = {{m_datePickerFrom, m_dateFrom},
                                                         {m_datePickerTo, m_dateTo}};
    for (const auto& [picker, field] : pickers) {
        DateField* target = field;
        QDateEdit* source = picker;
        // A day chosen in the calendar, with the mouse or with the arrow keys and Enter.
        const auto pick = [this, target](const QDate& date) {
            target->setText(m_utilities.DateToText(date));
            applyDateRange();
        };
        connect(picker->calendarWidget(), &QCalendarWidget::clicked, this, pick);
        connect(picker->calendarWidget(), &QCalendarWidget::activated, this, pick);
        // A date typed or stepped in the picker itself counts once the picker is left or
        // Enter is pressed, and only when it changed: passing through the picker must
        // not replace an empty bound with today.
        auto changed = std::make_shared<bool>(false);
        connect(picker, &QDateEdit::dateChanged, this, [changed] { *changed = true; });
        connect(picker, &QDateEdit::editingFinished, this, [pick, source, changed] {
            if (!*changed) return;
            *changed = false;
            pick(source->date());
        });
    }
}

void TfMain::applyDateRange() {
    if (!m_data || m_destroying) return;
    for (DateField* field : {m_dateFrom, m_dateTo}) {
        if (!field->incomplete(m_utilities)) continue;
        showInformation(QStringLiteral("Informacja"),
                        CalendarDateField::incompleteMessage(QStringLiteral("Filtr na datę")));
        field->setFocus();
        return;
    }
    const int from = m_utilities.DateTextToInt(m_dateFrom->dateText(), true);
    int to = m_utilities.DateTextToInt(m_dateTo->dateText(), true);
    if (to == 0) to = kNoUpperBound;

    m_services.applyDateRange(from, to);
    TmyDataBase& data = *m_data;
    if (currentList() == MainList::Orders)
        data.refreshList(ListId::Zlecenia);
    else if (currentList() == MainList::Deadlines)
        data.refreshList(ListId::TerminarzGlobalny);
}
void TfMain::resetListControls() {
    if (m_data) m_data->setOnlyActive(false);
    m_onlyActive->setChecked(false);
    m_activePanel->hide();
    m_copyMode = false;
    m_dateFrom->setText(m_utilities.EmptyDateMask());
    m_dateTo->setText(m_utilities.EmptyDateMask());
    for (QDateEdit* picker : {m_datePickerFrom, m_datePickerTo}) {
        const QSignalBlocker quiet(picker);
        picker->setDate(today());
    }
    for (QCheckBox* attachment : m_reportAttachments) attachment->setChecked(true);
    m_services.resetReportControls();
}
