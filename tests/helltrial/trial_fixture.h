// The trial page in the hub, with the test as its server. The tables are the sample's.
#pragma once

#include <fmt/core.h>

#include "qel/helltrial/install.h"
#include "tests/support/page_test.h"

namespace qel {

/// The fields of a run that tests vary.
struct TrialRun {
  int floor = 3;
  int lamps = 4;
  int guestFights = 2;
  int guardian = 2;
  const char* more = "";
};

struct TrialTest : PageTest {
  static constexpr int kActivityType = 170;
  static constexpr auto kGuest = "mMysteryGuestAppearNode";
  static constexpr auto kBonusPopup = "HellTrialAddAttributePage";

  TrialTest() : PageTest(helltrial::install) {}

  void info(const TrialRun& run) {
    reply(41002,
          fmt::format("disTrialInfoPro {{ currentPoint: {} lightSoul: {} hidePointFightCount: {} npcId: {} {} }}",
                      run.floor, run.lamps, run.guestFights, run.guardian, run.more));
  }

  /// Enters a run in progress, and forgets the requests that this took.
  void enter(const TrialRun& run = {}, int offer = 0) {
    openActivity(kActivityType);
    answerEntries(1, run, offer);
  }

  /// Plays the fight, and answers the two entries with which the host comes back.
  void comeBack(bool won, const TrialRun& run = {}, int offer = 0) {
    fight({won, {{"HellTrialFightResultToQel", won ? "true" : "false"}}, {}, true});
    answerEntries(2, run, offer);
  }

  void answerEntries(int entries, const TrialRun& run, int offer) {
    for (int i = 0; i < entries; ++i) info(run);
    for (int i = 0; i < entries; ++i) reply(41024, fmt::format("attId: {}", offer));
    sent();
  }

  void leave() { show("MainPage"); }
  standin::Target fightScreen() { return page("HellTrialMainPage"); }
  std::string board(std::string_view key) { return host().blackBoard.getVarible(key); }
  bool guestTimeRuns() { return host().timers.hasKey("HellTrialGuestTime"); }

  /// Whether the reset button acts, which it does unless the animations after a fight hold the lock.
  bool unlocked() {
    fightScreen().press("onAllExecuteBtn");
    if (!isOpen("CommonPopupPageConfirmAndClose")) return false;
    tap("onClose");
    return true;
  }
};

}  // namespace qel
