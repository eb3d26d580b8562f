// Cutting the sample's short texts into words.
#include "qel/standin/services/words.h"

#include "qel/framework/common/text.h"

namespace qel::standin {

// Cuts off one word after another until `splitFirstWord` finds none, and copies each, whereas
// `splitFirstWord` itself returns views into the caller's text.
std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  for (auto next = splitFirstWord(text); !next.first.empty(); next = splitFirstWord(next.second)) {
    words.emplace_back(next.first);
  }
  return words;
}

std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text) {
  text = trim(text);
  // Without a separator the search gives `npos`, so the word takes the whole text and the rest is
  // empty.
  const auto word = text.substr(0, text.find_first_of(" \t"));
  return {word, trim(text.substr(word.size()))};
}

}  // namespace qel::standin
