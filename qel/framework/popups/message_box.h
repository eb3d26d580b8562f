// The message box, "MessageBoxPopupPage": a message whose button may lead to another page.
#pragma once

#include <string>

namespace qel {

/// Its parameters, as module state.
struct MessageBoxPopupPage {
  std::string mTitle = "@ShowMsgBoxTitle";
  std::string mPopMsg = "@PackPreviewMsgView";  ///< Shown as it is; the other two texts are keys.
  std::string mConfrim = "@Sure";
  std::string mGoToPage;  ///< Where the button leads; empty for nowhere.
};

}  // namespace qel
