// The steps of a tour.
#include "qel/standin/driver/tour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "qel/framework/common/text.h"
#include "qel/standin/driver/captions.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/scene.h"
#include "qel/standin/services/words.h"

namespace qel::standin {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// The arguments of the message are evaluated even when the condition holds, so they must be valid
// in that case too.
template <class... Values>
void require(bool condition, fmt::format_string<Values...> why, Values&&... values) {
  if (!condition) throw DriverError(fmt::format(why, std::forward<Values>(values)...));
}

template <class Number>
Number numberOf(std::string_view word) {
  std::optional<double> number;
  if constexpr (std::is_integral_v<Number>) {
    if (const auto whole = toInt(word)) number = *whole;
  } else {
    number = toReal(word);
  }
  // Checked before the cast, since converting a value out of range is undefined. NaN and infinity
  // fail the comparison as well, and for `float` so does 1e39.
  require(number && std::abs(*number) <= std::numeric_limits<Number>::max(), "'{}' is not a number", word);
  return static_cast<Number>(*number);
}

/// A line, which is used up from the left.
class Words {
 public:
  // Only views the line, so the text must outlive the object; `playTour` passes pieces of the
  // tour's own text.
  explicit Words(std::string_view line) : rest_(trim(line)) {}

  bool empty() const { return rest_.empty(); }
  /// Uses the next word up if it is this one.
  bool take(std::string_view wanted) { return splitFirstWord(rest_).first == wanted && !word().empty(); }
  // Throws at the end of the line, so a step that lacks an argument fails here without a check of
  // its own.
  std::string_view word() {
    require(!empty(), "the step is incomplete");
    const auto [first, others] = splitFirstWord(rest_);
    rest_ = others;
    return first;
  }
  // Leaves the line empty, which is how a step shows that it has used up everything.
  std::string_view rest() { return std::exchange(rest_, {}); }

 private:
  std::string_view rest_;
};

/// A placeholder such as "#v1#" in `wanted` stands for anything.
bool contains(std::string_view text, std::string_view wanted) {
  // With "Need #v1# gold" and "Need 50 gold", the placeholder is at 5 and "Need " is found at 0.
  // The search goes on with " gold" in "50 gold" and succeeds. Taking the earliest match is
  // enough, as it leaves the most text for the rest.
  const auto placeholder = wanted.find("#v");
  const auto found = text.find(wanted.substr(0, placeholder));
  // Without a placeholder this is a plain search, in which an empty `wanted` is found in any text.
  if (found == kNowhere || placeholder == kNowhere) return found != kNowhere;
  const auto end = wanted.find('#', placeholder + 1);
  // A placeholder that is never closed matches whatever follows.
  return end == kNowhere || contains(text.substr(found + placeholder), wanted.substr(end + 1));
}

/// An "@" before a letter, unless it follows one as in an address.
bool showsRawKey(std::string_view text) {
  // For an "@" at the very start, `at - 1` wraps around to the largest index and fails the bounds
  // test, so it counts as not following a letter. The mask keeps bytes above 127 from reaching
  // `isalpha` as negative numbers. So "@title" is a raw key, while "a@b" and "@5" are not.
  const auto isLetter = [&](std::size_t at) { return at < text.size() && std::isalpha(text[at] & 0xFF); };
  for (auto at = text.find('@'); at != kNowhere; at = text.find('@', at + 1)) {
    if (isLetter(at + 1) && !isLetter(at - 1)) return true;
  }
  return false;
}

/// How long a tour waits at most for answers on their way, and in what steps.
constexpr double kLongestWait = 60;
constexpr double kAnswerStep = 0.125;

Failure failureNamed(std::string_view name) {
  if (name == "send") return Failure::SendFailed;
  if (name == "connect") return Failure::ConnectFailed;
  if (name == "timeout") return Failure::Timeout;
  require(name == "packet", "the failures are send, connect, timeout and packet");
  return Failure::PacketError;
}

// Carries what outlasts a single line: a failure waiting for its request, the complaints not yet
// accounted for and the number of pictures. It refers to the arguments of `playTour` and must not
// outlive that call.
class Tour {
 public:
  Tour(Driver& driver, const Setups& setups, const TakePicture& takePicture)
      : driver_(driver), setups_(setups), takePicture_(takePicture) {
    driver_.serve();
  }

