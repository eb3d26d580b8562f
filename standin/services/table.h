// A tab-separated table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/table_reader.h"

namespace qel::standin {

class Table final : public TableReader {
 public:
  /// Adds the rows of one more file, which may leave columns out or reorder them. Throws `std::invalid_argument` for
  /// a column that the first file lacks.
  void append(std::string_view text);

  int getLineCount() const override { return static_cast<int>(rows_.size()); }
  std::string_view getData(int row, int column) const override;
  /// By the column's name; empty outside the table. The data begin at row 1.
  std::string_view cell(int row, std::string_view column) const;
  /// 0 for a cell that is no number.
  int number(int row, std::string_view column) const;

 private:
  std::vector<std::vector<std::string>> rows_;
};

/// One row of a table, read by its columns' names.
struct TableRow {
  std::string_view cell(std::string_view column) const { return table.cell(index, column); }
  std::string text(std::string_view column) const { return std::string(cell(column)); }
  int number(std::string_view column) const { return table.number(index, column); }

  const Table& table;
  int index;
};

}  // namespace qel::standin
