// `GameMaths`, `StringConverter` and `ScriptMathToQel`: the host's functions on times, texts, colours and silver.
#pragma once

#include <functional>
#include <string>

#include "qel/host/clock.h"
#include "qel/host/game_maths.h"
#include "qel/host/server_date_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

class QEL_STANDIN_EXPORT Maths final : public GameMaths {
 public:
  explicit Maths(const Clock& clock) : clock_(clock) {}

  std::string formatSecondsToTime(std::int64_t seconds) const override;
  /// "2024-06-15 10:20:00", from seconds since the epoch.
  std::string formatTimeToDate(std::int64_t time) const override;
  std::string stringAutoReturnForQel(std::string_view text, int width, int offset = 0) const override;
  /// The placeholders are "#v1#" and "#v2#".
  std::string replaceStringOneForQel(std::string_view text, std::string_view value) const override;
  std::string replaceStringTwoForQel(std::string_view text, std::string_view first,
                                     std::string_view second) const override;
  bool isStringHasUTF8mb4(std::string_view text) const override;
  int calculateStringCharacters(std::string_view text) const override;

 private:
  const Clock& clock_;
};

class QEL_STANDIN_EXPORT Converter final : public StringConverter {
 public:
  std::string toString(std::int64_t silver) const override { return std::to_string(silver); }
  /// "red green blue", parted by blanks or commas.
  Color3B parseColor3B(std::string_view text) const override;
};

class QEL_STANDIN_EXPORT ScriptMath final : public ScriptMathToQel {
 public:
  ScriptMath(ServerDateManager& store, Journal& calls) : store_(store), calls_(calls) {}

  void modifySilverCoins(std::int64_t total) override { store_.getUserBasicInfo().silvercoins = total; }
  void setSwallowsTouches(ScrollView& view) override;
  void showTeamBattleView(int playerId, int battleType, bool isNpc) override;

  // What the stage does for them.
  std::function<void(ScrollView&)> onSwallowTouches;
  std::function<void(int playerId, int battleType, bool isNpc)> onTeamBattleView;

 private:
  ServerDateManager& store_;
  Journal& calls_;
};

}  // namespace qel::standin
