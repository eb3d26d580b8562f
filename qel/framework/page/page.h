// The base of every page.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qel/framework/common/lookup.h"
#include "qel/framework/export.h"
#include "qel/framework/feature_layer.h"
#include "qel/framework/page/event_table.h"
#include "qel/framework/page/services.h"
#include "qel/framework/page/view.h"
#include "qel/framework/popups/confirm.h"

namespace qel {

/// A page object is made for one container and dies with it. Its constructor wires events to handlers, each a member
/// function or a lambda; an event that nothing handles is ignored.
///
/// A page may be open more than once, pushed over itself: each container is a visit of the page, and the visits share
/// its module state. One visit of a page is in sight at a time, the one that loaded or entered last, so that each reply
/// and message acts once and the visit in sight shows the truth (`Visits` keeps that rule). Loading or entering covers
/// the visit in sight before: it leaves (`onExit`, and what leaving does) but stays loaded and subscribed, and ignores
/// every event but those of its lifecycle. When the visit that covered it leaves, it is loaded and entered again at its
/// next event other than its exit, before it draws, and so draws what has changed meanwhile. With one visit nothing of
/// this shows.
class QEL_FRAMEWORK_EXPORT Page : public Services, public std::enable_shared_from_this<Page> {
 public:
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  virtual ~Page();

  /// The dispatcher: where the host's event names end.
  void onFunction(std::string_view event);

  std::string_view name() const { return name_; }
  PtxScriptContainer& container() const { return container_; }
  View view() const { return {host(), container_}; }
  /// Both close this page: `close` by a message, `pop` straight through the main frame.
  void close() { pages().popPage(name_); }
  void pop() { mainFrame().popPage(name_); }

  /// The touch blocker, held up by this visit: leaving lets go of it if the visit has not, so that nothing that leaving
  /// cuts short (a reply that will not be delivered, an animation that is taken down) keeps the screen frozen.
  void blockTouches() { visits_.holdBlocker(*this); }
  /// Lets go of this visit's hold. The blocker comes down once no visit holds it.
  void unblockTouches() { visits_.letGoOfBlocker(*this); }
  bool holdsTouchBlocker() const { return visits_.holdsBlocker(*this); }

  /// For whatever may be called after the page has gone, or while another visit covers it, and then does nothing:
  /// actions, callbacks, update handlers.
  template <class Handler>
  auto guarded(Handler handler) {
    return [alive = std::weak_ptr(alive_), this, run = bound(std::move(handler))](auto&&... arguments) {
      if (!alive.expired() && !isCovered()) {
        layer().contain(name_, [&] { run(std::forward<decltype(arguments)>(arguments)...); });
      }
    };
  }

  /// A member function of this page as a callable; any other callable as it is.
  template <class Result, class P, class... Arguments>
  auto bound(Result (P::*member)(Arguments...)) {
    return [page = static_cast<P*>(this), member](Arguments... arguments) {
      return (page->*member)(std::forward<Arguments>(arguments)...);
    };
  }
  template <class Result, class P, class... Arguments>
  auto bound(Result (P::*member)(Arguments...) const) {
    return [page = static_cast<const P*>(this), member](Arguments... arguments) {
      return (page->*member)(std::forward<Arguments>(arguments)...);
    };
  }
  template <class Callable>
  static Callable bound(Callable callable) {
    return callable;
  }

 protected:
  /// The default `onLoad` loads `layout`, if there is one.
  explicit Page(const PageContext& context, std::string_view layout = {});

  // The lifecycle: "qelInit", then "qelLoad" and "qelEnter", a frame's "qelExecute", "qelExit" and "qelUnLoad".
  // Entering twice without a new load must be safe, and loading and entering draw from the module state and the
  // player's records, never from what only this visit remembers: a visit uncovered is loaded and entered again.
  virtual void onInit() {}
  virtual void onLoad();
  virtual void onEnter() {}
  virtual void onExecute() {}
  /// Afterwards the input box is released, the visit's hold on the touch blocker let go, and every subscription
  /// dropped, unless the page has said `keepSubscriptionsOnExit` or the exit is a cover by another visit of the page,
  /// which stays subscribed to all that it was.
  virtual void onExit() {}
  virtual void onUnload() {}
  virtual void onAnimationDone(std::string_view /*timeline*/) {}
  /// Any of the four request failures, or a reply that does not decode.
  virtual void onPacketError() {}
  /// These two run the wired handlers. An override can add a step to every reply or message.
  virtual void onReceivePacket(int opcode);
  virtual void onReceiveMessage(const GameMessage& message);
  virtual void onUnexpected(std::string_view /*event*/) {}

