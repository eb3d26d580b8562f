// A page that the player leaves and comes back to while its request is on its way is never left waiting for good.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "qel/game/game.h"
#include "qel/standin/pages/harshness.h"
#include "qel/standin/pages/stage.h"
#include "tests/fuzz/page_visit.h"
#include "tests/game/page_in_game.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

/// The requests' opcodes, as `Driver::sent` gives them.
std::set<int> opcodesOf(const std::vector<std::string>& sent) {
  std::set<int> opcodes;
  for (const auto& request : sent) opcodes.insert(std::stoi(request.substr(0, request.find(' '))));
  return opcodes;
}

/// The ways in which a page goes away from the player and comes back, each a little longer than an answer and the
/// failure that the harsh host gives in its place take, so that both come while it is away.
struct Return {
  std::string_view name;
  std::function<void(standin::Driver& game, fuzz::PageVisit& visit)> run;
};

constexpr std::string_view kReentered = ", entered again just before";
constexpr std::string_view kReopened = ", opened anew just before";

constexpr double kAway = 2 * standin::Harshness::kLateAnswer + 1;

const Return kReturns[] = {
    {"left and entered again", [](standin::Driver& game, fuzz::PageVisit&) { game.leaveAndReturn(kAway); }},
    {"covered by a host page and uncovered",
     [](standin::Driver& game, fuzz::PageVisit&) {
       game.open("ChatPage");
       game.wait(kAway);
       game.close("ChatPage");
     }},
    {"closed and opened again",
     [](standin::Driver& game, fuzz::PageVisit& visit) {
       visit.close();
       game.wait(kAway);
       visit.open();
     }},
    {"in the background", [](standin::Driver& game, fuzz::PageVisit&) { game.background(kAway); }},
};

/// Every page that a tour opens, in QEL_RETURNS_PARTS parts.
struct Returns : EveryPage {};

/// What a tap leaves on the page once all that the host holds has come: whether the screen is blocked, and whether the
/// same button then sends a request.
struct Outcome {
  bool failed = false;  ///< A request that the tap sent has failed.
  bool blocked = false;
  bool tappable = false;  ///< The page is open and the button can be tapped.
  bool sendsAgain = false;
};

/// What became of a case: played, or the button could not be tapped or sent nothing on the fresh visit.
struct Played {
  std::optional<Outcome> outcome;
  bool untappable = false;  ///< The page had closed, or the button could not be tapped.
  bool blocked = false;     ///< The screen was blocked as the fresh visit opened.
};