  void step(Words words) {
    const bool pointed = point(words);
    // Prefixes alone make a whole step: it fails if the row cannot be found, and otherwise scrolls
    // it into sight.
    if (pointed && words.empty()) return;
    const auto verb = words.word();
    if (verb == "expect") {
      expect(words);
    } else if (verb == "picture" || verb == "unchanged") {
      picture(words.rest(), verb == "unchanged");
    } else if (act(verb, words)) {
      // Only the steps in `act` are followed by the pause. Those in `setStage` prepare what comes
      // next, and `wait` does its own waiting.
      pause();
    } else {
      require(setStage(verb, words), "there is no step '{}'", verb);
    }
    // Apart, since `rest` empties the words and the order of a call's arguments is not fixed.
    const auto leftOver = words.rest();
    // Checked after the step has been carried out, because only the step knows how many words it
    // needs.
    require(leftOver.empty(), "'{}' is left over", leftOver);
    // Kept rather than thrown at once, so that the next line has the chance to expect them.
    for (auto& complaint : driver_.complaints()) complaints_.push_back(std::move(complaint));
  }

  void requireNoComplaints() const { require(complaints_.empty(), "{}", fmt::join(complaints_, "\n  ")); }

  // The last step has no next line to check its complaints, and a failure that met no request
  // would have tested nothing.
  void finish() const {
    requireNoComplaints();
    require(!failure_, "no request followed the last 'fail'");
  }

 private:
  /// Follows the prefixes; false when there is none.
  bool point(Words& words) {
    // Starts over on every line, so a prefix holds only for the step that it stands before.
    target_ = driver_;
    for (bool pointed = false;; pointed = true) {
      // Prefixes may be chained, each going on from the target that the one before it found, so a
      // row can be looked for inside a page.
      if (words.take("in")) {
        target_ = driver_.page(words.word());
      } else if (const bool byKey = words.take("row"); byKey || words.take("place")) {
        const auto word = words.word();
        // "7@list" is row 7 of the scroll view `list`; a plain "7" leaves the view's name empty,
        // which means the first one shown.
        const auto at = word.find('@');
        const int number = numberOf<int>(word.substr(0, at));
        const auto view = at == kNowhere ? std::string_view{} : word.substr(at + 1);
        target_ = byKey ? target_.row(number, view) : target_.rowAt(number, view);
      } else {
        return pointed;
      }
    }
  }

  bool act(std::string_view verb, Words& words) {
    if (verb == "open") {
      driver_.open(words.word());
    } else if (verb == "show") {
      driver_.show(words.word());
    } else if (verb == "activity") {
      driver_.openActivity(numberOf<int>(words.word()));
    } else if (verb == "tap") {
      target_.tap(words.word());
    } else if (verb == "click") {
      // Takes the rest of the line, since a caption may have spaces; `tap` takes a single word.
      click(resolve(words.rest()));
    } else if (verb == "type") {
      driver_.type(words.rest());
    } else if (verb == "scroll") {
      const auto points = numberOf<float>(words.word());
      target_.scroll(points, words.rest());
    } else if (verb == "back") {
      driver_.back();
    } else if (verb == "push") {
      const int opcode = numberOf<int>(words.word());
      driver_.reply(opcode, words.rest());
    } else if (verb == "leave") {
      driver_.leaveAndReturn(words.empty() ? 0 : numberOf<double>(words.word()));
    } else if (verb == "release") {
      driver_.releaseAnswers();
    } else if (verb == "setup") {
      const auto name = words.word();
      const auto setup = setups_.find(name);
      require(setup != setups_.end(), "there is no set-up '{}'", name);
      setup->second(driver_);
    } else {
      return false;
    }
    return true;
  }

  bool setStage(std::string_view verb, Words& words) {
    if (verb == "wait") {
      driver_.wait(numberOf<double>(words.word()));
      // Time alone may be too short when answers are held back, so this also waits until they have
      // arrived.
      awaitLateAnswers();
    } else if (verb == "fail") {
      failure_ = failureNamed(words.word());
      // With the server off, the next request stays unanswered until `pause` fails it. The
      // requests sent so far are read off here, so that `pause` sees only later ones.
      driver_.serve(false);
      driver_.sent();
    } else if (verb == "set") {
      const auto name = words.word();
      driver_.set(name, words.rest());
    } else if (verb == "board") {
      const auto key = words.word();
      driver_.setBlackBoard(key, words.rest());
    } else if (verb == "state") {
      const auto name = words.word();
      driver_.setServerState(name, words.rest());
    } else if (verb == "host") {
      setHost(words);
    } else {
      return false;
    }
    return true;
  }

