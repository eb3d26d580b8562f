/*
 * Cuts a help text at "#" into items and each item at "_" into title and content: "A_B#C" gives
 * {"A", "B"} and {"", "C"}.
 */
#include "qel/framework/popups/help_text.h"

#include "qel/framework/common/text.h"

namespace qel {

HelpRows parseHelpText(std::string_view helpText) {
  HelpRows rows;
  for (const auto item : Split(helpText, "#")) {
    const auto fields = Split(item, "_", 2);
    rows.push_back({std::string(fields.size() == 2 ? fields.front() : ""), std::string(fields.back())});
  }
  return rows;
}

}  // namespace qel
