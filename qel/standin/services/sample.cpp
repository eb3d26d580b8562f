// Reads the sample data.
#include "qel/standin/services/sample.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "qel/framework/common/text.h"
#include "qel/standin/server/script.h"
#include "qel/standin/services/words.h"

namespace qel::standin {
namespace {

namespace fs = std::filesystem;

/// Below the root, "common" first and then in alphabetical order.
std::vector<fs::path> filesIn(const fs::path& root) {
  // Checked first because the directory iterator would fail with its own filesystem error, while
  // callers expect `SampleError`.
  if (!fs::is_directory(root)) throw SampleError(root.string() + ": no such folder");
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root));
  }
  // Directory iteration has no fixed order, so this sort alone decides which definition is read
  // first. False sorts before true: "common/texts.txt" has the key (false, ...) and comes before
  // "arena/texts.txt" with (true, ...). `addValues` keeps the first value of a key and `addRows`
  // appends in this order, so both depend on it.
  std::ranges::sort(paths, {},
                    [](const fs::path& path) { return std::tuple(*path.begin() != "common", path.generic_string()); });
  return paths;
}

SampleFile readFile(const fs::path& path, const fs::path& folder) {
  // Binary mode keeps the bytes as they are, so a "\r" before the line end survives and the line
  // readers have to allow for it.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw SampleError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return {path.string(), std::move(text).str(), folder.generic_string(), path.stem().string()};
}

/// Calls `visit(line, number)` for each line that is neither blank nor a comment.
template <class Visit>
void forEachLine(const SampleFile& file, Visit visit) {
  // Skipped lines are counted too, so that the number in an error message is the line's real place
  // in the file, from 1.
  int number = 0;
  for (auto line : Split(file.text, "\n")) {
    ++number;
    line = trim(line);
    if (!line.empty() && !line.starts_with('#')) visit(line, number);
  }
}

std::string unescaped(std::string_view text) {
  static constexpr std::string_view kLetters = "nts\\";
  static constexpr std::string_view kMeanings = "\n\t \\";
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // An escape needs a following character that is in `kLetters`; its position there picks the
    // meaning. So `\s` gives a space, while `\x` and a backslash at the end of the text stay as
    // written.
    const auto escape = text[at] == '\\' && at + 1 < text.size() ? kLetters.find(text[at + 1]) : kLetters.npos;
    if (escape != kLetters.npos) ++at;
    result += escape != kLetters.npos ? kMeanings[escape] : text[at];
  }
  return result;
}

/// "[place] caption verb target".
MenuEntry menuEntry(const SampleFile& file, std::string_view line, int number) {
  static constexpr std::string_view kVerbs[] = {"push", "change", "activity", "call"};
  const auto [first, rest] = splitFirstWord(line);
  const auto place = toInt(first);
  // Without a leading number the first word belongs to the caption, so the whole line is split and
  // not just the rest.
  const auto words = splitWords(place ? rest : line);
  // The size test has to come first, since `end()[-2]` is only valid with two words or more.
  if (words.size() < 3 || std::ranges::count(kVerbs, words.end()[-2]) == 0) {
    throw SampleError(file.path, number, "expected a caption, then push, change, activity or call, then a target");
  }
  const auto verb = words.end() - 2;
  if (*verb == "activity" && !toInt(words.back()))
    throw SampleError(file.path, number, "an activity's type is a number");
  // "3 Daily Shop push ShopPage" gives place 3, caption "Daily Shop" and action "push ShopPage".
  // Without the 3 the place is the largest int, which sorts the entry behind the numbered ones.
  return {place.value_or(std::numeric_limits<int>::max()), fmt::format("{}", fmt::join(words.begin(), verb, " ")),
          *verb + ' ' + words.back()};
}

std::string_view layoutName(std::string_view name) {
  // Lookups, sets and removals of layouts all pass through here, so "Shop" and "Shop.ptxi" reach
  // the same entry. Other endings are kept.
  return name.ends_with(".ptxi") ? name.substr(0, name.rfind('.')) : name;
}

}  // namespace

