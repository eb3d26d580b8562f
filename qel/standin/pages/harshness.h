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

  /// Longer than any of the sample's timelines (the radar's scan plays 4 s), and shorter than the monkey's host waits
  /// before it times a request out.
  static constexpr double kLateAnswer = 4.5;

  /// Every setting on, with answers `kLateAnswer` seconds late.
  static Harshness harsh() {
    return {.answerDelay = kLateAnswer, .holdAnswers = false, .embeddedLifecycle = true, .pushStacks = true};
  }
  bool holdsBack() const { return holdAnswers || answerDelay > 0; }
  bool operator==(const Harshness&) const = default;
};

}  // namespace qel::standin
