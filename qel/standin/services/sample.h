// The sample data, as docs/sample_data.md describes it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qel/standin/export.h"
#include "qel/standin/services/table.h"

namespace qel::standin {

struct Script;

/// "file:line: why".
struct QEL_STANDIN_EXPORT SampleError : std::runtime_error {
  using std::runtime_error::runtime_error;
  SampleError(const std::string& path, int line, const std::string& why)
      : runtime_error(path + ":" + std::to_string(line) + ": " + why) {}
  SampleError(const SampleError&) = default;
  SampleError& operator=(const SampleError&) = default;
  /// Out of line, so that the class's type information and virtual table live in qel's library alone.
  ~SampleError() override;
};

struct SampleFile {
  std::string path;
  std::string text;
  std::string folder;  ///< Below the sample's root, such as "league/shop".
  std::string name;    ///< Without its extension.
};

/// An entry of the main page.
struct MenuEntry {
  int place = 0;  ///< The menu is in this order.
  std::string caption;
  std::string action;  ///< For `Stage::perform`.
};

/// A copy is cheap: it shares what was read, and only the copy sees what is set or removed on it.
class QEL_STANDIN_EXPORT Sample {
 public:
  /// Reads every folder in and below `root`. Throws `SampleError`.
  explicit Sample(const std::filesystem::path& root);

  // Null for what the sample lacks. A result lasts until that entry is set or removed.
  const std::string* text(std::string_view key) const;
  const std::string* setting(std::string_view key) const;
  /// By file name, such as "Tools.txt".
  std::shared_ptr<const Table> table(std::string_view file) const;
  /// Calls `visit(TableRow)` for each data row, if there is such a table.
  template <class Visit>
  void forEachRow(std::string_view file, Visit visit) const {
    const auto found = table(file);
    for (int row = 1; found && row < found->getLineCount(); ++row) visit(TableRow{*found, row});
  }
  /// The first row with that value in that column.
  std::optional<TableRow> findRow(std::string_view file, std::string_view column, std::string_view value) const;
  /// With or without ".ptxi".
  const SampleFile* layout(std::string_view name) const;

  /// Those that were read, in alphabetical order.
  std::vector<std::string> layoutNames() const;
  const std::vector<SampleFile>& tours() const;
  const std::vector<MenuEntry>& menu() const;
  const Script& script() const;
  /// The texts, settings and opcodes that lost to an earlier, different definition.
  const std::vector<std::string>& conflicts() const;

  void setText(std::string_view key, std::string_view text);
  void setSetting(std::string_view key, std::string_view value);
  /// The text of a table file, header included.
  void setTable(std::string_view file, std::string_view text);
  /// Changes or adds rows as `Table::put` does. Throws `std::invalid_argument` when the sample has no such table.
  void setRows(std::string_view file, std::string_view rows);
  void setLayout(std::string_view name, std::string_view xml);
  void removeText(std::string_view key);
  void removeSetting(std::string_view key);
  void removeTable(std::string_view file);
  void removeLayout(std::string_view name);

 private:
  /// In the overlay, null stands for a removed entry.
  template <class T>
  using Entries = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  struct Named {
    Entries<std::string> texts;
    Entries<std::string> settings;
    Entries<Table> tables;
    Entries<SampleFile> layouts;
  };
  struct Files;

  template <class T>
  std::shared_ptr<const T> find(Entries<T> Named::*entries, std::string_view name) const;

  std::shared_ptr<const Files> files_;
  Named overlay_;
};

}  // namespace qel::standin
