// The date range above the order list and the deadline list, and the list controls as
// a new login finds them.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>

#include "datefield.h"
#include "tfmain.h"
#include "tmydatabase.h"

namespace {
constexpr int kNoUpperBound = 99999999;
}  // namespace

void TfMain::connectDateRange() {
    for (DateField* field : {m_dateFrom, m_dateTo})
        connect(field, &QLineEdit::editingFinished, this, &TfMain::applyDateRange);
    const std::pair<QDateEdit*, DateField*> pickers[] = {{m_datePickerFrom, m_dateFrom},
                                                         {m_datePickerTo, m_dateTo}};
    for (const auto& [picker, field] : pickers) {
        DateField* target = field;
        connect(picker->calendarWidget(), &QCalendarWidget::clicked, this,
                [this, target](const QDate& date) {
                    target->setText(m_utilities.DateToText(date));
                    applyDateRange();
                });
    }
}

void TfMain::applyDateRange() {
    if (!m_data) return;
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
    m_datePickerFrom->setDate(today());
    m_datePickerTo->setDate(today());
    for (QCheckBox* attachment : m_reportAttachments) attachment->setChecked(true);
    m_services.resetReportControls();
}