// Each button that sends a request is tapped on the page as its tour fills it, and the page goes away and comes back
// in each way while the harsh host holds the answer (which it may also time out or lose). Once every answer and
// failure has come, the screen must not be blocked unless it is on a page that stayed, and the button must send again
// wherever it does once its request has been answered on a page that stayed, or has failed there. Each case starts on a
// fresh visit, which finds what the cases before it left in the layer: a button that could be tapped once the case
// before had played and can no longer be tapped, or a screen blocked as the visit opens, is a wait that an earlier case
// left up for good.
TEST_P(Returns, LeaveNoWaitUpForGood) {
  std::set<std::string> faults;
  int cases = 0;
  int index = 0;
  for (const auto& [name, tour] : fuzz::pagesToCheck(projectSample())) {
    if (index++ % QEL_RETURNS_PARTS != GetParam()) continue;
    fuzz::PageVisit visit(projectSample(), *tour, name);
    standin::Driver& game = visit.game();
    const standin::Harshness usual = game.harshness();
    std::set<int> failed;
    game.host().packets.registerFailureHandler([&](int opcode) { failed.insert(opcode); });
    visit.open();
    const auto selectors = fuzz::tappable(game, name);
    visit.close();

    // Taps the button on a fresh visit, after `before`, then does `meanwhile`, and then lets all that is on its way
    // come.
    const auto play = [&](
                          const std::string& selector, const std::function<void(const std::set<int>&)>& meanwhile,
                          const std::function<void()>& before = [] {}) -> Played {
      visit.close();
      visit.open();
      Played played{.blocked = game.blocked()};
      before();
      game.sent();
      if (!game.isOpen(name) || !game.page(name).canTap(selector)) {
        played.untappable = true;
        return played;
      }
      game.page(name).tap(selector);
      const auto sent = opcodesOf(game.sent());
      if (sent.empty()) return played;
      failed.clear();
      meanwhile(sent);
      for (int second = 0; second < 60 && (game.lateAnswers() > 0 || game.standIn().stage().connection.isAnswering());
           ++second) {
        game.wait(1);
      }
      game.wait(standin::Harshness::kLateAnswer);  // For a timeline that an answer starts.
      game.serve(false);
      game.setHarshness(usual);
      // The player closes what the answers opened over the page, such as a reward's popup.
      for (int closed = 0; closed < 5 && game.isOpen(name) && game.pages().back() != name; ++closed) {
        game.back();
        game.wait(1);
      }
      Outcome outcome{.failed = std::ranges::any_of(sent, [&](int opcode) { return failed.contains(opcode); }),
                      .blocked = game.blocked()};
      game.sent();
      outcome.tappable = game.isOpen(name) && game.page(name).canTap(selector);
      if (outcome.tappable) {
        game.page(name).tap(selector);
        const auto again = opcodesOf(game.sent());
        outcome.sendsAgain = !again.empty();
        // The host times out what the server, now off, never answers, so that the next case starts with nothing on
        // its way.
        for (const int opcode : again) game.fail(standin::Failure::Timeout, opcode);
        game.frames(2);
      }
      played.outcome = outcome;
      return played;
    };

    for (const auto& selector : selectors) {
      // On a page that stays, under the kind host: the answer, and the failure.
      const Played first = play(
          selector, [&](const std::set<int>&) { game.frames(2); }, [&] { game.serve(); });
      const auto& answered = first.outcome;
      if (!answered) continue;
      std::string last = fmt::format("{} {} answered on a page that stayed", name, selector);
      // Whether the button could be tapped once the last case had played.
      bool lastTappable = answered->tappable;
      // A fresh visit that the case before left unable to send, where a page that stayed can.
      const auto heldUp = [&](const Played& played) {
        const bool blocked = played.blocked && !first.blocked;
        if (!blocked && !(played.untappable && lastTappable)) return false;
        faults.insert(fmt::format("{} {}: {} on a fresh visit after \"{}\"", name, selector,
                                  blocked ? "the screen is blocked" : "cannot be tapped", last));
        return true;
      };
      const auto failing = play(selector, [&](const std::set<int>& sent) {
        for (const int opcode : sent) game.fail(standin::Failure::Timeout, opcode);
        game.frames(2);
      });
      // What the answer left may hide the button on the visits after it, and not only on its own.
      if (!failing.outcome && failing.untappable && !(failing.blocked && !first.blocked)) continue;
      if (heldUp(failing)) continue;
      const auto& failedHere = failing.outcome;
      lastTappable = failedHere && failedHere->tappable;
      // The failure on a page that stayed frees what the answer frees.
      const auto staysUp = [&](const Outcome& outcome, const std::string& what) {
        if (outcome.blocked && !answered->blocked) faults.insert(what + ": the screen stays blocked");
        if (answered->sendsAgain && outcome.tappable && !outcome.sendsAgain && !outcome.blocked) {
          faults.insert(what + ": the button sends nothing any more");
        }
      };
      if (failedHere) {
        last = fmt::format("{} {} failed on a page that stayed", name, selector);
        staysUp(*failedHere, last);
      }
      bool stuck = false;
      for (const auto& [how, run] : kReturns) {
        // As the page stood, entered again, or opened anew, before the tap.
        for (const std::string_view entry : {std::string_view(), kReentered, kReopened}) {
          const auto returned = play(
              selector, [&](const std::set<int>&) { run(game, visit); },
              [&] {
                game.serve();
                // Filled, and tapped at once: what its entry asked for is on its way.
                if (entry == kReopened) {
                  visit.close();
                  game.open(name);
                  for (const auto& [opcode, bytes] : visit.replies()) game.replyBytes(opcode, bytes);
                }
                game.setHarshness(standin::Harshness::harsh());
                game.frames();
                if (entry == kReentered) game.leaveAndReturn();
              });
          // Only a fresh visit shows the wait; just after an entry, the entry's own request may be on its way.
          if (entry.empty() && heldUp(returned)) {
            stuck = true;
            break;
          }
          lastTappable = returned.outcome && returned.outcome->tappable;
          if (!returned.outcome) continue;
          ++cases;
          const std::string what = fmt::format("{} {} {}{}", name, selector, how, entry);
          last = what;
          // A page that has closed, or a button that is gone, holds no wait.
          staysUp(*returned.outcome, what);
        }
        if (stuck) break;
      }
    }
    visit.close();
  }
  EXPECT_THAT(faults, IsEmpty()) << "of " << cases
                                 << " returns: " << fmt::format("\"{}\"", fmt::join(faults, "\",\n\""));
}

INSTANTIATE_TEST_SUITE_P(Pages, Returns, testing::Range(0, QEL_RETURNS_PARTS));

}  // namespace
}  // namespace qel
