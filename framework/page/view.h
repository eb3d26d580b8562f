// Drawing into a layout by variable name.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "framework/common/text.h"
#include "host/host.h"

namespace qel {

/// A page's or a row's container. Every setter skips a variable that the layout lacks.
class View {
 public:
  using Names = std::initializer_list<std::string_view>;

  View(const Host& host, PtxContainer& container) : host_(&host), container_(&container) {}

  /// Into a label of either kind.
  void setText(std::string_view label, const TextArg& text) const;
  /// The same in the colour of an item quality.
  void setQualityText(std::string_view label, const TextArg& text, int quality) const;
  void setVisible(std::string_view node, bool visible) const;
  void setVisible(Names nodes, bool visible) const;
  void setColor(std::string_view node, Color3B color) const;
  void setScale(std::string_view node, float scale) const;
  void setScaleX(std::string_view node, float scale) const;
  void setImage(std::string_view sprite, std::string_view file) const;
  void setEnabled(std::string_view button, bool enabled) const;
  void setSelected(std::string_view button, bool selected) const;
  /// An icon in its frame, which takes the colour of the quality.
  void setIcon(std::string_view frame, std::string_view icon, std::string_view file, int quality) const;
  void setIcon(std::string_view frame, std::string_view icon, const ResInfo& item) const;
  /// Of a row of tab buttons, shows the one of that number, from 1, as selected.
  void selectTab(Names tabs, int selected) const;
  /// Undoes earlier drawing, for a row view that has shown another row.
  void resetToLayout(Names nodes) const;
  void runAnimation(std::string_view timeline) const { container_->runAnimation(timeline); }

  /// Nothing without the label.
  std::optional<std::string> text(std::string_view label) const;

  // For what the setters do not cover. Null when the layout lacks the variable.
  Node* node(std::string_view name) const { return container_->getVarNode(name); }
  Label* label(std::string_view name) const;
  Sprite* sprite(std::string_view name) const { return container_->getVarSprite(name); }
  MenuItemImage* imageButton(std::string_view name) const { return container_->getVarMenuItemImage(name); }
  PtxContainer& container() const { return *container_; }

 private:
  const Host* host_;
  PtxContainer* container_;
};

}  // namespace qel
