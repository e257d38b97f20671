#pragma once
// A workbook read whole into memory: one table of cell texts per sheet, in the workbook's order.
// Rows and columns count from 0; a table is as wide as its widest row and as long as its last
// row that holds a cell, and every cell it does not hold reads as empty text. A row keeps only
// the cells the file holds, so a far cell costs no more than a near one.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct DataTable {
    std::string name;
    std::vector<std::map<std::size_t, std::string>> rows;  // each row: its cells by column
    std::size_t columnCount = 0;

    std::size_t RowCount() const { return rows.size(); }
    const std::string& Cell(std::size_t row, std::size_t column) const;
};

struct DataSet {
    std::vector<DataTable> tables;

    // The first table of that name (exact), or null.
    const DataTable* Find(std::string_view name) const;
};