// What one reading of the folders gathers. It is filled through a writable pointer in the
// constructor and is const from then on, because copies of a `Sample` share it.
struct Sample::Files {
  void read(const fs::path& root);
  void addValues(const SampleFile& file, Entries<std::string>& values, std::string_view prefix);
  void addRows(const SampleFile& file);
  void addLayout(const SampleFile& file);

  Named named;
  // The key is the file name without its extension, whereas `named.tables` has it with ".txt";
  // both point to the same table.
  std::map<std::string, std::shared_ptr<Table>> growingTables;  ///< Those of `named`, writable while reading.
  std::vector<SampleFile> tours;
  std::vector<MenuEntry> menu;
  Script script;
  std::vector<std::string> conflicts;
};

void Sample::Files::read(const fs::path& root) {
  // Held back until every folder is read, because `readScript` takes all the rules in one call.
  std::vector<SampleFile> rules;
  for (const auto& path : filesIn(root)) {
    const auto folder = path.parent_path();
    // The kind is the file's direct parent folder, and the folder above that is what gets
    // recorded: "league/shop/tables/Tools.txt" is a table of "league/shop". Files that match no
    // branch are ignored.
    const auto isIn = [&](const char* kind, const char* extension) {
      return folder.filename() == kind && path.extension() == extension;
    };
    if (isIn("tables", ".txt")) {
      addRows(readFile(root / path, folder.parent_path()));
    } else if (isIn("layouts", ".xml")) {
      addLayout(readFile(root / path, folder.parent_path()));
    } else if (isIn("server", ".txtpb")) {
      rules.push_back(readFile(root / path, folder.parent_path()));
    } else if (isIn("tours", ".tour")) {
      tours.push_back(readFile(root / path, folder.parent_path()));
    } else if (path.filename() == "texts.txt") {
      addValues(readFile(root / path, folder), named.texts, "@");
    } else if (path.filename() == "settings.txt") {
      addValues(readFile(root / path, folder), named.settings, "");
    } else if (path.filename() == "menu.txt") {
      const auto file = readFile(root / path, folder);
      forEachLine(file, [&](std::string_view line, int number) { menu.push_back(menuEntry(file, line, number)); });
    }
  }
  // Stable, so entries with the same place, and all those without one, stay in the order they were
  // read.
  std::ranges::stable_sort(menu, {}, &MenuEntry::place);
  script = readScript(rules, conflicts);
}

void Sample::Files::addValues(const SampleFile& file, Entries<std::string>& values, std::string_view prefix) {
  forEachLine(file, [&](std::string_view line, int number) {
    if (!line.starts_with(prefix)) throw SampleError(file.path, number, fmt::format("a key begins with {}", prefix));
    const auto [key, written] = splitFirstWord(line);
    const auto value = std::make_shared<const std::string>(unescaped(written));
    // `emplace` leaves an existing entry alone, so `first` is the value in force whether it was
    // added now or earlier. If "@ok" is "OK" and a later file says "Yes", "OK" stays and a
    // conflict is noted; repeating "OK" is no conflict.
    const auto& first = *values.emplace(key, value).first->second;
    if (first != *value) conflicts.push_back(fmt::format("{}:{}: {} is already \"{}\"", file.path, number, key, first));
  });
}

void Sample::Files::addRows(const SampleFile& file) {
  // Files of the same name in different folders feed one table, which is created when the first of
  // them is met.
  auto& table = growingTables[file.name];
  if (!table) named.tables[file.name + ".txt"] = table = std::make_shared<Table>();
  int number = 0;
  int headerLine = 0;
  std::ptrdiff_t headerTabs = 0;
  for (const auto line : Split(file.text, "\n")) {
    ++number;
    // Only "#" followed by a space marks a comment here; a line such as "#id" counts as a row. The
    // first line that is not skipped is the header.
    if (line.empty() || line == "\r" || line.starts_with("# ")) continue;
    if (headerLine == 0) {
      headerLine = number;
      headerTabs = std::ranges::count(line, '\t');
    } else if (std::ranges::count(line.substr(0, line.find_last_not_of("\t\r")), '\t') > headerTabs) {
      throw SampleError(file.path, number, "the row has more cells than the header");
    }
  }
  try {
    table->append(file.text);
  } catch (const std::invalid_argument& error) {
    throw SampleError(file.path, headerLine, error.what());
  }
}

