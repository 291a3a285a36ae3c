#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QString>
#include <QTest>
#include <QWidget>

// Types as a person does: ASCII through keyClicks, other letters as key events that
// carry only their text (keyClicks asserts on them in Qt 6.4).
inline void type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClicks(widget, QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A masked date field emptied and typed anew as a person does: click into it, select all,
// delete, then the digits (the mask steps over its separators).
inline void retypeDate(QWidget* field, const QString& digits) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, digits);
}

// A click on a column's title, as the user sorts a list.
inline void clickColumnTitle(QHeaderView* header, int section) {
    // Only a list on screen has titles to click.
    if (!header->isVisible()) {
        header->window()->show();
        (void)QTest::qWaitForWindowExposed(header->window());
    }
    const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// A double click on a cell of a list, as a person opens a row.
inline void doubleClickCell(QAbstractItemView* view, const QModelIndex& index) {
    if (!view->isVisible()) {
        view->window()->show();
        (void)QTest::qWaitForWindowExposed(view->window());
    }
    view->scrollTo(index);
    // The system sends a press and release before the double click; an item view only
    // counts a double click on the cell that took that first press.
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// A row of a drop-down list chosen as a person does: F4 opens the list, a click picks the
// row and closes it. False when the list has no such row or did not take the click.
inline bool pickFromList(QComboBox* combo, int row) {
    if (row < 0 || row >= combo->count()) return false;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    if (!list->isVisible()) return false;
    const QModelIndex index = list->model()->index(row, combo->modelColumn(), list->rootIndex());
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return combo->currentIndex() == row && !list->isVisible();
}
inline bool pickFromList(QComboBox* combo, const QString& text) {
    return pickFromList(combo, combo->findText(text));
}
