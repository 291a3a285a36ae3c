#pragma once

#include <QWidget>

class LookupCombo;
class QCheckBox;
class QPushButton;
class QToolButton;
class TmyDataBase;

// The bar above the order list that narrows it by order kind, order status and unpaid
// orders. Each change writes the list's three fragments anew and reopens the list; the
// date range is the main window's and is left as it is.
class OrderFilterBar : public QWidget {
    Q_OBJECT
public:
    // The fragments' places among the list's filter fragments.
    static constexpr int kDateFragment = 1;
    static constexpr int kKindFragment = 2;
    static constexpr int kStatusFragment = 3;
    static constexpr int kUnpaidFragment = 4;
    static inline const QString kUnpaidCondition =
        QStringLiteral("AND CZYZAPLACONO<>\"T\" AND DOZAPLATY>0");

    explicit OrderFilterBar(TmyDataBase& dataModule, QWidget* parent = nullptr);

    // The kinds and statuses from their freshly opened dictionaries.
    void fillLookups();

    // Filter: the fragments from the bar, then the list reopened.
    void applyFilter();
    void clearKind();
    void clearStatus();

    LookupCombo* kind() const { return m_kind; }
    LookupCombo* status() const { return m_status; }
    QCheckBox* unpaidOnly() const { return m_unpaid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TmyDataBase& m_dataModule;
    LookupCombo* m_kind;
    LookupCombo* m_status;
    QCheckBox* m_unpaid;
};
