// A tab-separated table.
#include "qel/standin/services/table.h"

#include <algorithm>
#include <stdexcept>

#include "qel/framework/common/text.h"

namespace qel::standin {
namespace {

using Row = std::vector<std::string>;

// Keeps rows of text cells under a header in row 0 and merges further texts into them by column
// name. `append` and `put` both cut their text with `rowsOf`, which skips empty lines and those
// that start with "# ", and both check the column names before they write a data row, so an
// unknown column leaves the table as it was. Readers get views into the stored cells, which a
// later change can invalidate.
std::vector<Row> rowsOf(std::string_view text) {
  std::vector<Row> rows;
  for (auto line : Split(text, "\n")) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with("# ")) continue;
    const auto cells = Split(line, "\t");
    rows.emplace_back(cells.begin(), cells.end());
  }
  return rows;
}

std::size_t placeOf(const Row& header, std::string_view column) {
  return std::ranges::find(header, column) - header.begin();
}

}  // namespace

void Table::append(std::string_view text) {
  auto rows = rowsOf(text);
  if (rows.empty()) return;
  const Row& names = rows.front();
  if (rows_.empty()) rows_.push_back(names);
  // A copy, because the loop below grows `rows_`, which can move its rows and leave a reference to
  // the first one dangling.
  const Row header = rows_.front();
  for (const auto& name : names) {
    if (placeOf(header, name) == header.size()) throw std::invalid_argument("the table has no column '" + name + "'");
  }
  for (std::size_t row = 1; row < rows.size(); ++row) {
    // Under the same header a row goes in whole, at its own length, so a stored row can be shorter
    // than the header.
    if (names == header) {
      rows_.push_back(std::move(rows[row]));
      continue;
    }
    auto& cells = rows_.emplace_back(header.size());
    for (std::size_t column = 0; column < std::min(names.size(), rows[row].size()); ++column) {
      cells[placeOf(header, names[column])] = std::move(rows[row][column]);
    }
  }
}

void Table::put(std::string_view text) {
  const auto rows = rowsOf(text);
  if (rows.empty() || rows_.empty()) return append(text);
  std::vector<std::size_t> places;
  for (const auto& name : rows.front()) {
    places.push_back(placeOf(rows_.front(), name));
    if (places.back() == rows_.front().size()) throw std::invalid_argument("the table has no column '" + name + "'");
  }
  for (auto change = rows.begin() + 1; change != rows.end(); ++change) {
    const auto write = [&](Row& row) {
      row.resize(std::max(row.size(), rows_.front().size()));
      // With the header id, name, cost, a change of id 7 and cost 30 keeps the name in an existing
      // row 7; a new row gets an empty name.
      for (std::size_t i = 0; i < places.size(); ++i) row[places[i]] = i < change->size() ? (*change)[i] : "";
    };
    const std::string key = change->empty() ? "" : change->front();
    bool found = false;
    for (auto row = rows_.begin() + 1; row != rows_.end(); ++row) {
      // A row too short to reach the key column counts as having an empty key.
      if (places.front() < row->size() ? (*row)[places.front()] == key : key.empty()) {
        write(*row);
        found = true;
      }
    }
    // The next changes search this row too, so a new key that comes twice is added once and then
    // overwritten.
    if (!found) write(rows_.emplace_back());
  }
}

std::string_view Table::getData(int row, int column) const {
  if (row < 0 || row >= getLineCount() || column < 0 || column >= std::ssize(rows_[row])) return {};
  return rows_[row][column];
}

std::string_view Table::cell(int row, std::string_view column) const {
  if (rows_.empty()) return {};
  const auto place = placeOf(rows_.front(), column);
  return place < rows_.front().size() ? getData(row, static_cast<int>(place)) : std::string_view();
}

int Table::number(int row, std::string_view column) const { return toInt(cell(row, column)).value_or(0); }

}  // namespace qel::standin
