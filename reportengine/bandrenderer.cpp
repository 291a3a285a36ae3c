/*
 * Lays out one report band for the current rows. renderBand evaluates every text object once in
 * template order, then places the objects from top to bottom, moving each one down by the growth
 * of the objects that ended above it. renderText breaks a text into lines, stretches or clips its
 * box, places the lines vertically and draws its frame. Line and frame edges become Line items
 * through lineItem and addFrame, and fonts are registered in the report as texts are laid out.
 */
#include "bandrenderer.h"

#include <algorithm>
#include <numeric>

#include "textlayout.h"

namespace {

PageItem lineItem(double x1, double y1, double x2, double y2, double width) {
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.box = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    item.lineWidth = float(width);
    return item;
}

void addFrame(QList<PageItem>& items, const QRectF& box, bool left, bool top, bool right,
              bool bottom, double width) {
    if (top) items << lineItem(box.left(), box.top(), box.right(), box.top(), width);
    if (left) items << lineItem(box.left(), box.top(), box.left(), box.bottom(), width);
    if (right) items << lineItem(box.right(), box.top(), box.right(), box.bottom(), width);
    if (bottom) items << lineItem(box.left(), box.bottom(), box.right(), box.bottom(), width);
}

// The height the text object takes.
double renderText(const TemplateObject& object, const QString& text, PreparedReport& report,
                  QList<PageItem>& items) {
    const double lineHeight = textlayout::lineHeight(object.font);
    QStringList lines = textlayout::lines(text, object.font, object.width, object.wordWrap);
    double height = object.height;
    if (object.stretch) {
        height = std::max(height, lines.size() * lineHeight);
    } else {
        // A box that is not to stretch shows the lines it holds, and at least the first.
        const qsizetype fit = std::max<qsizetype>(1, qsizetype(height / lineHeight + 0.01));
        if (lines.size() > fit) lines.resize(fit);
    }
    double top = object.y;
    const double textHeight = lines.size() * lineHeight;
    // The offsets use the final height; a stretched box is at least as tall as its text, so its
    // offsets are never negative.
    if (object.alignment & Qt::AlignBottom)
        top += height - textHeight;
    else if (object.alignment & Qt::AlignVCenter)
        top += (height - textHeight) / 2;
    const int font = report.fontIndex(object.font);
    for (const QString& line : lines) {
        // Empty lines get no item but still take their line's height.
        if (!line.isEmpty()) {
            PageItem item;
            item.box = QRectF(object.x, top, object.width, lineHeight);
            item.text = line;
            item.font = font;
            // Each item is exactly one line high, so the vertical alignment is already in top and
            // only the horizontal part is kept.
            item.alignment = (object.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            items << item;
        }
        top += lineHeight;
    }
    addFrame(items, QRectF(object.x, object.y, object.width, height), object.frameLeft,
             object.frameTop, object.frameRight, object.frameBottom, object.lineWidth);
    return height;
}

}  // namespace

RenderedBand renderBand(const TemplateBand& band, const TextExpression::Resolver& variable,
                        PreparedReport& report) {
    const QList<TemplateObject>& objects = band.objects;
    // Texts are evaluated in the template's order, whatever their places.
    QStringList texts;
    for (const TemplateObject& object : objects)
        texts << (object.kind == TemplateObject::Kind::Text ? object.expression.evaluate(variable)
                                                            : QString());
    QList<int> order(objects.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps template order among objects with the same y.
    std::stable_sort(order.begin(), order.end(),
                     [&objects](int a, int b) { return objects[a].y < objects[b].y; });

    // An object moves down by as much as the objects above it grew.
    struct Growth {
        double bottom;  // where the object ended in the template
        double by;      // how much further down it ends now
    };
    QList<Growth> grown;
    RenderedBand rendered;
    double bottom = band.height;
    for (int index : order) {
        TemplateObject object = objects[index];
        double shift = 0;
        for (const Growth& g : grown)
            if (g.bottom <= object.y + 0.001) shift = std::max(shift, g.by);
        const double declaredBottom = object.y + std::max(0.0, object.height);
        object.y += shift;
        double height = object.height;
        switch (object.kind) {
            case TemplateObject::Kind::Text:
                height = renderText(object, texts[index], report, rendered.items);
                break;
            case TemplateObject::Kind::Line:
                rendered.items << lineItem(object.x, object.y, object.x + object.width,
                                           object.y + object.height, object.lineWidth);
                break;
            case TemplateObject::Kind::Rect:
                addFrame(rendered.items, QRectF(object.x, object.y, object.width, object.height),
                         true, true, true, true, object.lineWidth);
                break;
        }
        // Growth adds up: an object shifted 15 that grows by 5 itself records 20, and an object
        // moved but not grown still records its shift, so the objects below it follow. Negative
        // heights count as zero.
        const double by = shift + std::max(0.0, height - std::max(0.0, object.height));
        if (by > 0) grown.append({declaredBottom, by});
        bottom = std::max(bottom, object.y + std::max(0.0, height));
    }
    // A band that does not stretch keeps its template height, even when objects reach below it.
    rendered.height = band.stretch ? bottom : band.height;
    return rendered;
}
