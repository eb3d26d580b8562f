// The host's popups that a call opens.
#include "qel/standin/pages/popups.h"

#include <fmt/core.h>

#include "qel/standin/pages/stage.h"

namespace qel::standin {

using fmt::format;

// Records popup calls and opens plain panels that show the call's text, with an item's name and
// description below it where there is an item. The private open does both for most popups, and
// describe looks the item up. A gift preview takes several calls: addContent gathers lines until
// showPage shows them under a title and empties them. The pack preview instead fills its page from
// rows that the store already holds.
void Popups::showResInfo(int type, int itemId) {
  open("ResInfoPage", format("showResInfo {} {}", type, itemId), describe(type, itemId));
}

void Popups::showPropInfoPage(int itemId, int showMode, bool owned) {
  open("PropInfoPage", format("showPropInfoPage {} {} {}", itemId, showMode, owned),
       describe(static_cast<int>(ResMainType::TOOLS_TYPE), itemId));
}

// `fromTable` appears only in the recorded call; the details depend on the item id alone.
void Popups::showEquipPage(int itemId, bool fromTable) {
  open("EquipHandInfoPage", format("showEquipPage {} {}", itemId, fromTable),
       describe(static_cast<int>(ResMainType::EQUIP_TYPE), itemId));
}

void Popups::showDisciplePage(int itemId, bool fromTable) {
  open("DiscipleHandInfoPage", format("showDisciplePage {} {}", itemId, fromTable),
       describe(static_cast<int>(ResMainType::DISCIPLE_TYPE), itemId));
}

void Popups::showSkillPage(int itemId, bool fromTable) {
  open("SkillHandInfoPage", format("showSkillPage {} {}", itemId, fromTable),
       describe(static_cast<int>(ResMainType::SKILL_TYPE), itemId));
}

// Every kind but NotEnoughGold is written as VipNotEnough, so a new kind needs its own text here.
void Popups::Pop_Box(PopupKind kind) {
  open("PopupPage", kind == PopupKind::NotEnoughGold ? "Pop_Box NotEnoughGold" : "Pop_Box VipNotEnough");
}

void Popups::Pop_NotEnough_Box(NotEnoughKind) { open("PopupNotEnoughPage", "Pop_NotEnough_Box VitalityNotEnough"); }

void Popups::showFull_AndSellPage(int bag) { open("EquipSellFullPage", format("showFull_AndSellPage {}", bag)); }

void Popups::Pop_Box() { open("PopupWeixinPage", "Pop_Box"); }

// Each line starts with the break, so that it can follow the title directly: a count of 3 for
// "Potion" adds "\nPotion x3". Icon and quality are only recorded.
void Popups::addContent(std::string_view name, std::string_view icon, std::int64_t count, int quality) {
  stage_.services.calls.add(format("addContent {} {} {} {}", name, icon, count, quality));
  giftLines_ += format("\n{} x{}", name, count);
}

void Popups::showPage(std::string_view titleKey) {
  stage_.services.calls.add(format("showPage {}", titleKey));
  // The exchange leaves the gathered lines empty, so the next preview does not repeat these gifts.
  stage_.hostPages.open("GiftPreviewPage",
                        stage_.services.language.getString(titleKey) + std::exchange(giftLines_, {}));
}

void Popups::showPackPreview() {
  std::string lines;
  auto& store = stage_.services.serverData;
  const int end = std::exchange(store.packPreviewEnd, 0);
  for (const auto& [line, item] : store.packPreview) {
    if (line <= end) lines += format("{} x{}\n", item.name, item.count);
  }
  stage_.hostPages.give("PackPreviewPage", lines);
}

void Popups::open(std::string_view page, std::string call, std::string_view details) {
  stage_.hostPages.open(page, format("{}\n{}", call, details));
  // Moved from last, since the panel's text above still reads it.
  stage_.services.calls.add(std::move(call));
}

// An item that is not found gives an empty text, and the panel then shows just the call.
std::string Popups::describe(int type, int itemId) const {
  const auto item = stage_.services.resources.getResInfoByTypeAndId(type, itemId, 1);
  return item ? item->name + "\n" + item->describe : "";
}

}  // namespace qel::standin