  // Wiring.

  template <class Handler>
  void onButton(std::string_view selector, Handler handler) {
    events_.add(selector, [run = bound(std::move(handler))](int) { run(); });
  }
  /// A numbered family: "onRewardQuality2" calls the handler of "onRewardQuality" with 2.
  template <class Handler>
  void onButtons(std::string_view word, Handler handler, Numbering numbering = Numbering::LastDigit) {
    events_.addFamily(word, numbering, bound(std::move(handler)));
  }
  /// The handler takes the text confirmed in the box that `showInputbox` opened. Exit and unload release the box.
  template <class Handler>
  void onInput(Handler handler) {
    takesInput_ = true;
    onButton("qelInputboxEnter",
             [this, run = bound(std::move(handler))] { run(std::string(container_.getInputboxContent())); });
  }
  /// The handler takes the message (as `const M&`, or as `M&&` to keep it), or nothing.
  template <class M, class Handler>
  void onReply(Reply<M> reply, Handler handler) {
    WiredReply wired{reply.opcode};
    wired.run = decoding<M>(bound(std::move(handler)), &wired.letGo);
    replies_.push_back(std::move(wired));
  }
  /// A reply that the page subscribes to and does nothing about.
  template <class M>
  void onReply(Reply<M> reply) {
    onReply(reply, [] {});
  }
  /// The handler takes the message, or nothing.
  template <class M, class Handler>
  void onMessage(Handler handler) {
    messages_.push_back({M::id, [run = bound(std::move(handler))]([[maybe_unused]] const GameMessage& message) {
                           if constexpr (std::is_invocable_v<decltype(run)>) {
                             run();
                           } else {
                             run(std::get<M>(message));
                           }
                         }});
  }
  /// The handler runs when a refresh message names this page.
  template <class Handler>
  void onRefreshRequested(Handler handler) {
    onMessage<MsgMainFrameRefreshPage>([this, run = bound(std::move(handler))](const MsgMainFrameRefreshPage& request) {
      if (request.pageName == name_) run();
    });
  }
  /// The pop-page result check: the handler runs when the page of that name has closed.
  template <class Handler>
  void onPageClosed(std::string_view pageName, Handler handler) {
    onMessage<MsgMainFramePopPage>(
        [awaited = std::string(pageName), run = bound(std::move(handler))](const MsgMainFramePopPage& closed) {
          if (closed.pageName == awaited) run();
        });
  }
  /// The same for the confirm popup: the handler runs once when the player has agreed. Like every message, it is heard
  /// only once the page has called `registerMessages`: an entry that ends without it is logged as a fault, since the
  /// confirmation would be lost.
  template <class Handler>
  void onConfirmed(Handler handler) {
    confirms_ = true;
    onPageClosed(CommonPopupPageConfirmAndClose::kPageName, [this, run = bound(std::move(handler))] {
      if (std::exchange(layer().template state<CommonPopupPageConfirmAndClose>().agree, false)) run();
    });
  }
  /// For an activity sub page: once the hub shows another entry, the page hears no more game messages.
  void dropMessagesWhenHubMovesOn();
  void keepSubscriptionsOnExit() { keepsSubscriptions_ = true; }

  /// Logs "OnCreat_<page name>".
  void logCreation() const { log("OnCreat_{}", name_); }
  /// Each of these events is to log "<page name>.onExit" and so on, before its handler runs.
  enum class Step { onInit, onLoad, onEnter, onExit, onUnLoad, onGameMessage, onReceivePacket };
  void logSteps(std::initializer_list<Step> steps) { loggedSteps_.insert(loggedSteps_.end(), steps); }

