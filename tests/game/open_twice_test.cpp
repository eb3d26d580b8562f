// A page open twice, one visit over the other, acts once on each reply and shows what the page open once shows.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "qel/game/game.h"
#include "qel/host/scene_mgr.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/server/script.h"
#include "tests/fuzz/host_setting.h"
#include "tests/fuzz/page_visit.h"
#include "tests/game/page_in_game.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

using Lines = std::vector<std::string>;
using standin::Packet;
using standin::ScenePage;

/// Every record of the player, a line for each.
Lines recordsOf(const standin::PlayerStore& store) {
  const UserBasicInfo& p = store.player;
  Lines lines{
      fmt::format("player {} '{}', sex {}, level {}, exp {}, vip {}, recharged {}", p.playerId, p.name,
                  p.sex.value_or(-1), p.level, p.exp, p.viplevel, p.rechargenum),
      fmt::format("gold {}", p.goldcoins),
      fmt::format("silver {}", p.silvercoins),
      fmt::format("power {} of {}, vitality {} of {}", p.power, p.maxpower, p.vitality, p.maxvitality),
      fmt::format("fight value {}, hero soul {}, soul jade {}, dragon soul fragments {}", p.fightValue, p.heroSoul,
                  p.SoulJade, p.dragonSoulFragment),
      fmt::format("league {}, contribution {}", p.allianceId, p.personalAllianceContribution),
      fmt::format("server time {}", p.servertime),
  };
  const auto add = [&lines](std::string_view kind, const auto& records, auto describe) {
    for (const auto& [id, record] : records) lines.push_back(fmt::format("{} {}: {}", kind, id, describe(record)));
  };
  add("disciple", store.disciples, [](const UserDiscipleInfo& d) {
    return fmt::format(
        "item {}, level {} (was {}), exp {}, health {}, attack {}, defences {} {}, upgrade {}, potential {}, skills {} "
        "{}, battle {}, stage {}, physique {}, strength {}, armor {}, main {}, percentages {} {} {} {}, rp {}",
        d.itemid, d.level, d.preLevel, d.exp, d.health, d.attack, d.theurgyDefence, d.physicsDefence, d.upgradelevel,
        d.potentiality, d.skill1, d.skill2, d.battleid, d.stage, d.physique, d.stength, d.armor, d.isMain,
        d.healthPercentage, d.attackPercentage, d.physicsDefencePercentage, d.theurgyDefencePercentage, d.rp);
  });
  add("soul", store.souls, [](const UserSoulInfo& s) { return fmt::format("item {}, count {}", s.itemid, s.count); });
  add("tool", store.tools, [](const UserToolInfo& t) { return fmt::format("item {}, count {}", t.itemid, t.count); });
  add("skill", store.skills,
      [](const UserSkillInfo& s) { return fmt::format("item {}, level {}", s.itemId, s.level); });
  add("equipment", store.equipment, [](const UserEquipInfo& e) {
    return fmt::format(
        "item {}, level {}, refined {} at {}, buff '{}', properties {}, baptized {}, trial {}, stones {}", e.itemid,
        e.level, e.refinexp, e.refinelevel, e.buffvalue, e.properties, e.baptizeProperties, e.tmpBaptizeProperties,
        e.stones);
  });
  add("treasure", store.treasures, [](const UserTreasureInfo& t) {
    return fmt::format("item {}, level {}, exp {}, refined {}, attributes {}, refined attributes {}", t.itemId, t.level,
                       t.exp, t.refineLevel, t.currentAttrs, t.refineAttrs);
  });
  add("dragon soul", store.dragonSouls, [](const UserDragonInfo& d) {
    return fmt::format("item {}, level {}, exp {}, bag {}, attributes {}", d.itemId, d.level, d.exp, d.bagType,
                       d.attrs);
  });
  add("bag", store.bags,
      [](const standin::PlayerStore::Bag& b) { return fmt::format("{} of {}", b.size, b.capacity); });
  add("vip gift", store.vipGiftsBought, [](bool bought) { return bought ? "bought" : "not bought"; });
  for (const AdventureItemInfo& a : store.activities) {
    lines.push_back(fmt::format("activity {}: tag {}, tips {}", a.adventureId, a.tag, a.tipCount));
  }
  lines.push_back(fmt::format("line-up {} of {} slots",
                              fmt::join(store.lineUp | std::views::transform(&UserBattleInfo::discipleId), " "),
                              store.lineUpSlots));
  lines.push_back(fmt::format("fragments {} merges, {} books", store.fragmentMerges, store.fragmentBooks));
  return lines;
}

