// How harsh a host the stand-in is. By default it is kind; each setting makes it do something that a real host or
// network may do and that the kind stand-in never does.
#pragma once

namespace qel::standin {

struct Harshness {
  /// The server's answers (its replies, pushes, failures and fights), and those that a test gives with `Driver::reply`,
  /// `replyBytes` and `fail`, arrive this many seconds after the request, in the order in which they were given. At 0
  /// they arrive on the next frame.
  double answerDelay = 0;
  /// They arrive only when a test releases them, whatever the delay.
  bool holdAnswers = false;
  /// A container that a page embeds gets "qelLoad", "qelEnter", "qelExecute", "qelExit" and "qelUnLoad" right after
  /// its parent, and "qelLoad" before its first "qelEnter".
  bool embeddedLifecycle = false;
  /// Pushing a page that is open stacks a new one over the old, which stays open beneath, rather than closing it first.
  bool pushStacks = false;
  /// Every other time that the server's answer to a request that awaits one comes due while the page that sent it is
  /// away (closed, exited, under another page or a cover, or the app in the background), the host has timed the
  /// request out: the answer is dropped, and the request fails `answerDelay` later.
  bool timeOutAway = false;
  /// One in this many of the server's answers to requests that await one is lost on the way, and its request fails
  /// `answerDelay` after the answer was due, after the answers to later requests; 0 for none.
  int loseOneIn = 0;
  /// Every other time that a page's "qelEnter" sends a request while answers to earlier ones are on their way, its
  /// answer comes first, as another connection's or a faster server's may.
  bool entryOvertakes = false;

  /// Longer than any of the sample's timelines (the radar's scan plays 4 s), and shorter than the monkey's host waits
  /// before it times a request out.
  static constexpr double kLateAnswer = 4.5;

  /// One answer in this many that the harsh host loses.
  static constexpr int kLostOneIn = 7;

  /// Every setting on, with answers `kLateAnswer` seconds late.
  static Harshness harsh() {
    return {.answerDelay = kLateAnswer,
            .holdAnswers = false,
            .embeddedLifecycle = true,
            .pushStacks = true,
            .timeOutAway = true,
            .loseOneIn = kLostOneIn,
            .entryOvertakes = true};
  }
  /// The same, but with every answer kept: none lost, none timed out while its page is away. A script that reads
  /// what each answer shows, as a tour does, could not hold under a host that drops them.
  Harshness keepingAnswers() const {
    Harshness kept = *this;
    kept.timeOutAway = false;
    kept.loseOneIn = 0;
    return kept;
  }
  bool holdsBack() const { return holdAnswers || answerDelay > 0; }
  bool operator==(const Harshness&) const = default;
};

}  // namespace qel::standin