void Sample::Files::addLayout(const SampleFile& file) {
  // Layouts are keyed by name alone, whatever their folder, and cannot be merged, so a second one
  // stops the reading instead of becoming a conflict.
  const auto [first, added] = named.layouts.emplace(file.name, std::make_shared<const SampleFile>(file));
  if (!added) throw SampleError(file.path, 1, "the layout is already defined by " + first->second->path);
}

Sample::Sample(const fs::path& root) {
  auto files = std::make_shared<Files>();
  files->read(root);
  files_ = std::move(files);
  // Comes last because the check receives this sample and can only look things up once `files_` is
  // set.
  checkScript(*this);
}

// The overlay is asked first, and an entry found there ends the search even if it is null. That is
// how a removed entry hides the one that was read.
template <class T>
std::shared_ptr<const T> Sample::find(Entries<T> Named::*entries, std::string_view name) const {
  for (const Named* named : {&overlay_, &files_->named}) {
    if (const auto found = (named->*entries).find(name); found != (named->*entries).end()) return found->second;
  }
  return nullptr;
}

// The raw pointer outlives the temporary `shared_ptr` because the map still owns the string.
const std::string* Sample::text(std::string_view key) const { return find(&Named::texts, key).get(); }
const std::string* Sample::setting(std::string_view key) const { return find(&Named::settings, key).get(); }
std::shared_ptr<const Table> Sample::table(std::string_view file) const { return find(&Named::tables, file); }
std::optional<TableRow> Sample::findRow(std::string_view file, std::string_view column, std::string_view value) const {
  std::optional<TableRow> first;
  forEachRow(file, [&](TableRow row) {
    if (!first && row.cell(column) == value) first.emplace(row);
  });
  return first;
}

const SampleFile* Sample::layout(std::string_view name) const { return find(&Named::layouts, layoutName(name)).get(); }

// Looks only at what was read: a layout added by `setLayout` is not listed, and a removed one
// still is.
std::vector<std::string> Sample::layoutNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : files_->named.layouts) names.push_back(name);
  return names;
}

const std::vector<SampleFile>& Sample::tours() const { return files_->tours; }
const std::vector<MenuEntry>& Sample::menu() const { return files_->menu; }
const Script& Sample::script() const { return files_->script; }
const std::vector<std::string>& Sample::conflicts() const { return files_->conflicts; }

// The text is stored as given, without the unescaping that file values get: `\n` stays two
// characters.
void Sample::setText(std::string_view key, std::string_view text) {
  overlay_.texts[std::string(key)] = std::make_shared<const std::string>(text);
}

void Sample::setSetting(std::string_view key, std::string_view value) {
  overlay_.settings[std::string(key)] = std::make_shared<const std::string>(value);
}

void Sample::setTable(std::string_view file, std::string_view text) {
  // Filled before it is stored, so if `append` throws, the overlay keeps its former entry.
  auto table = std::make_shared<Table>();
  table->append(text);
  overlay_.tables[std::string(file)] = std::move(table);
}

void Sample::setRows(std::string_view file, std::string_view rows) {
  const auto found = table(file);
  if (!found) throw std::invalid_argument("the sample has no such table");
  // The found table may be shared with other copies of the sample, so the rows go into a copy of
  // it. Since `table` looks in the overlay first, repeated calls build on each other.
  auto changed = std::make_shared<Table>(*found);
  changed->put(rows);
  overlay_.tables[std::string(file)] = std::move(changed);
}

void Sample::setLayout(std::string_view name, std::string_view xml) {
  const std::string key(layoutName(name));
  overlay_.layouts[key] = std::make_shared<const SampleFile>(SampleFile{key + ".xml", std::string(xml), "", key});
}

// Stores null instead of erasing, since erasing would uncover the value from the files again.
void Sample::removeText(std::string_view key) { overlay_.texts[std::string(key)] = nullptr; }
void Sample::removeSetting(std::string_view key) { overlay_.settings[std::string(key)] = nullptr; }
void Sample::removeTable(std::string_view file) { overlay_.tables[std::string(file)] = nullptr; }
void Sample::removeLayout(std::string_view name) { overlay_.layouts[std::string(layoutName(name))] = nullptr; }

SampleError::~SampleError() = default;

}  // namespace qel::standin
