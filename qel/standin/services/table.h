// A tab-separated table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qel/host/table_reader.h"
#include "qel/standin/export.h"

namespace qel::standin {

class QEL_STANDIN_EXPORT Table final : public TableReader {
 public:
  Table() = default;
  /// A copy that the original's changes leave alone.
  Table(const Table& other) : rows_(other.rows_) {}
  Table& operator=(const Table&) = delete;

  /// Adds the rows of one more file, which may leave columns out or reorder them. Throws `std::invalid_argument` for
  /// a column that the first file lacks.
  void append(std::string_view text);
  /// Rows whose header names some of the columns, the first of them the key. Each replaces those cells in every row
  /// of its key, or else is added with the other cells empty. Throws `std::invalid_argument` for an unknown column.
  void put(std::string_view text);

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