  void setHost(Words& words) {
    // Starts from the present settings, so several `host` lines add up. Only `kind` and `harsh`
    // replace them all.
    Harshness harsh = driver_.harshness();
    const auto setting = words.word();
    if (setting == "kind" || setting == "harsh") {
      harsh = setting == "kind" ? Harshness{} : Harshness::harsh().keepingAnswers();
    } else if (setting == "late") {
      harsh.answerDelay = numberOf<double>(words.word());
      // A longer delay would make each wait for an answer run into the limit in
      // `awaitLateAnswers`.
      require(harsh.answerDelay >= 0 && harsh.answerDelay < kLongestWait, "a delay is from 0 to {} seconds",
              kLongestWait);
    } else if (setting == "hold") {
      harsh.holdAnswers = true;
    } else if (setting == "embedded") {
      harsh.embeddedLifecycle = true;
    } else if (setting == "timeouts") {
      harsh.timeOutAway = true;
    } else if (setting == "losing") {
      harsh.loseOneIn = numberOf<int>(words.word());
      require(harsh.loseOneIn >= 0, "one answer in how many is lost is 0 or more");
    } else if (setting == "overtaking") {
      harsh.entryOvertakes = true;
    } else {
      // The last setting is checked by the requirement itself, so an unknown word ends here with
      // the list of valid ones.
      require(setting == "stacking",
              "the host's settings are kind, harsh, late, hold, embedded, stacking, timeouts, losing and overtaking");
      harsh.pushStacks = true;
    }
    driver_.setHarshness(harsh);
  }

  void expect(Words& words) {
    const auto what = words.word();
    if (what == "page" || what == "closed") {
      const auto page = words.word();
      require(driver_.isOpen(page) == (what == "page"), "the open pages are {}", fmt::join(driver_.pages(), ", "));
    } else if (what == "visible" || what == "hidden") {
      const auto variable = words.word();
      // A variable that is not declared throws inside `visible`, so `hidden` does not pass for a
      // misspelt name.
      require(target_.visible(variable) == (what == "visible"), "{} is not {}", variable, what);
    } else if (what == "text") {
      const auto text = target_.text(words.word());
      const auto wanted = expected(words);
      require(contains(text, wanted), "the text is '{}', without '{}'", text, wanted);
    } else if (what == "notice") {
      const auto notices = driver_.notices();
      const auto wanted = expected(words);
      // Both sides are resolved, so a notice given as a key matches its translated text too. The
      // message lists the notices as they came.
      require(std::ranges::any_of(notices, [&](const auto& notice) { return contains(resolve(notice), wanted); }),
              "the notices were [{}]", fmt::join(notices, ", "));
    } else {
      require(what == "complaint", "'{}' is nothing that can be expected", what);
      const auto wanted = words.rest();
      // Removes every complaint that matches and needs at least one. Those that remain still fail
      // the tour at the next step that is not about a complaint. With no text given, any complaint
      // matches.
      require(std::erase_if(complaints_, [&](const auto& made) { return contains(made, wanted); }) > 0,
              "there was no such complaint");
    }
  }

  std::string expected(Words& words) {
    // An empty text would be found in everything, and the expectation could never fail.
    require(!words.empty(), "the step is incomplete");
    return resolve(words.rest());
  }

  std::string resolve(std::string_view text) { return text.starts_with('@') ? driver_.tr(text) : std::string(text); }

  // Looks through the whole scene, so the prefixes of the line do not narrow it down.
  void click(const std::string& caption) {
    require(!driver_.blocked(), "touches are blocked");
    auto* button = revealButton(driver_.standIn().scene().root(), caption);
    require(button != nullptr, "no button '{}' can be tapped", caption);
    button->tap();
    driver_.standIn().settle();
  }

