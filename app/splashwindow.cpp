/*
 * Draws a fixed-size, frameless, always-on-top window centred on the primary screen: a vertical
 * gradient, a ring around a filled curved stroke, and a title and subtitle beneath. showAndPaint
 * paints at once and drains pending events, so the window appears even while the caller then
 * blocks. closeAfterPause waits in a local event loop, so events keep being handled before the
 * window closes.
 */
#include "splashwindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setWindowTitle(QStringLiteral("Quilvane Norvex"));
    setAccessibleName(QStringLiteral("Quilvane Norvex"));
    setFixedSize(480, 280);
    // Without a primary screen the window stays at its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::showAndPaint() {
    show();
    raise();
    repaint();
    // repaint draws immediately, and processing events lets the window system actually show it
    // before the caller's long work starts.
    QCoreApplication::processEvents();
}

void SplashWindow::closeAfterPause(int milliseconds) {
    // A nested event loop quit by a single-shot timer pauses without freezing the program; for
    // example, 1000 ms keeps painting and input alive for one second.
    QEventLoop pause;
    QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
    pause.exec();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0.0, QColor(0x1f, 0x4e, 0x79));
    background.setColorAt(1.0, QColor(0x0b, 0x24, 0x3b));
    painter.fillRect(rect(), background);

    // The logo: a quill-like stroke in a ring.
    const QPointF centre(width() / 2.0, 105);
    painter.setPen(QPen(QColor(0xf2, 0xb7, 0x05), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 52, 52);
    QPainterPath quill;
    quill.moveTo(centre + QPointF(-26, 30));
    quill.cubicTo(centre + QPointF(-10, -10), centre + QPointF(10, -30), centre + QPointF(30, -34));
    // The second curve returns to the start point, closing the shape so the white brush fills the
    // area between the two curves.
    quill.cubicTo(centre + QPointF(18, -8), centre + QPointF(0, 14), centre + QPointF(-26, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xff, 0xff));
    painter.drawPath(quill);

    QFont title = font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 170, width(), 50), Qt::AlignCenter,
                     QStringLiteral("Quilvane Norvex"));

    QFont small = font();
    small.setPointSize(10);
    painter.setFont(small);
    painter.setPen(QColor(0xc8, 0xd6, 0xe5));
    painter.drawText(QRect(0, 225, width(), 30), Qt::AlignCenter,
                     QStringLiteral("Ewidencja zleceń • wersja 3.0"));
}
