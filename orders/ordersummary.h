#pragma once

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class TmyDataBase;

// The start page's "Podsumowanie realizacji zleceń": orders in preparation and in
// progress, finished this month and this year with their amounts, and the receivables
// with the overdue part, in red while there is any. Refilled each time the start page
// is shown.
class OrderSummaryPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kErrorCode = 210944;
    static constexpr int kLineCount = 6;

    OrderSummaryPanel(TmyDataBase& dataModule, QWidget* parent = nullptr);
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    // A database error stops at the line it happened on; the lines before it stay.
    void refresh();
    QString lineText(int line) const;
    bool lineIsRed(int line) const;

private:
    TmyDataBase& m_dataModule;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    std::array<QLabel*, kLineCount> m_lines{};
};
