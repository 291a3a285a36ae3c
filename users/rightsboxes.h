#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "righttable.h"

class QCheckBox;

// The rights of one account as check boxes: code 0 on its own, codes 1-18 in a grid of
// rows and columns. Only a click of the user stores anything; setting the boxes for an
// account does not.
class RightsBoxes : public QWidget {
    Q_OBJECT
public:
    // Stores a clicked code; false when it could not be stored, and the box goes back.
    using Store = std::function<bool(int code, bool on)>;

    explicit RightsBoxes(QWidget* parent = nullptr);

    void setStore(Store store) { m_store = std::move(store); }
    // Every box unticked and disabled: no account chosen.
    void clear();
    // The administrator: every box ticked, none to change.
    void showAdministrator();
    // Every box enabled, ticked for the codes given.
    void showCodes(const QList<int>& codes);

    QCheckBox* box(int code) const { return m_boxes.at(code); }

private:
    void clicked(int code, bool on);

    std::array<QCheckBox*, kRightBoxCount> m_boxes{};
    Store m_store;
};
