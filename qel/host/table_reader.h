// The configuration tables.
#pragma once

#include <string_view>

#include "qel/host/interface.h"

namespace qel {

/// Row 0 is the header. Every cell is text.
class TableReader : public Interface {
 public:
  virtual int getLineCount() const = 0;
  /// Empty outside the table.
  virtual std::string_view getData(int row, int column) const = 0;
};

class TableReaderManager : public Interface {
 public:
  /// Null when there is no such file. A reader lasts for the whole run.
  virtual const TableReader* getTableReader(std::string_view file) = 0;
};

}  // namespace qel
