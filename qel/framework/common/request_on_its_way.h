// Requests on their way, against a second paid one, and the answers that their page was away for, as module state.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel/framework/export.h"
#include "qel/framework/feature_layer.h"
#include "qel/framework/page/services.h"

namespace qel {

/// A request that a page awaits: the opcode that it goes on, and the one that answers it.
struct Awaited {
  int request = 0;
  int answer = 0;
};

/// The requests of a page that are on their way, oldest first. Each ends at its own answer or at its own failure,
/// heard whatever page is open (`hear`, wired once by the page's install); nothing else ends it: not another request's
/// answer or failure, not leaving the page, entering it again, closing it or opening it again, not a timeline. Of
/// several requests of one opcode on their way, an answer or a failure is the oldest's.
///
/// A server may answer a request with a refusal in place of its answer, which names no request: it is taken as the
/// oldest's on its way, as a server answers in order. Where that was wrong, the request taken as refused is answered
/// or fails later, and the refusal then passes to the oldest still on its way, so that no wait is held for good.
class RequestsOnTheirWay {
 public:
  explicit RequestsOnTheirWay(std::initializer_list<Awaited> kinds, std::optional<int> refusal = std::nullopt)
      : kinds_(kinds), refusal_(refusal) {}

  bool isOnItsWay(int request) const {
    return std::ranges::any_of(onTheirWay_, [request](const Awaited& each) { return each.request == request; });
  }
  bool anyOnItsWay() const { return !onTheirWay_.empty(); }

  void sent(int request) {
    const auto kind = std::ranges::find(kinds_, request, &Awaited::request);
    if (kind != kinds_.end()) onTheirWay_.push_back(*kind);
  }
  void answered(int answer) { end(&Awaited::answer, answer); }
  void failed(int request) { end(&Awaited::request, request); }
  void refused() {
    if (onTheirWay_.empty()) return;
    refusedLast_ = onTheirWay_.front();
    onTheirWay_.pop_front();
  }

  /// In the page's install: the answers, the refusal and the failures of the wait that `waitOf` gives, whatever page
  /// is open, for as long as the layer lives.
  template <class WaitOf>
  static void hear(FeatureLayer& layer, WaitOf waitOf) {
    const Services services(layer);
    const RequestsOnTheirWay& kinds = waitOf(layer);
    for (const Awaited& kind : kinds.kinds_) {
      services.listen(Reply<Unread>{kind.answer},
                      [&layer, waitOf, answer = kind.answer] { waitOf(layer).answered(answer); });
    }
    if (kinds.refusal_) services.listen(Reply<Unread>{*kinds.refusal_}, [&layer, waitOf] { waitOf(layer).refused(); });
    services.listenToFailures([&layer, waitOf](int request) { waitOf(layer).failed(request); });
  }

 private:
  /// The oldest on its way whose member is that opcode ends; with none, one taken as refused was not, and the refusal
  /// was the oldest's still on its way.
  void end(int Awaited::*member, int opcode) {
    const auto found = std::ranges::find(onTheirWay_, opcode, member);
    if (found != onTheirWay_.end()) {
      onTheirWay_.erase(found);
    } else if (refusedLast_ && (*refusedLast_).*member == opcode) {
      refusedLast_.reset();
      refused();
    }
  }

  std::vector<Awaited> kinds_;
  std::optional<int> refusal_;
  std::deque<Awaited> onTheirWay_;
  std::optional<Awaited> refusedLast_;  ///< The last taken as refused, until it is known to have been.
};

/// The request whose failure the entered pages are being told of, as the host's failure handlers heard it just before
/// it gave them the event. For a page that keeps its requests on their way for one visit, and so can tell from its
/// failure event alone whether that is its own. Shown, so that the framework and the features share one.
class QEL_FRAMEWORK_EXPORT FailingRequest {
 public:
  /// In the framework's start-up. A frame later the failure is forgotten.
  static void hear(FeatureLayer& layer) {
    Services(layer).listenToFailures([&layer](int request) {
      layer.state<FailingRequest>().opcode_ = request;
      layer.RegisterUpdateHandler(kForget, [&layer] {
        layer.state<FailingRequest>().opcode_.reset();
        layer.RemoveUpdateHandler(kForget);
      });
    });
  }

