/*
 * Finds layout variables by name in one container and changes what it finds, mostly doing nothing
 * where a lookup gives null. Text goes through one label lookup that covers both label kinds, and
 * icons through one setter that pairs the texture with the frame's colour. A missing item or
 * disciple resets the icon instead, as a reused row would otherwise keep its last picture.
 */
#include "qel/framework/page/view.h"

#include <vector>

namespace qel {

Label* View::label(std::string_view name) const {
  // The bitmap font label wins if a name finds both kinds; the TTF lookup runs only when the first
  // gives null.
  Label* bitmap = container_->getVarLabelBMFont(name);
  return bitmap ? bitmap : container_->getVarLabelTTF(name);
}

std::optional<std::string> View::text(std::string_view name) const {
  const Label* found = label(name);
  return found ? std::optional(found->getString()) : std::nullopt;
}

void View::setText(std::string_view name, const TextArg& text) const {
  if (Label* found = label(name)) found->setString(text.view());
}

void View::setQualityText(std::string_view name, const TextArg& text, int quality) const {
  setText(name, text);
  container_->setLabelColorByQuality(name, quality);
}

void View::setVisible(std::string_view name, bool visible) const {
  if (Node* found = node(name)) found->setVisible(visible);
}

void View::setVisible(Names nodes, bool visible) const {
  for (const auto name : nodes) setVisible(name, visible);
}

void View::showOneOf(std::string_view prefix, int count, std::optional<int> number) const {
  // With count 3 and number 2, node 2 is shown and 1 and 3 are hidden. An empty number, or one
  // outside 1 to count, matches no node and hides them all.
  for (int each = 1; each <= count; ++each) setVisible(numbered(prefix, each), each == number);
}

void View::setBadge(std::string_view node, std::string_view label, std::int64_t count) const {
  // Only zero hides the mark, so a negative count is shown; at zero the label keeps its old text.
  setVisible(node, count != 0);
  if (count != 0) setText(label, count);
}

void View::setColor(std::string_view name, Color3B color) const {
  if (Node* found = node(name)) found->setColor(color);
}

void View::setScale(std::string_view name, float scale) const {
  if (Node* found = node(name)) found->setScale(scale);
}

void View::setScaleX(std::string_view name, float scale) const {
  if (Node* found = node(name)) found->setScaleX(scale);
}

void View::setImage(std::string_view name, std::string_view file) const {
  if (Sprite* found = sprite(name)) found->setTexture(file);
}

void View::setEnabled(std::string_view button, bool enabled) const {
  if (MenuItem* found = container_->getVarMenuItem(button)) found->setEnabled(enabled);
}

void View::setSelected(std::string_view button, bool selected) const {
  if (MenuItem* found = container_->getVarMenuItem(button)) selected ? found->selected() : found->unselected();
}

void View::setTouchEnabled(std::string_view name, bool enabled) const {
  if (ScrollView* found = scrollView(name)) found->setTouchEnabled(enabled);
}

void View::setIcon(std::string_view frame, std::string_view icon, std::string_view file, int quality) const {
  container_->setDynamicIconTex(frame, icon, file);
  container_->setFrameColorByQuality(frame, quality);
}

void View::setIcon(std::string_view frame, std::string_view icon, const ResInfo& item) const {
  setIcon(frame, icon, item.icon, item.quality);
}

void View::setIconOrReset(std::string_view frame, std::string_view icon, const std::optional<ResInfo>& item) const {
  item ? setIcon(frame, icon, *item) : resetToLayout({frame, icon});
}

const DiscipleItem* View::setPortrait(std::string_view frame, std::string_view icon, int discipleId) const {
  const DiscipleItem* disciple = host_->tables.disciples.getDiscipleItemByID(discipleId);
  // An unknown id still clears the previous portrait, so a caller that gets null need not reset
  // these two nodes.
  disciple ? setIcon(frame, icon, disciple->iconPic, disciple->quality) : resetToLayout({frame, icon});
  return disciple;
}

void View::selectOneOf(Names buttons, int selected) const {
  // The number is raised before it is compared, so the first button is 1. With selected 2 of
  // three, only the second is selected; 0 selects none.
  for (int number = 0; const auto name : buttons) setSelected(name, ++number == selected);
}

void View::selectTab(Names tabs, int selected) const {
  std::vector<MenuItem*> buttons;
  for (const auto name : tabs) buttons.push_back(container_->getVarMenuItem(name));
  host_->resources.setTabLabelAdapte(buttons, selected);
}

void View::resetToLayout(Names nodes) const {
  for (const auto name : nodes) container_->resetToLayout(name);
}

}  // namespace qel
