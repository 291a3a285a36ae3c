// The date range above the order list and the deadline list, and the list controls as
// a new login finds them.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>

#include "datefield.h"
#include "tfmain.h"
#include "tmydatabase.h"

namespace {
// Both lists keep their date condition as their second filter fragment.
constexpr int kDateFragment = 1;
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

    TmyDataBase& data = *m_data;
    data.queryParam(ListId::Zlecenia).fragments[kDateFragment] =
        QStringLiteral("AND DATAZLECENIA >= %1 AND DATAZLECENIA <= %2").arg(from).arg(to);
    data.queryParam(ListId::TerminarzGlobalny).fragments[kDateFragment] =
        QStringLiteral("AND DATATERMINU >= %1 AND DATATERMINU <= %2").arg(from).arg(to);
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
