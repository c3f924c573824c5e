/*
 * Places blocks from top to bottom in a single pass, tracking the page, the height used and
 * whether the last block was a table row.
 */
#include "models/report_pages.h"

namespace vorlan {

ReportPages FlowReport(const std::vector<ReportBlock>& blocks, int bodyHeight, int headerHeight) {
    ReportPages pages;
    int page = 0;
    int y = 0;
    bool rowsOnPage = false;
    for (const ReportBlock& block : blocks) {
        const bool needsHeader = block.tableRow && !rowsOnPage;
        const int needed = block.height + (needsHeader ? headerHeight : 0);
        // With y at 0 no break is made, so an oversized block leaves no empty page before it.
        if (y > 0 && y + needed > bodyHeight) {
            ++page;
            y = 0;
            rowsOnPage = false;
        }
        // Tested again because a page break above resets rowsOnPage.
        if (block.tableRow && !rowsOnPage) {
            pages.headers.push_back({page, y});
            y += headerHeight;
        }
        rowsOnPage = block.tableRow;
        pages.blocks.push_back({page, y});
        y += block.height;
    }
    pages.pageCount = page + 1;
    return pages;
}

}  // namespace vorlan
