// Every service of the stand-in that is neither scene nor navigation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qel/standin/export.h"
#include "qel/standin/services/board.h"
#include "qel/standin/services/catalogue.h"
#include "qel/standin/services/complaints.h"
#include "qel/standin/services/device.h"
#include "qel/standin/services/game_data.h"
#include "qel/standin/services/host_tables.h"
#include "qel/standin/services/journal.h"
#include "qel/standin/services/maths.h"
#include "qel/standin/services/player_store.h"
#include "qel/standin/services/sample.h"
#include "qel/standin/services/soul_model.h"
#include "qel/standin/services/time.h"

namespace qel::standin {

/// The members are named as `Host` names them. It starts as after a login, with the sample's player and activities.
struct QEL_STANDIN_EXPORT Services {
  /// Both must outlive it.
  Services(const Sample& sample, Complaints& complaints);

  /// Sets a named value of docs/sample_data.md, such as "level" or "tool.10046". False for a bad name or value.
  [[nodiscard]] bool set(std::string_view name, std::string_view value);
  /// Nothing for a bad name.
  std::optional<std::string> get(std::string_view name);

  Journal calls;  ///< "playEffect x.mp3", "flush", "setRedFlagByType 4 0", ...
  TestClock clock;
  ClockInUse time{clock};  ///< What the services below read; see `StandInHost::host`.
  CountDowns timers{time};
  Procedure procedure{time, calls};
  Board blackBoard;
  PlayerStore serverData{calls};
  Catalogue resources;
  SoulModel dragonSouls;
  HostTables tables;  ///< `tables.all()` is what `Host` takes.
  TableReaders tableReaders;
  Texts language;
  Settings settings;
  Maths maths{time};
  Converter converter;
  ScriptMath scriptMath{serverData, calls};
  WordFilter wordFilter;
  Device libOS{calls};
  Defaults userDefault{calls};
  Sound sound{calls};
  Dice random;
  LogLines log;
};

}  // namespace qel::standin
