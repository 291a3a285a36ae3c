/*
 * Shows one prepared page by painting it through reportoutput::paintPage, the same drawing the
 * printer gets. show() sizes the widget to the page, so its scroll area can scroll it, and
 * itemRect() gives the pixel box to scroll to.
 */
#include "pageview.h"

#include <QPainter>

#include "reportoutput.h"

PageView::PageView(const PreparedReport& report, QWidget* parent)
    : QWidget(parent), m_report(report) {
    setObjectName(QStringLiteral("pageView"));
    setAccessibleName(QStringLiteral("Strona raportu"));
    setFocusPolicy(Qt::StrongFocus);
}

void PageView::show(int page, double pixelsPerMm, int highlightedItem) {
    m_page = page;
    m_pixelsPerMm = pixelsPerMm;
    m_highlighted = highlightedItem;
    resize(sizeHint());
    update();
}

QSize PageView::sizeHint() const {
    if (m_page < 0 || m_page >= m_report.pages.size()) return {};
    const QSizeF mm = m_report.pages[m_page].size;
    return (mm * m_pixelsPerMm).toSize() + QSize(1, 1);
}

QRect PageView::itemRect(int item) const {
    if (m_page < 0 || m_page >= m_report.pages.size()) return {};
    const QList<PageItem>& items = m_report.pages[m_page].items;
    if (item < 0 || item >= items.size()) return {};
    const QRectF box = items[item].box;
    // Millimetres to pixels, rounded outward: a 30×4 mm box at 10,20 mm, at 3 px/mm, covers 30,60
    // to 120,72.
    return QRectF(box.topLeft() * m_pixelsPerMm, box.size() * m_pixelsPerMm).toAlignedRect();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    reportoutput::paintPage(painter, m_report, m_page, m_pixelsPerMm, m_highlighted);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