/// What is compared after each step, by what it is.
using Sight = std::map<std::string, Lines>;

/// How a game opens the page.
enum class Opening {
  kOnce,        ///< Pushed over the main page.
  kTwiceFront,  ///< Shown as the main page, and pushed over it.
  kTwiceInHub,  ///< The hub's sub page, and pushed over the hub.
  /// Pushed, and pushed over itself, as a host that stacks a page pushed over itself does, as a popup most often is.
  kTwiceStacked,
  kFront,  ///< Shown as the main page, and no more.
  kInHub,  ///< The hub's sub page, and no more.
};

/// Whether the run opens each page pushed over itself on the stack alone, under a host that stacks it
/// (docs/testing.md).
bool opensStacked() {
  const char* opening = std::getenv("QEL_TWICE_OPENING");
  return opening && std::string_view(opening) == "stacked";
}

/// A game that plays the page's tour and then opens the page. Every game gives the page its tour's replies as often,
/// and lets as much time pass: the page open once is opened, closed and opened again.
class Game : public PageInGame {
 public:
  Game(const standin::SampleFile& tour, std::string page, Opening opening)
      : PageInGame(projectSample(), tour, std::move(page)), opening_(opening) {}

  standin::Stage& stage() { return game().standIn().stage(); }

  /// False when the page cannot be opened so: for the hub, when it is not the sub page of an activity.
  bool open() {
    switch (opening_) {
      case Opening::kOnce:
        game().open(page_);
        withItsReplies();
        game().close(page_);
        game().stillFrames();
        break;
      case Opening::kTwiceFront:
      case Opening::kFront:
        game().show(page_);
        withItsReplies();
        break;
      case Opening::kTwiceStacked:
        game().open(page_);
        withItsReplies();
        break;
      case Opening::kTwiceInHub:
      case Opening::kInHub: {
        const auto type = stage().hub.typeOf(page_);
        if (!type) return false;
        game().openActivity(*type);
        game().stillFrames();
        const auto& subPage = stage().hub.subPage();
        if (!subPage || subPage->name() != page_) return false;
        withItsReplies();
        break;
      }
    }
    const bool twice =
        opening_ == Opening::kTwiceFront || opening_ == Opening::kTwiceInHub || opening_ == Opening::kTwiceStacked;
    if (twice || opening_ == Opening::kOnce) {
      game().open(page_);
      withItsReplies();
    }
    const auto pages = stage().stack.pages();
    base_ = pages.front();
    return std::ranges::count(pages, page_, &ScenePage::name) == (twice ? 2 : 1);
  }

  /// Changes the main page, which closes every visit of the page at once.
  void closeAll() {
    game().show("MainPage");
    game().stillFrames();
  }

  /// Plays a fight whose return names the page to the host: every visit of the page is closed at once, and the page is
  /// opened anew.
  void fightAndComeBack() {
    stage().fights.addRebuildPages(page_, RebuildMode::Base);
    game().fight();
    game().stillFrames();
  }

  /// In one frame, so that count-downs move on by a second.
  void aSecond() { game().standIn().frame(1); }

  /// Closes the visit over the other one, or enters the single visit anew as the framework does it. What arrives next
  /// arrives before the next frame, and must not be lost.
  void uncover() {
    if (opening_ == Opening::kOnce) {
      for (const auto* event : {"qelExit", "qelLoad", "qelEnter"}) front()->send(event);
    } else {
      game().close(page_);
    }
  }

