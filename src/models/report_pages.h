#pragma once

// The pages of the report: its blocks (the fields, each table row, the strips) flow down the
// pages in order; a block is never split across a page break, and every page on which table
// rows stand begins them with the table's column headers. Heights are in any one unit.

#include <vector>

namespace vorlan {

struct ReportBlock {
    int height = 0;
    bool tableRow = false;
};

struct BlockPlace {
    int page = 0;  // 0 is the first page
    int top = 0;   // from the top of the page's body
    friend bool operator==(const BlockPlace&, const BlockPlace&) = default;
};

struct ReportPages {
    std::vector<BlockPlace> blocks;   // one per block, in order
    std::vector<BlockPlace> headers;  // the column headers, one per page that holds table rows
    int pageCount = 1;
};

// A block goes on the next page when it does not fit below the blocks before it; a table row
// that opens a page or follows other blocks takes the column headers (`headerHeight`) above it,
// and goes on the next page with them when both do not fit. A block taller than a page body
// stands alone at the top of a page.
ReportPages FlowReport(const std::vector<ReportBlock>& blocks, int bodyHeight, int headerHeight);

}  // namespace vorlan
