// The battle scene, and the way back from it.
#pragma once

#include <string>
#include <vector>

#include "qel/host/fight_page.h"
#include "qel/host/scene_mgr.h"
#include "qel/standin/export.h"
#include "qel/standin/server/answer.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT Fights final : public SceneMgr, public FightPage {
 public:
  static constexpr std::string_view kName = "FightPage";

  explicit Fights(Stage& stage) : stage_(stage) {}

  /// A base page forgets the names that a refused fight has left.
  void addRebuildPages(std::string_view pageName, RebuildMode mode) override;
  void setMessage(std::string_view bytes) override;
  void setFightType(FightType type) override;

  /// Each queues the battle scene, a cover that stays until `end`.
  void start(Fight fight);
  void replay();
  /// Queues the end message, the result and the rebuilding. With no page named to rebuild, the open ones stay.
  void end();

 private:
  void show(std::string_view caption);
  void comeBack(const Fight& fight);

  Stage& stage_;
  Fight fight_;
  std::string base_;
  std::vector<std::string> pushed_;
};

}  // namespace qel::standin
