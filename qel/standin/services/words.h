// Cutting the sample's short texts into words.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel::standin {

/// The words between blanks and tabs.
std::vector<std::string> splitWords(std::string_view text);
/// The first word and the rest, both without white space at their ends.
std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text);

}  // namespace qel::standin