  /// When the single visit has closed itself, which uncovers the other visit in the other games: opens it anew, unless
  /// the main page has changed, which closes that other visit as well. What was posted until then is kept for the next
  /// look.
  bool reopen() {
    if (stage().stack.pages().front() != base_.lock()) return false;
    posted_ = game().messages();
    game().open(page_);
    game().stillFrames();
    game().messages();
    return true;
  }

  void withItsReplies() {
    for (const auto& [opcode, bytes] : itsReplies()) game().replyBytes(opcode, bytes);
    game().stillFrames();
  }

  /// The front visit of the page, or null when the page has gone.
  ScenePage* front() {
    const auto pages = stage().stack.pages();
    const auto last = std::ranges::find(pages | std::views::reverse, page_, &ScenePage::name);
    return last == pages.rend() ? nullptr : last->get();
  }

  /// The front visit's drawing, and that of every other page but the main one; what has happened since the last look.
  Sight look() {
    Sight sight{{"the records", recordsOf(stage().services.serverData)},
                {"the touch blocker", {game().blocked() ? "up" : "down"}},
                {"the notices", game().notices()},
                {"the host's calls", game().calls()},
                {"the posted messages", std::exchange(posted_, {})},
                {"the requests", game().sent()},
                {"the log", game().log()},
                {"the complaints", game().complaints()}};
    std::ranges::move(game().messages(), std::back_inserter(sight["the posted messages"]));
    game().sentBytes();
    Lines& drawing = sight["the drawing"];
    const auto draw = [&drawing](const ScenePage& page) {
      drawing.push_back("page " + page.name());
      std::ranges::move(page.drawing(), std::back_inserter(drawing));
    };
    if (const ScenePage* visit = front()) draw(*visit);
    for (const auto& page : stage().stack.pages() | std::views::drop(1)) {
      if (page->name() != page_) draw(*page);
    }
    return sight;
  }

 private:
  Opening opening_;
  std::weak_ptr<ScenePage> base_;  ///< The main page under the visits.
  Lines posted_;
};

/// The first line in which the two differ, on each side, with the number of lines of each.
std::optional<std::string> firstDifference(const Lines& twice, const Lines& once) {
  const auto [a, b] = std::ranges::mismatch(twice, once);
  if (a == twice.end() && b == once.end()) return std::nullopt;
  const auto line = [](const Lines& lines, Lines::const_iterator at) {
    if (at != lines.end()) return fmt::format("(line {} of {}) {}", at - lines.begin() + 1, lines.size(), *at);
    return lines.empty() ? std::string("nothing") : fmt::format("nothing after line {}", lines.size());
  };
  return fmt::format("  {}\nwhere with one visit:\n  {}", line(twice, a), line(once, b));
}

/// Every page that a tour opens, in QEL_TWICE_PARTS parts.
struct OpenTwice : EveryPage {};

