// The battle scene, and the way back from it.
#include "qel/standin/pages/fights.h"

#include <fmt/core.h>

#include "qel/standin/pages/stage.h"

namespace qel::standin {

// Carries a fight from its cover back to the pages beneath. The names of the pages to rebuild
// gather first, a base name starting the list afresh and others following in order. Starting or
// replaying then shows the cover. Ending takes the result out at once and defers the way back,
// which takes the names and works on the stack.
void Fights::addRebuildPages(std::string_view pageName, RebuildMode mode) {
  stage_.services.calls.add(fmt::format("addRebuildPages {} {}", pageName, static_cast<int>(mode)));
  if (mode == RebuildMode::Base) {
    base_ = pageName;
    pushed_.clear();
  } else {
    pushed_.emplace_back(pageName);
  }
}

void Fights::setMessage(std::string_view bytes) {
  stage_.services.calls.add(fmt::format("setMessage {} bytes", bytes.size()));
}

void Fights::setFightType(FightType type) {
  stage_.services.calls.add(type == FightType::FT_Playback ? "setFightType FT_Playback" : "setFightType FT_Normal");
}

void Fights::start(Fight fight) {
  fight_ = std::move(fight);
  show(fight_.won ? "战斗胜利" : "战斗失败");
}

void Fights::replay() {
  // An empty fight, so that no board values or end page of an earlier one are applied after the
  // playback.
  fight_ = {};
  show("战斗回放");
}

void Fights::end() {
  stage_.bus.post(MsgFightEnd{});
  stage_.bus.defer([this, fight = std::exchange(fight_, {})] { comeBack(fight); });
}

void Fights::show(std::string_view caption) {
  stage_.hostPages.give(kName, caption);
  stage_.bus.post(MsgMainFrameCoverShow{std::string(kName)});
}

void Fights::comeBack(const Fight& fight) {
  PageStack& stack = stage_.stack;
  const std::string base = std::exchange(base_, {});
  const auto pushed = std::exchange(pushed_, {});
  stack.hideCover(kName);
  if (!base.empty() || !pushed.empty()) {
    stack.hideCovers();
    stack.change(MainPage::kName);
  }
  // The values go in after the change to the main page and before the named pages open, so that
  // those find them on the board.
  for (const auto& [key, value] : fight.board) stage_.services.blackBoard.put(key, value);
  if (!base.empty()) stack.change(base);
  for (const std::string& name : pushed) stack.push(name);
  if (fight.enterTwice) {
    const auto page = stack.pages().back();
    for (const auto* event : {"qelExit", "qelLoad", "qelEnter"}) page->send(event);
    stage_.connection.hurry();
  }
  if (!fight.endPage.empty()) stack.push(fight.endPage);
}

}  // namespace qel::standin
