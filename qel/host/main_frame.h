// The page stack and the frame around it.
#pragma once

#include <optional>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class MainFrame : public Interface {
 public:
  /// Makes the name known as a page of the feature layer.
  virtual void registerScriptPage(std::string_view pageName) = 0;
  /// As the messages of the same subjects: carried out in order, after the calling handler has returned.
  virtual void pushPage(std::string_view pageName) = 0;
  virtual void popPage(std::string_view pageName) = 0;
  /// Selects a button of the bottom bar, or none.
  virtual void setButtonIndex(std::optional<int> index) = 0;
  /// The touch blocker is a flag: one `hideNoTouch` undoes any number of `showNoTouch`.
  virtual void showNoTouch() = 0;
  virtual void hideNoTouch() = 0;
};

}  // namespace qel