// The page is open once, and twice: as the main page and as the hub's sub page, with the same page pushed over it. Each
// game is given each reply that the page hears, in turn. After each, a game with two visits must have done what the
// game with one did, and its front visit must show what the single visit shows. Then the visit over the other is
// closed, and the one uncovered must show what a single visit entered anew shows.
TEST_P(OpenTwice, ActsOnceAndShowsWhatOneVisitShows) {
  const auto scripted = standin::scriptedPackets(projectSample());
  const auto installed = layer().pageNames();
  struct Fault {
    std::string text;
    std::vector<std::string> openings;  ///< The first is that of the text.
    std::vector<std::string> steps;     ///< The same.
  };
  std::map<std::pair<std::string, std::string>, Fault> faults;  // By page and by what differs.
  std::set<std::pair<std::string, int>> pairs;                  // Pages and the replies that they hear, by place.
  std::set<std::pair<std::string, int>> differing;
  std::set<std::string> opened;
  int inHub = 0;
  int index = 0;
  for (const auto& [name, tour] : fuzz::pagesToCheck(projectSample())) {
    // The harsh host's run takes the pages that embed another, in its one part, opened in every way; its run of pages
    // stacked over themselves takes the others, in parts, opened so alone.
    const bool stacked = opensStacked();
    const bool embedding = fuzz::isHarsh() && !stacked;
    const int part = embedding ? 0 : index++ % QEL_TWICE_PARTS;
    if (!std::ranges::binary_search(installed, name) || part != GetParam()) continue;
    Game once(*tour, name, Opening::kOnce);
    if (!once.open() || (fuzz::isHarsh() && fuzz::embedsAPage(once.stage()) != embedding)) continue;
    std::vector<std::pair<std::string, std::unique_ptr<Game>>> twice;
    using Openings = std::vector<std::pair<Opening, const char*>>;
    Openings openings{{Opening::kTwiceFront, "in front"}, {Opening::kTwiceInHub, "in the hub"}};
    if (stacked) openings.clear();
    if (fuzz::isHarsh()) openings.emplace_back(Opening::kTwiceStacked, "stacked");
    for (const auto& [opening, called] : openings) {
      auto game = std::make_unique<Game>(*tour, name, opening);
      if (game->open()) twice.emplace_back(called, std::move(game));
    }
    if (twice.empty()) continue;
    opened.insert(name);
    inHub += static_cast<int>(twice.size()) - 1;
    const auto replies = heardReplies(*once.front(), once.itsReplies(), scripted);

    // Against the single visit's sight, taken once for all games.
    const auto compare = [&](const std::string& step, const std::string& briefly, std::optional<int> reply,
                             const std::set<std::string>& skipped) {
      const Sight single = once.look();
      for (auto& [variant, game] : twice) {
        for (const auto& [what, seen] : game->look()) {
          if (skipped.contains(what)) continue;
          const auto difference = firstDifference(seen, single.at(what));
          if (!difference) continue;
          if (reply) differing.emplace(name, *reply);
          auto& fault = faults[{name, what}];
          if (fault.text.empty()) {
            fault.text = fmt::format("{} open twice {}, {}, {}:\n{}", name, variant, step, what, *difference);
          }
          for (auto [all, one] : {std::pair{&fault.openings, variant}, std::pair{&fault.steps, briefly}}) {
            if (std::ranges::find(*all, one) == all->end()) all->push_back(one);
          }
        }
      }
    };
    // The games have opened the page in different ways, and so did and posted different things on the way.
    compare("opened", "opened", std::nullopt,
            {"the notices", "the host's calls", "the posted messages", "the requests", "the log", "the complaints"});
    bool closedItself = false;
    bool gone = false;  // With the main page under it.
    for (int r = 0; r < static_cast<int>(replies.size()); ++r) {
      const Packet& reply = replies[r];
      once.deliver(reply);
      for (auto& [variant, game] : twice) game->deliver(reply);
      pairs.emplace(name, r);
      const auto step = fmt::format("reply {} ({} of {} that it hears)", reply.opcode, r + 1, replies.size());
      closedItself = once.front() == nullptr;
      if (closedItself) {
        // In the games with two visits that uncovers the one below, which is entered again: the single visit is
        // opened anew. Each logs what it does on entering.
        gone = !once.reopen();
        compare("after " + step + ", which closes the page", std::to_string(reply.opcode), r, {"the log"});
        break;
      }
      compare("after " + step, std::to_string(reply.opcode), r, {});
      once.aSecond();
      for (auto& [variant, game] : twice) game->aSecond();
      compare("a second after " + step, std::to_string(reply.opcode), r, {});
    }
    if (gone) continue;
    if (!closedItself) {
      once.uncover();
      for (auto& [variant, game] : twice) game->uncover();
    }
    once.withItsReplies();
    for (auto& [variant, game] : twice) game->withItsReplies();
    compare("uncovered by closing the visit over it", "uncovered", std::nullopt, {"the posted messages", "the log"});
  }
  std::set<std::string> pages;
  for (const auto& [where, fault] : faults) {
    pages.insert(where.first);
    const auto also = [](std::string_view what, const std::vector<std::string>& all) {
      return all.size() < 2 ? std::string()
                            : fmt::format("\n(also {} {})", what, fmt::join(all | std::views::drop(1), ", "));
    };
    ADD_FAILURE() << fault.text << also("at", fault.steps) << also("open twice", fault.openings);
  }
  if (!faults.empty()) {
    std::set<std::string> hearing;
    std::set<std::string> differingPages;
    for (const auto& [page, reply] : pairs) hearing.insert(page);
    for (const auto& [page, reply] : differing) differingPages.insert(page);
    ADD_FAILURE() << fmt::format(
        "Of {} pages ({} of them also open twice in the hub), {} hear replies: {} of their {} page/reply pairs differ, "
        "on {} pages ({}). Pages that differ in any way: {}",
        opened.size(), inHub, hearing.size(), differing.size(), pairs.size(), differingPages.size(),
        fmt::join(differingPages, " "), fmt::join(pages, " "));
  }
  if (!fuzz::checksOnePage()) {
    EXPECT_THAT(pairs, Not(IsEmpty()));
  }
}

