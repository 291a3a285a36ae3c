/*
 * Shows an always-on-top tool dialog that lists the products from products() in a combo box, each
 * item carrying its product code as data, beside a default OK button. choose() focuses the list,
 * runs the dialog modally and returns the code of the current item. Enter pressed in the list is
 * caught by the event filter and accepts the dialog, as OK does.
 */
#include "tfselectsoft.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "products.h"

namespace stashwell {

TfSelectSoft::TfSelectSoft(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TfSelectSoft"));
    setWindowTitle(QStringLiteral("Wybierz program"));

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("listaProgramow"));
    m_list->setAccessibleName(QStringLiteral("Wybierz program"));
    for (const Product& product : products()) m_list->addItem(product.shownName, product.code);
    // Nothing is chosen until the user chooses: closing then names no product.
    m_list->setCurrentIndex(-1);
    m_list->setMinimumWidth(200);
    m_list->installEventFilter(this);

    m_ok = new QPushButton(QStringLiteral("  &OK    "), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_ok);
    // Fixed at the size the layout asks for, so the window cannot be resized.
    setFixedSize(sizeHint());
}

bool TfSelectSoft::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the closed list confirms the choice, as OK does.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true consumes the key, so the combo box does not also handle it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TfSelectSoft::choose() {
    m_list->setFocus();
    exec();
    // The result of exec() is not checked, so closing the window after picking an item still
    // returns that item's code.
    return m_list->currentData().toString();
}

}  // namespace stashwell
