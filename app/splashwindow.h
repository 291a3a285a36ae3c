#pragma once

#include <QWidget>

// The borderless window that shows the program's name over its logo while the
// program creates its windows.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Shows the window and lets it paint before the program goes on working.
    void showAndPaint();

    // Keeps the window up one more second, then closes it; the program stays
    // responsive meanwhile.
    void closeAfterPause(int milliseconds = 1000);

protected:
    void paintEvent(QPaintEvent* event) override;
};
