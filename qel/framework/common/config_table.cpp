/*
 * Lists a table's data rows, each a reference to the host's reader with a row number.
 */
#include "qel/framework/common/config_table.h"

#include <fmt/core.h>

namespace qel {

std::vector<TableRow> readTable(const Host& host, std::string_view file) {
  std::vector<TableRow> rows;
  if (const TableReader* table = host.tableReaders.getTableReader(file)) {
    // Skips the header: three lines give rows 1 and 2.
    for (int row = 1; row < table->getLineCount(); ++row) rows.push_back({*table, row});
  } else {
    host.log.write(fmt::format("The table {} is missing", file));
  }
  return rows;
}

}  // namespace qel
