/*
 * Creates a label owned by the parent, named heading, in the parent's font made bold and 1.4 times
 * larger, so 9 points become 12.6.
 */
#include "windowheading.h"

#include <QLabel>

QLabel* windowHeading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QStringLiteral("heading"));
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    heading->setFont(font);
    return heading;
}
