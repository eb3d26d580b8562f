// Reading configuration tables into records.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/common/text.h"
#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

/// One data row. A cell outside the table is empty, and a cell that is no number reads as nothing.
struct TableRow {
  const TableReader& table;
  int row;  ///< From 1.

  std::string text(int column) const { return std::string(table.getData(row, column)); }
  std::optional<int> number(int column) const { return toInt(table.getData(row, column)); }
  std::optional<std::int64_t> number64(int column) const { return toInt64(table.getData(row, column)); }
  std::optional<double> real(int column) const { return toReal(table.getData(row, column)); }
};

/// The rows after the header. A missing table is logged and has none.
QEL_FRAMEWORK_EXPORT std::vector<TableRow> readTable(const Host& host, std::string_view file);

/// While `records` is empty, fills it with `read(row)` of every row, in table order.
template <class Record, class Read>
void readTableOnce(const Host& host, std::string_view file, std::vector<Record>& records, Read read) {
  if (!records.empty()) return;
  for (const TableRow& row : readTable(host, file)) records.push_back(read(row));
}

/// The same by the number in column 0. The first row of a number wins, and a row without one is left out.
template <class Record, class Read>
void readTableOnce(const Host& host, std::string_view file, std::map<int, Record>& records, Read read) {
  if (!records.empty()) return;
  for (const TableRow& row : readTable(host, file)) {
    if (const auto key = row.number(0)) records.try_emplace(*key, read(row));
  }
}

}  // namespace qel
