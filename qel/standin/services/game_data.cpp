// The sample's texts, settings, tables and banned words.
#include "qel/standin/services/game_data.h"

#include <algorithm>

namespace qel::standin {

// Answers the host's lookups from the sample. A text, setting or table that it lacks still gets an
// answer, namely the key itself, an empty string or null, and leaves a complaint, except for a
// text key without "@". The word checks file no complaint.
std::string Texts::getString(std::string_view key) {
  if (const auto* text = sample_.text(key)) return *text;
  if (key.starts_with('@')) complaints_.add("unknown text " + std::string(key));
  return std::string(key);
}

std::string Settings::getSetting(std::string_view key) {
  if (const auto* value = sample_.setting(key)) return *value;
  complaints_.add("unknown setting " + std::string(key));
  return {};
}

const TableReader* TableReaders::getTableReader(std::string_view file) {
  // A table asked for twice stays one entry; the set's share keeps the raw pointer valid.
  if (auto table = sample_.table(file)) return handedOut_.insert(std::move(table)).first->get();
  complaints_.add("unknown table " + std::string(file));
  return nullptr;
}

bool WordFilter::isStringOK(std::string_view text) const {
  if (acceptsText) return acceptsText(text);
  bool clean = true;
  sample_.forEachRow("RestrictedWords.txt", [&](TableRow row) {
    const auto word = row.cell("word");
    // An empty word is found in any text, so it would refuse everything.
    if (!word.empty() && text.find(word) != std::string_view::npos) clean = false;
  });
  return clean;
}

bool WordFilter::isSecretOK(std::string_view text) const {
  if (acceptsSecret) return acceptsSecret(text);
  return std::ranges::all_of(
      text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace qel::standin
