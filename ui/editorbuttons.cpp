/*
 * Creates the save and cancel buttons parented to the window, with their hints, and a
 * right-aligned row holding them. The row has no parent until the caller adds it to a layout.
 */
#include "editorbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "hints.h"

EditorButtons makeEditorButtons(QWidget* window) {
    auto* save = new QPushButton(QStringLiteral("&Zapisz"), window);
    save->setObjectName(QStringLiteral("SBZapisz"));
    setHint(save, QStringLiteral("Zapisz zmiany"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), window);
    cancel->setObjectName(QStringLiteral("SBAnuluj"));
    setHint(cancel, QStringLiteral("Anuluj zmiany"));
    // Not auto-default, so focusing cancel does not take Enter away from the default save button.
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(save);
    row->addWidget(cancel);
    return {save, cancel, row};
}
