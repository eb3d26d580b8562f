// The confirm popup, "CommonPopupPageConfirmAndClose": a question that the player accepts or cancels.
#pragma once

#include <string>
#include <string_view>

#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

/// Its parameters and its result, as module state. A page opens it with `popups().confirm` and wires `onConfirmed`.
struct QEL_FRAMEWORK_EXPORT CommonPopupPageConfirmAndClose {
  static constexpr std::string_view kPageName = "CommonPopupPageConfirmAndClose";

  explicit CommonPopupPageConfirmAndClose(const Host& host)
      : mTitle(host.language.getString("@ShowMsgBoxTitle")),
        mPopMsg(host.language.getString("@PackPreviewMsgView")),
        mConfrim(host.language.getString("@Sure")) {}

  bool agree = false;  ///< True from a confirmation until the opener has read it.
  // Finished texts.
  std::string mTitle;
  std::string mPopMsg;
  std::string mConfrim;
};

}  // namespace qel
