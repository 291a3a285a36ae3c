#pragma once

#include <functional>

#include "bandrenderer.h"
#include "preparedreport.h"
#include "reporttemplate.h"

// Why a report could not be prepared, in words for the user.
struct PreparationError {
    QString message;
};

// Lays rendered bands out on pages: a band goes whole onto the page where it fits, or
// onto the next one; only a band taller than a page is split, between its lines. Each
// new page is announced first, then gets its top bands (the title on the first, the
// page header on every one); the page footer is rendered when the page is full.
class PageBuilder {
public:
    struct Hooks {
        std::function<void()> pageStarted;
        std::function<void(int pageIndex)> pageTop;  // calls placeFixed()
        std::function<RenderedBand()> pageFooter;    // empty: the template has none
    };
    static constexpr int kMaxPages = 50000;

    PageBuilder(const ReportTemplate& report, PreparedReport& output, Hooks hooks);

    // Starts the first page before any data source is walked: the program hears of it
    // first, as of every page.
    void begin();
    // Throws PreparationError past kMaxPages.
    void place(const RenderedBand& band);
    // At the current position, never moved or split.
    void placeFixed(const RenderedBand& band);
    // Closes the last page; a report with nothing to print still gets one page.
    void finish();

private:
    void newPage();
    void closePage();
    double bodyBottom() const;
    void put(const PageItem& item, double dy);
    void split(const RenderedBand& band);

    const ReportTemplate& m_template;
    PreparedReport& m_output;
    Hooks m_hooks;
    bool m_open = false;
    bool m_fresh = false;  // no band but the page's top bands on it yet
    double m_cursor = 0;   // mm from the paper's top
};
