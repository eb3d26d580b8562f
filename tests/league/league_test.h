// The fixture of the League's tests.
#pragma once

#include <string_view>

#include <fmt/core.h>

#include "qel/framework/feature_layer.h"
#include "qel/league/install.h"
#include "qel/league/league.h"
#include "tests/support/page_test.h"

namespace qel::league {

class LeagueTest : public PageTest {
 protected:
  LeagueTest() : PageTest(install) {}

  /// Puts the player on the home of league 88, of level 3, with 6 members and a construction value of 6800. Its hall
  /// and dungeon are of level 3, its worship hall and shop of level 2.
  void enterLeague(LeaguePost ownPost = LeaguePost::Leader) {
    reply(40002, fmt::format(R"(allianceInfo {{
      allianceId: 88 name: "凌霄阁" level: 3 memberNum: 6 buildValue: 6800 notice: "公告" declaration: "宣言" postion: {}
      buildings {{ type: 1 level: 3 }} buildings {{ type: 2 level: 2 }}
      buildings {{ type: 3 level: 2 }} buildings {{ type: 4 level: 3 }} }})",
                             static_cast<int>(ownPost)));
    forget();
  }

  /// Drops what has been recorded so far.
  void forget() {
    sent();
    notices();
    messages();
    calls();
    log();
  }

  /// Fills the text field that the button opens.
  void typeInto(std::string_view button, std::string_view text) {
    tap(button);
    type(text);
  }

  /// Whether the scroll view has just begun to slide in. Lets it come to rest.
  bool slidesIn(std::string_view scrollView) {
    const float start = node(scrollView).getPosition().x;
    wait(0.5);
    return node(scrollView).getPosition().x != start;
  }

  League& league() { return layer().state<League>(); }
  OwnLeague& ownLeague() { return league().LeagueBasicInfo; }
};

}  // namespace qel::league
