// The help popup, "CommonHelpPage": a titled column of paragraphs.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "qel/framework/popups/help_text.h"
#include "qel/host/host.h"

namespace qel {

inline constexpr std::string_view kDefaultHelpTitle = "@Explanation";

/// Its parameters, as module state. `CommonPopups` sets them and opens it.
class CommonHelpPageVar {
 public:
  /// Before the first `set`, the popup shows the usual title over no rows.
  explicit CommonHelpPageVar(const Host& host)
      : language_(host.language), title_(language_.getString(kDefaultHelpTitle)) {}

  void set(HelpRows rows, std::string_view titleKey = kDefaultHelpTitle) {
    rows_ = std::move(rows);
    title_ = language_.getString(titleKey);
  }

  const HelpRows& rows() const { return rows_; }
  const std::string& title() const { return title_; }

 private:
  Language& language_;
  HelpRows rows_;
  std::string title_;
};

}  // namespace qel
