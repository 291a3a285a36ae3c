#pragma once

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
