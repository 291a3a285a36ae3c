#pragma once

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
