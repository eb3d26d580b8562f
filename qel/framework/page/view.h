// Drawing into a layout by variable name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "qel/framework/common/text.h"
#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

/// A page's or a row's container. Every setter skips a variable that the layout lacks.
class QEL_FRAMEWORK_EXPORT View {
 public:
  using Names = std::initializer_list<std::string_view>;

  View(const Host& host, PtxContainer& container) : host_(&host), container_(&container) {}

  /// Into a label of either kind.
  void setText(std::string_view label, const TextArg& text) const;
  /// The same in the colour of an item quality.
  void setQualityText(std::string_view label, const TextArg& text, int quality) const;
  void setVisible(std::string_view node, bool visible) const;
  void setVisible(Names nodes, bool visible) const;
  /// Of the nodes "<prefix>1" to "<prefix><count>", shows that of the number and hides the others.
  void showOneOf(std::string_view prefix, int count, std::optional<int> number) const;
  /// A count in its mark, which 0 hides.
  void setBadge(std::string_view node, std::string_view label, std::int64_t count) const;
  void setColor(std::string_view node, Color3B color) const;
  void setScale(std::string_view node, float scale) const;
  void setScaleX(std::string_view node, float scale) const;
  void setImage(std::string_view sprite, std::string_view file) const;
  void setEnabled(std::string_view button, bool enabled) const;
  void setSelected(std::string_view button, bool selected) const;
  void setTouchEnabled(std::string_view scrollView, bool enabled) const;
  /// An icon in its frame, which takes the colour of the quality.
  void setIcon(std::string_view frame, std::string_view icon, std::string_view file, int quality) const;
  void setIcon(std::string_view frame, std::string_view icon, const ResInfo& item) const;
  /// Without an item, both are as the layout has them.
  void setIconOrReset(std::string_view frame, std::string_view icon, const std::optional<ResInfo>& item) const;
  /// The same for a disciple, which it gives; null for one that the table lacks.
  const DiscipleItem* setPortrait(std::string_view frame, std::string_view icon, int discipleId) const;
  /// Shows the button of that number, from 1, as selected and the others as not.
  void selectOneOf(Names buttons, int selected) const;
  /// The same for a row of tab buttons, through the host's own tab handling.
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
  ScrollView* scrollView(std::string_view name) const { return container_->getVarScrollView(name); }
  PtxContainer& container() const { return *container_; }

 private:
  const Host* host_;
  PtxContainer* container_;
};

}  // namespace qel
