#pragma once

#include <QObject>

class QAbstractItemView;

// Makes the mouse wheel move the current row of a list instead of scrolling it:
// one notch (120 units) is one row, away from the user moves up.
class WheelFilter : public QObject {
    Q_OBJECT
public:
    explicit WheelFilter(QObject* parent = nullptr);

    // Installs the filter on the list and its viewport; installing twice is harmless.
    void install(QAbstractItemView* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
