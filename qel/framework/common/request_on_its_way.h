// A request on its way, against a second one, as module state.
#pragma once

namespace qel {

/// Its answer or a failure ends it; neither leaving a page nor entering it again does, so that a page left and entered
/// (or closed and opened) before the answer sends no second one.
///
/// A page that has left hears no answer, and one that came meanwhile would hold the wait for good. So a page that asks
/// the server for something each time it enters says so (`askedOnEntry`), and a listener of that answer, which hears
/// it whatever page is open, passes it on (`answeredOnEntry`): the server answers in order, so the answer to the first
/// such request sent after the page entered again with a wait left over comes after the awaited answer, heard or not,
/// or after its failure, and ends the wait. Counted by the page alone, an answer that came while it was away would
/// count as still on its way, and hold the wait beyond that answer.
class RequestOnItsWay {
 public:
  bool isOnItsWay() const { return onItsWay_; }
  void sent() {
    onItsWay_ = true;
    entryAnswersToWait_ = 0;
  }
  /// Its answer. The answer of another request, or any failure, ends it too: the page cannot tell them apart.
  void ended() {
    onItsWay_ = false;
    entryAnswersToWait_ = 0;
  }
  /// A failure names no request, so entry requests are no longer counted either.
  void failed() {
    ended();
    entryRequests_ = 0;
  }

  /// The page has entered and sent the request that it sends on each entry.
  void askedOnEntry() {
    if (onItsWay_ && entryAnswersToWait_ == 0) entryAnswersToWait_ = entryRequests_ + 1;
    ++entryRequests_;
  }
  /// An answer to a request of `askedOnEntry` has come.
  void answeredOnEntry() {
    if (entryRequests_ > 0) --entryRequests_;
    if (entryAnswersToWait_ > 0 && --entryAnswersToWait_ == 0) ended();
  }

 private:
  bool onItsWay_ = false;
  int entryRequests_ = 0;       ///< Sent on entering and not yet answered.
  int entryAnswersToWait_ = 0;  ///< With a wait left from before an entry, the entry answers due up to that entry's.
};

}  // namespace qel
