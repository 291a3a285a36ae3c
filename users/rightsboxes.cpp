/*
 * Builds one check box per entry of the right table, keyed by code: code 0 as a captioned box
 * above a grid whose header row holds the three column names and whose rows follow the order in
 * which the table first names them. Each click goes to clicked, which asks the store and puts the
 * box back when the store is missing or refuses; the show methods only set boxes and store
 * nothing.
 */
#include "rightsboxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

RightsBoxes::RightsBoxes(QWidget* parent) : QWidget(parent) {
    const QStringList columns = {QStringLiteral("Odczyt"), QStringLiteral("Zapis"),
                                 QStringLiteral("Dostęp")};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    for (int c = 0; c < columns.size(); ++c) {
        auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(columns[c]), this);
        // Grid column 0 holds the row labels, so column name c goes to grid column c + 1.
        grid->addWidget(heading, 0, c + 1, Qt::AlignHCenter);
    }
    QStringList rows;
    for (const RightBox& right : rightBoxes()) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("cbUpr%1").arg(right.code));
        m_boxes[right.code] = box;
        connect(box, &QCheckBox::clicked, this,
                [this, code = right.code](bool on) { clicked(code, on); });
        // Code 0 has no column; it only gets its caption here and is laid out above the grid.
        if (right.column.isEmpty()) {
            box->setText(right.row);
            continue;
        }
        // A new row name adds a grid row at the count of names so far, so the first lands at row 1
        // under the headings. Boxes go into the last row added, so the entries of one row must
        // follow each other in the table.
        if (!rows.contains(right.row)) {
            rows.append(right.row);
            grid->addWidget(new QLabel(right.row, this), int(rows.size()), 0);
        }
        box->setAccessibleName(right.row + QStringLiteral(" - ") + right.column);
        grid->addWidget(box, int(rows.size()), int(columns.indexOf(right.column)) + 1,
                        Qt::AlignHCenter);
    }
    // Column 4, past the three box columns, takes the spare width so the boxes stay packed to the
    // left.
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_boxes[0]);
    layout->addLayout(grid);
    layout->addStretch(1);
    clear();
}

void RightsBoxes::clear() {
    for (QCheckBox* box : m_boxes) {
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void RightsBoxes::showAdministrator() {
    for (QCheckBox* box : m_boxes) {
        box->setChecked(true);
        box->setEnabled(false);
    }
}

void RightsBoxes::showCodes(const QList<int>& codes) {
    // Every code from 0 to kRightBoxCount - 1 is set, code 0 included; a code outside that range
    // in the list is ignored.
    for (int code = 0; code < kRightBoxCount; ++code) {
        m_boxes[code]->setEnabled(true);
        m_boxes[code]->setChecked(codes.contains(code));
    }
}

void RightsBoxes::clicked(int code, bool on) {
    // A box that shows a right the database does not hold would mislead whoever looks.
    if (!m_store || !m_store(code, on)) m_boxes[code]->setChecked(!on);
}
