// The host's own popups that are opened by a call.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

enum class PopupKind { NotEnoughGold, VipNotEnough };
enum class NotEnoughKind { VitalityNotEnough };

/// Each opens after the calling handler has returned.
class HostPopups : public Interface {
 public:
  /// `PopupPageManager`: the short details of any item.
  virtual void showResInfo(int type, int itemId) = 0;
  /// The full pages of `PropInfoPage`, `EquipHandInfoPage`, `DiscipleHandInfoPage` and `SkillHandInfoPage`.
  virtual void showPropInfoPage(int itemId, int showMode, bool owned) = 0;
  virtual void showEquipPage(int itemId, bool fromTable) = 0;
  virtual void showDisciplePage(int itemId, bool fromTable) = 0;
  virtual void showSkillPage(int itemId, bool fromTable) = 0;

  /// `PopupPage` and `PopupNotEnoughPage`: the player lacks something.
  virtual void Pop_Box(PopupKind kind) = 0;
  virtual void Pop_NotEnough_Box(NotEnoughKind kind) = 0;
  /// `EquipSellFullPage`: the bag of that index is full.
  virtual void showFull_AndSellPage(int bag) = 0;
  /// `PopupWeixinPage`: sharing.
  virtual void Pop_Box() = 0;

  /// `GiftPreviewPage`: shows, under the text of the key, the lines added since it last showed.
  virtual void addContent(std::string_view name, std::string_view icon, std::int64_t count, int quality) = 0;
  virtual void showPage(std::string_view titleKey) = 0;
};

}  // namespace qel
