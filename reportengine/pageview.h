#pragma once

#include <QWidget>

#include "preparedreport.h"

// One prepared page as it will print, at a scale, with a found text marked.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(const PreparedReport& report, QWidget* parent = nullptr);

    void show(int page, double pixelsPerMm, int highlightedItem = -1);
    int page() const { return m_page; }
    // Where an item of the shown page lies on the widget.
    QRect itemRect(int item) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PreparedReport& m_report;
    int m_page = 0;
    double m_pixelsPerMm = 3;
    int m_highlighted = -1;
};