  // Subscribing: to every reply, and every message, that has been wired. The container subscribes to single ones.
  void registerPacket();
  /// To one reply. Subscribed anywhere but in loading and entering, as its request is sent, it is awaited: its answer
  /// reaches the visit in sight, whichever visit of the page that is.
  void registerPacket(int opcode);
  void removePacket();
  void registerMessages();
  void removeMessages();

  // The host's services that concern the container.

  /// An activity sub page's activity tag.
  int tag() const { return container_.getTag(); }
  void showInputbox();
  /// Fits a scroll view to the screen.
  void fitScrollView(std::string_view variable);
  /// The same, and its backdrop "m9SpriteScale".
  void fitScrollViewAndBackdrop(std::string_view variable);
  /// Makes the page of that name inside the holder node, where it lives until the holder's children are removed.
  /// Null when the layout lacks the holder. Keep the result as a weak pointer only.
  template <class P>
  std::shared_ptr<P> embed(std::string_view pageName, std::string_view holder) {
    return embedContainer(pageName, holder) ? std::dynamic_pointer_cast<P>(visits_.newest(pageName)) : nullptr;
  }

  // What the opener handed this visit, as `handOff()` names it (see `HandOffs`).

  /// The record as it stood when the push of this visit was made.
  template <class Record>
  const Record& handed() const {
    if (handedOver_) {
      const auto found = handedOver_->records.find(&detail::kHandedKey<Record>);
      if (found != handedOver_->records.end()) return *static_cast<const Record*>(found->second.get());
    }
    return layer().template state<Record>();
  }
  /// The variable as the board has it now while no later push of the page has been made, else as it stood when the
  /// push of this visit was made. So read it when the page's rule says.
  HandedVariable handedVariable(std::string_view variable) const;
  std::optional<unsigned> handedUint(std::string_view variable) const;
  /// Deletes them from the board, unless a later push of the page has been made: then they are its opener's.
  void deleteHanded(std::initializer_list<std::string_view> variables) const;

  /// Covered by another visit of the page: an exit that is a cover, for one.
  bool isCovered() const { return visits_.isCovered(*this); }
  bool hasReplies() const { return !replies_.empty(); }
  bool hasMessages() const { return !messages_.empty(); }

 private:
  friend class Visits;

  struct WiredReply {
    int opcode;
    BytesHandler run;
    LetGo letGo;  ///< Of the storage that the next reply would be decoded into.
  };
  struct WiredMessage {
    GMsg id;
    std::function<void(const GameMessage&)> run;
  };

  void logStep(Step step, std::string_view stepName) const;
  void enter();
  /// `onExit`, and what leaving does whatever `onExit` throws.
  void runExit();
  /// The same as the visit is covered: it stays subscribed to all that it was, so that what arrives once it is
  /// uncovered wakes it and is not lost.
  void runExitStayingSubscribed();
  /// The container subscribes to the reply, which this visit notes.
  void subscribe(int opcode);
  void leave();
  /// Loads and enters again, each step apart, as the host gives them.
  void reopen();
  /// Runs a step of loading or entering.
  template <class Work>
  void opening(Work&& step);
  bool embedContainer(std::string_view pageName, std::string_view holder);

  PtxScriptContainer& container_;
  Visits& visits_;
  HandOffs& handOffs_;
  std::string_view name_;
  std::string layout_;
  EventTable<> events_;
  std::vector<WiredReply> replies_;
  std::vector<WiredMessage> messages_;
  std::vector<Step> loggedSteps_;
  bool keepsSubscriptions_ = false;
  bool takesInput_ = false;
  bool confirms_ = false;     ///< Has wired `onConfirmed`.
  bool opening_ = false;      ///< In its loading or entering.
  std::vector<int> packets_;  ///< The replies subscribed to.
  bool subscribedToMessages_ = false;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  ///< Watched by `guarded`.
  std::shared_ptr<const HandedOver> handedOver_;                            ///< Null for a page that is handed nothing.
};

}  // namespace qel