  void pause() {
    awaitAnswers();
    // Without a request since the `fail`, the failure stays pending for a later step. The order
    // matters: the requests are read only while a failure is pending.
    if (!failure_ || driver_.sent().empty()) return;
    // The server is back on before the failure is delivered, so that requests sent by its handlers
    // are answered. Clearing `failure_` makes it strike once.
    driver_.serve();
    driver_.fail(*std::exchange(failure_, {}));
    awaitAnswers();
  }

  /// The pause, and while answers are on their way late, time until they have arrived and the pause again, so that
  /// what they start has moved in. Those held until released wait for `release`. A `wait` waits for them too.
  void awaitAnswers() {
    driver_.wait(kPauseSeconds);
    awaitLateAnswers();
  }

  void awaitLateAnswers() {
    const Connection& connection = driver_.standIn().stage().connection;
    // The kind host's answers have come by now.
    if (!driver_.harshness().holdsBack() || !connection.isAnswering()) return;
    // The step is a power of two, so the sum is exact: 480 waits of 0.125 make 60, and the tour
    // gives up if answers are still on their way then.
    for (double waited = 0; connection.isAnswering(); waited += kAnswerStep) {
      require(waited < kLongestWait, "answers are still on their way after {} seconds", kLongestWait);
      driver_.wait(kAnswerStep);
    }
    driver_.wait(kPauseSeconds);
  }

  /// Each picture should show what its caption says, so a repeated one is a step that did nothing, unless the tour
  /// says that it was meant to.
  void picture(std::string_view caption, bool unchanged) {
    require(!unchanged || pictures_ > 0, "there is no picture before to be unchanged from");
    // Counted even when no picture is really taken, so a tour passes or fails the check above in
    // the same way without `takePicture`.
    ++pictures_;
    // Late answers settle a step further than the tour's pictures were taken for: a timeline that the kind host shows
    // midway may have ended, so two pictures may be alike or differ where the kind host's would not.
    if (takePicture_ && driver_.harshness().holdsBack()) {
      takePicture_(caption);
    } else if (takePicture_) {
      const bool same = takePicture_(caption);
      // Here `same` and `unchanged` must agree; each of the two checks reports one way in which
      // they can differ.
      require(same || !unchanged, "the picture has changed since the one before");
      require(!same || unchanged,
              "the picture is the same as the one before; write 'unchanged' where nothing is meant to change");
    }
    // Runs for every picture step, taken or not. What it finds joins the complaints, so the tour
    // fails before its next step unless that expects it.
    for (const auto* label : shownLabels(driver_.standIn().scene().root())) {
      if (showsRawKey(label->look().text)) complaints_.push_back("a raw key is on the screen: " + label->look().text);
    }
  }

  Driver& driver_;
  const Setups& setups_;
  const TakePicture& takePicture_;
  Target target_ = driver_;
  std::optional<Failure> failure_;  ///< Awaits the next request.
  int pictures_ = 0;
  Driver::Lines complaints_;  ///< Of the last step.
};

}  // namespace

void playTour(const SampleFile& file, Driver& driver, const Setups& setups, const TakePicture& takePicture,
              const std::function<bool(int line)>& stopsBefore) {
  // Already names a line in case something throws before the first step.
  int blamed = 1;
  try {
    Tour tour(driver, setups, takePicture);
    int number = 0;
    for (const auto line : Split(file.text, "\n")) {
      ++number;
      Words words(line);
      // Blank lines and those that begin with "#" are skipped but counted. The test also uses up
      // the first word, so the check for "complaint" below looks at the second.
      if (words.empty() || words.word().starts_with('#')) continue;
      // Ends without `finish`, so open complaints are not checked. The server is turned on again,
      // as a `fail` may have left it off.
      if (stopsBefore && stopsBefore(number)) return driver.serve();
      if (!words.take("complaint")) tour.requireNoComplaints();
      blamed = number;
      // Starts from the whole line again, since the words above are partly used up.
      tour.step(Words(line));
    }
    tour.finish();
  } catch (const std::exception& error) {
    // A step that cannot be done often fails because of what was complained of on the way.
    std::string why = error.what();
    // These were drawn during the failing step, which ended before it could collect them.
    for (const auto& complaint : driver.complaints()) why += "\n  " + complaint;
    throw TourError(fmt::format("{}:{}: {}", file.path, blamed, why));
  }
}

}  // namespace qel::standin