  /// Whether the failure event that a page has now is that of one of these requests. One that names no request (from
  /// a host that names none, or a reply that does not decode) is taken as any page's own, as it always was.
  static bool isOneOf(FeatureLayer& layer, std::initializer_list<int> requests) {
    const std::optional<int> failed = named(layer);
    return !failed || std::ranges::find(requests, *failed) != requests.end();
  }
  /// Empty for a failure event that names no request.
  static std::optional<int> named(FeatureLayer& layer) { return layer.state<FailingRequest>().opcode_; }
  /// Before a failure that the layer itself gives a page, for a reply that does not decode: it names no request, and
  /// must not take the name of one that the host failed earlier in the frame.
  static void namesNone(FeatureLayer& layer) { layer.state<FailingRequest>().opcode_.reset(); }

 private:
  static constexpr std::string_view kForget = "FailingRequest";
  std::optional<int> opcode_;
};

/// The reply that a page is being given, for as long as it is: a visit woken to hear it enters first.
class QEL_FRAMEWORK_EXPORT ReplyInDelivery {
 public:
  ReplyInDelivery(FeatureLayer& layer, int opcode)
      : opcode_(layer.state<Now>().opcode), outer_(std::exchange(opcode_, opcode)) {}
  ~ReplyInDelivery() { opcode_ = outer_; }
  ReplyInDelivery(const ReplyInDelivery&) = delete;
  ReplyInDelivery& operator=(const ReplyInDelivery&) = delete;

  static bool is(FeatureLayer& layer, int opcode) { return layer.state<Now>().opcode == opcode; }

 private:
  struct Now {
    std::optional<int> opcode;
  };
  std::optional<int>& opcode_;
  std::optional<int> outer_;
};

/// What a paid answer changes in the player's records and stores, kept whether or not its page hears it. The page's
/// own handler reads the answer as it stands (`heard`); an answer that no visit of the page has heard by the next
/// frame, or by the page's next entry (`applyUnheard`), is applied without it, as `wire` says. An entry that comes as
/// the answer is being given to the pages, as a visit woken to hear it makes, leaves it to be heard, or to the frame.
template <class M>
class UnheardAnswer {
 public:
  /// The page has heard the answer and does with it what its handler does.
  void heard() { answer_.reset(); }
  void applyUnheard() {
    if (answer_ && layer_ && ReplyInDelivery::is(*layer_, opcode_)) return;
    if (auto answer = std::exchange(answer_, std::nullopt); answer && apply_) apply_(*answer);
  }

  /// In the page's install, once: `apply` takes the answer that no visit heard. `name` names its frame handler.
  template <class AnswerOf, class Apply>
  static void wire(FeatureLayer& layer, Reply<M> reply, std::string_view name, AnswerOf answerOf, Apply apply) {
    Services(layer).listen(reply, [&layer, reply, answerOf, apply, name = std::string(name)](M&& answer) {
      UnheardAnswer& kept = answerOf(layer);
      kept.applyUnheard();  // One that came before, and that no frame has followed.
      kept.answer_ = std::move(answer);
      kept.apply_ = [&layer, apply](const M& unheard) { apply(layer, unheard); };
      kept.layer_ = &layer;
      kept.opcode_ = reply.opcode;
      layer.RegisterUpdateHandler(name, [&layer, answerOf, name] {
        answerOf(layer).applyUnheard();
        layer.RemoveUpdateHandler(name);
      });
    });
  }

 private:
  std::optional<M> answer_;
  std::function<void(const M&)> apply_;
  FeatureLayer* layer_ = nullptr;
  int opcode_ = 0;
};

}  // namespace qel
