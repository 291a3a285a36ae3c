#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <memory>

#include "expression.h"
#include "fontstyle.h"

// A report template as read from its file: the page, the default font and the bands
// with their objects. Every length is in millimetres, measured from the band's top
// left corner for objects and from the paper's corner for the page margins.

struct TemplateObject {
    enum class Kind { Text, Line, Rect };
    Kind kind = Kind::Text;
    // Text and rectangle: the box. Line: from (x, y) to (x + width, y + height).
    double x = 0, y = 0, width = 0, height = 0;
    double lineWidth = 0.2;

    // Text only.
    QString text;               // literal text with [VARIABLE] expressions
    TextExpression expression;  // the text, parsed once
    FontStyle font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool stretch = false;  // grows downwards to hold every wrapped line
    // Sides of the frame drawn around the (stretched) box.
    bool frameLeft = false, frameTop = false, frameRight = false, frameBottom = false;
};

struct TemplateBand {
    enum class Kind {
        Title,
        PageHeader,
        PageFooter,
        MasterData,
        DetailData,
        DetailHeader,
        DetailFooter,
        GroupHeader,
        GroupFooter,
        Summary,
    };
    Kind kind = Kind::Title;
    double height = 0;
    bool stretch = false;  // grows with its stretching objects
    QString source;        // data bands: the data source they walk
    QString condition;     // group header: a new group starts when its text changes
    QList<TemplateObject> objects;
    int line = 0;  // where the band starts in the file, for messages

    // A data band: the detail data bands printed under each of its rows, each with the
    // optional header and footer that go before its first and after its last row.
    struct Detail {
        std::shared_ptr<TemplateBand> header;
        std::shared_ptr<TemplateBand> data;
        std::shared_ptr<TemplateBand> footer;
    };
    QList<Detail> details;
};

// A master data band with the group bands around it.
struct MasterSection {
    std::shared_ptr<TemplateBand> groupHeader;
    std::shared_ptr<TemplateBand> data;
    std::shared_ptr<TemplateBand> groupFooter;
};

struct ReportTemplate {
    QSizeF paperSize{210, 297};  // portrait or landscape as it will print
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    FontStyle font;

    std::shared_ptr<TemplateBand> title;
    std::shared_ptr<TemplateBand> pageHeader;
    std::shared_ptr<TemplateBand> pageFooter;
    QList<MasterSection> masters;  // printed one after another
    std::shared_ptr<TemplateBand> summary;

    double bodyHeight() const { return paperSize.height() - marginTop - marginBottom; }
    double bodyWidth() const { return paperSize.width() - marginLeft - marginRight; }
};