// The page open twice, as the main page or as the hub's sub page with the same page pushed over it, and then closed
// with the visit below it at once by a change of the main page, must do on closing what the page open once in the same
// place does: the visit below is not entered again on its way out.
TEST_P(OpenTwice, ClosingBothVisitsAtOnceDoesWhatClosingOneDoes) {
  if (opensStacked()) GTEST_SKIP() << "the run of pages stacked over themselves checks the replies alone";
  const auto installed = layer().pageNames();
  std::set<std::string> differing;
  int closings = 0;
  int index = 0;
  for (const auto& [name, tour] : fuzz::pagesToCheck(projectSample())) {
    // The harsh host's run takes every page in its one part, and only those that embed another.
    const int part = fuzz::isHarsh() ? 0 : index++ % QEL_TWICE_PARTS;
    if (!std::ranges::binary_search(installed, name) || part != GetParam()) continue;
    // A fight's return that names the page closes it as a change of the main page does, and opens it anew.
    for (const auto& [single, doubled, byFight, called] :
         {std::tuple{Opening::kFront, Opening::kTwiceFront, false, "in front"},
          std::tuple{Opening::kInHub, Opening::kTwiceInHub, false, "in the hub"},
          std::tuple{Opening::kFront, Opening::kTwiceFront, true, "in front, back from a fight that names it"}}) {
      Game once(*tour, name, single);
      Game twice(*tour, name, doubled);
      if (!once.open() || !twice.open() || (fuzz::isHarsh() && !fuzz::embedsAPage(once.stage()))) continue;
      ++closings;
      once.look();
      twice.look();
      if (byFight) {
        once.fightAndComeBack();
        twice.fightAndComeBack();
        EXPECT_EQ(std::ranges::count(twice.stage().stack.pages(), name, &ScenePage::name), 1) << name << " rebuilt";
      } else {
        once.closeAll();
        twice.closeAll();
      }
      // Each container logs its own unload.
      const auto withoutUnloads = [unloaded = name + ".onUnLoad"](Sight sight) {
        std::erase(sight["the log"], unloaded);
        return sight;
      };
      const Sight closedOnce = withoutUnloads(once.look());
      for (const auto& [what, seen] : withoutUnloads(twice.look())) {
        const auto difference = firstDifference(seen, closedOnce.at(what));
        if (!difference) continue;
        differing.insert(name);
        ADD_FAILURE() << fmt::format("{} open twice {}, closed at once, {}:\n{}", name, called, what, *difference);
      }
    }
  }
  EXPECT_THAT(differing, IsEmpty()) << closings << " closings";
  if (!fuzz::checksOnePage()) {
    EXPECT_GT(closings, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, OpenTwice, testing::Range(0, QEL_TWICE_PARTS));

}  // namespace
}  // namespace qel
