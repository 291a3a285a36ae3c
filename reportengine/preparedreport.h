#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "fontstyle.h"

// A prepared report: its pages as display lists, in millimetres from the paper's top
// left corner. Preview, printer and PDF paint the same lists, so what the preview shows
// is what prints; a page costs its items, never an image.
struct PageItem {
    enum class Kind : quint8 { Text, Line };
    Kind kind = Kind::Text;
    // Text: one laid-out line in its box (alignment applies inside it).
    // Line: from the top left to the bottom right corner of the box.
    QRectF box;
    QString text;
    int font = 0;  // index into PreparedReport::fonts
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    float lineWidth = 0;
};

struct PreparedPage {
    QSizeF size;  // mm, as it prints
    QList<PageItem> items;
};

struct PreparedReport {
    QList<PreparedPage> pages;
    QList<FontStyle> fonts;

    int fontIndex(const FontStyle& font);
    // The text items that contain the text (case not regarded), in page order.
    struct Place {
        int page = -1;
        int item = -1;
    };
    QList<Place> find(const QString& text) const;
    qsizetype itemCount() const;
};
