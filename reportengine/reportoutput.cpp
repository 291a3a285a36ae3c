/*
 * Paints prepared pages on any painter. paintPage draws one page's display list. print and
 * exportPdf set up a paged device for paintPages, which switches the layout before each further
 * page. Coordinates go from millimetres to textlayout's units, and from there to device pixels.
 */
#include "reportoutput.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "textlayout.h"

namespace reportoutput {

namespace {

// QPageSize takes portrait dimensions, so a wider page is turned and marked landscape: 297×210 mm
// becomes 210×297 in landscape. The margins are zero because item boxes already include the
// template's margins.
QPageLayout layoutOf(const PreparedPage& page) {
    const QSizeF size = page.size;
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Pages from..to (1-based, inclusive) onto a device whose page the painter covers.
bool paintPages(const PreparedReport& report, QPagedPaintDevice& device, int from, int to) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    for (int page = from; page <= to; ++page) {
        // The caller sets the first page's layout before the painter begins. Later pages, which
        // may differ in size, set their own layout before newPage.
        if (page > from) {
            device.setPageLayout(layoutOf(report.pages[page - 1]));
            device.newPage();
        }
        paintPage(painter, report, page - 1, pixelsPerMm);
    }
    return painter.end();
}

}  // namespace

void paintPage(QPainter& painter, const PreparedReport& report, int page, double pixelsPerMm,
               int highlightedItem) {
    if (page < 0 || page >= report.pages.size()) return;
    const PreparedPage& prepared = report.pages[page];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painter works in textlayout units, scaled to the device's pixels.
    const double scale = pixelsPerMm / textlayout::kUnitsPerMm;
    painter.scale(scale, scale);
    const auto units = [](const QRectF& mm) {
        return QRectF(mm.topLeft() * textlayout::kUnitsPerMm, mm.size() * textlayout::kUnitsPerMm);
    };
    QList<QFont> fonts;
    for (const FontStyle& style : report.fonts) fonts << textlayout::font(style);

    for (int i = 0; i < prepared.items.size(); ++i) {
        const PageItem& item = prepared.items[i];
        if (item.kind == PageItem::Kind::Line) {
            // The pen is at least 0.1 mm wide. Flat caps end each line at its box corners, so the
            // pieces of a split frame meet without overlapping.
            QPen pen(Qt::black, std::max(0.1, double(item.lineWidth)) * textlayout::kUnitsPerMm);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            const QRectF box = units(item.box);
            painter.drawLine(box.topLeft(), box.bottomRight());
            continue;
        }
        const QRectF box = units(item.box);
        // Filled before the text, so the marker lies behind it.
        if (i == highlightedItem) painter.fillRect(box, QColor(255, 230, 0, 160));
        painter.setPen(Qt::black);
        painter.setFont(fonts.value(item.font));
        painter.drawText(box, int(item.alignment) | Qt::TextSingleLine, item.text);
    }
    painter.restore();
}

bool print(const PreparedReport& report, QPrinter& printer) {
    if (report.pages.isEmpty()) return true;
    int from = 1, to = int(report.pages.size());
    // A from-page of 0 means all pages, and a to-page of 0 means up to the last page. A range of
    // 3..10 over 5 pages prints 3..5; a range that starts past the end prints nothing and still
    // succeeds.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
        if (from > to) return true;
    }
    // Full page, so the origin is the paper's corner, where item coordinates start.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(report.pages[from - 1]));
    return paintPages(report, printer, from, to);
}

bool exportPdf(const PreparedReport& report, const QString& path, const QString& title) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool painted = true;
    {
        QPdfWriter writer(&file);
        writer.setResolution(int(textlayout::kUnitsPerInch));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quilvane Norvex"));
        if (!report.pages.isEmpty()) writer.setPageLayout(layoutOf(report.pages.first()));
        painted = report.pages.isEmpty() || paintPages(report, writer, 1, int(report.pages.size()));
    }
    file.close();
    return painted && file.error() == QFileDevice::NoError;
}

}  // namespace reportoutput
