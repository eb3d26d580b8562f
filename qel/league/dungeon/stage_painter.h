// How a stage of the dungeon looks on its row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "qel/framework/lists/recycling_list.h"
#include "qel/league/dungeon/battle_content.h"

namespace qel::league {

/// How much of a boss's health is gone: never less than none and never more than all of it, whatever the reply says.
struct BossProgress {
  std::int64_t percent = 0;  ///< Rounded down.
  float ratio = 0;
};

BossProgress bossProgress(std::int64_t total, std::int64_t left);

/// A member of the dungeon page, which sees to the count-down itself.
class StagePainter : private Services {
 public:
  using Services::Services;

  /// `config` is null for a stage that the table lacks.
  void draw(const Row& row, const AllianceBattleItem& stage, const StageConfig* config);

 private:
  void drawPlanet(const Row& row, const StageConfig* config) const;
  void drawOpened(const Row& row, const AllianceBattleItem& stage) const;
  void drawCondition(const Row& row, const StageConfig* config) const;
  void removeGrayMask(const Row& row);
  void addGrayMask(const Row& row);

  /// A row view may carry the mask of a stage that it showed earlier, under that stage's tag.
  std::vector<std::weak_ptr<Node>> masks_;
};

}  // namespace qel::league
