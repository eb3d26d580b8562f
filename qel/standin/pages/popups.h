// The host's popups that a call opens. Each call is recorded, and opens a plain panel.
#pragma once

#include <string>

#include "qel/host/host_popups.h"
#include "qel/standin/export.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT Popups final : public HostPopups {
 public:
  explicit Popups(Stage& stage) : stage_(stage) {}

  void showResInfo(int type, int itemId) override;
  void showPropInfoPage(int itemId, int showMode, bool owned) override;
  void showEquipPage(int itemId, bool fromTable) override;
  void showDisciplePage(int itemId, bool fromTable) override;
  void showSkillPage(int itemId, bool fromTable) override;
  void Pop_Box(PopupKind kind) override;
  void Pop_NotEnough_Box(NotEnoughKind kind) override;
  void showFull_AndSellPage(int bag) override;
  void Pop_Box() override;
  void addContent(std::string_view name, std::string_view icon, std::int64_t count, int quality) override;
  void showPage(std::string_view titleKey) override;

  /// Gives the pack preview page the store's lines.
  void showPackPreview();

 private:
  void open(std::string_view page, std::string call, std::string_view details = {});
  std::string describe(int type, int itemId) const;

  Stage& stage_;
  std::string giftLines_;
};

}  // namespace qel::standin
