// Which visit of a page takes the page's events, and who holds the touch blocker up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qel/framework/export.h"

namespace qel {

class MainFrame;
class Page;

/// A page may be open more than once, pushed over itself: each container that the host opens for it is a visit of the
/// page, and all of them share its module state. So that each reply and message acts once and the visit in sight shows
/// the truth, one visit of a page name is in sight at a time: the one that loaded or entered last. The layer owns one
/// `Visits`; pages tell it their lifecycle and ask it whether to take an event. Nothing else changes where a visit
/// stands.
///
/// Where a visit stands, and what each event does to it. "The one in sight" is the visit of its name entered, or
/// uncovered and not yet woken; "the covered" are the others that it covered, the last covered on top.
///
/// | stands    | load          | enter           | exit                                  | any other event        |
/// |-----------|---------------|-----------------|---------------------------------------|------------------------|
/// | unentered | covers (1)    | covers; entered | runs its exit (2); left; uncovers (7) | taken (3)              |
/// | entered   | -             | enters again    | runs its exit; left; uncovers (4)     | taken                  |
/// | left      | covers (1)    | covers; entered | runs its exit (2); uncovers (7)       | taken (3)              |
/// | covered   | -             | covers; entered | left; lets go of what it kept         | ignored                |
/// | uncovered | lets go (5)   | entered (8)     | left; lets go; uncovers (4), unwoken  | wakes; then taken (6)  |
///
/// (1) Covers the one in sight, if another, and is in sight. (2) Unless another is in sight: then it only lets go of
/// the blocker and its subscriptions. (3) A reply or a message only if no other is in sight. (4) The one covered last,
/// which takes over what this one awaited. (5) Of what it kept, as the host opens it anew itself: it is left. (6) A
/// reply or a message only if its entry has subscribed to it again; a tap only if it holds no blocker once entered. (7)
/// If it is in sight, as a visit loaded and never entered is, its load having covered the one before: that one, as in
/// (4). (8) It keeps every subscription that it kept while covered, besides those that its entry makes: an entry
/// without a load does not let go of them.
///
/// Unload is an exit for a covered or uncovered visit. To cover a visit is to run its exit (`onExit`, and what leaving
/// does) while it stays loaded and stays subscribed to all that it was, so that nothing that arrives later is lost.
/// An uncovered visit is the one in sight, but is loaded and entered again, each step as the host gives them, only at
/// its first event other than its exit (its next tick, a reply, a message, a button), before it draws: it draws what
/// has changed meanwhile and hears what arrived, and when its next event is its exit, as when a page change closes it
/// with the visit over it, it goes as a visit that was never uncovered does, so closing two visits does what closing
/// one does. Waking, it lets go of what it kept, and then takes the event if its entry has subscribed to it again. A
/// visit that dies is forgotten; if it was the one in sight, the one covered last is uncovered.
///
/// Containers that a visit embeds (`Page::embed`), and those that they embed, belong to that visit: they are never
/// visits of their own, and never cover one another or a visit of their name, whatever lifecycle events the host gives
/// them; their exit always runs their `onExit`. They hear what the visit that embeds them hears: while it is covered,
/// nothing but their lifecycle, and their `guarded` callbacks do nothing, as the visit draws them anew when it wakes.
/// An event other than a reply or a message that wakes the visit does nothing in a container that the waking load has
/// made anew: the container was dropped from sight, and what it did would not last.
///
/// An answer acts once, in the visit in sight, whichever visit asked for it. A visit that subscribes to a reply as it
/// sends its request (anywhere but in its loading and entering) awaits that reply: when it is covered, the visit that
/// covers it subscribes to the replies that it awaits, and when the visit in sight goes, the visit that it uncovers
/// subscribes to those that it awaited. So the answer is heard by one visit, the one in sight, whether it arrives while
/// the asker is covered, after the visit over it has closed, or in front.
///
/// The touch blocker is held by visits: it is up while any holds it. Leaving, being covered and dying let go.
class QEL_FRAMEWORK_EXPORT Visits {
 public:
  /// What a page is given, other than its lifecycle: a reply or a message reaches a visit that keeps its subscriptions
  /// once left; a tap (a button or another handler of the host's input) is kept out by the touch blocker.
  enum class Event { Other, Tap, Reply, Message };

  /// Raises and lowers the host's touch blocker on the main frame.
  explicit Visits(MainFrame& mainFrame) : mainFrame_(mainFrame) {}

  // Told by a page.

  /// Made while `embedding` runs for a visit, it belongs to that visit.
  void made(Page& page);
  /// Runs `make`, which makes the containers that the page embeds.
  template <class Make>
  void embedding(Page& owner, Make&& make) {
    Page* const outer = std::exchange(embedder_, &owner);
    try {
      make();
    } catch (...) {
      embedder_ = outer;
      throw;
    }
    embedder_ = outer;
  }
  void died(const Page& page);
  void loads(Page& page);
  void enters(Page& page);
  void exits(Page& page);
  void unloads(Page& page);

  // Asked by a page.

  /// Whether the page takes an event other than those of its lifecycle; a reply's opcode. An uncovered visit wakes.
  bool takes(Page& page, Event event, int opcode = 0);
  bool isCovered(const Page& page) const;
  /// The page has subscribed to the reply as it sent its request.
  void awaits(Page& page, int opcode);

  /// The visit of that name in sight, or else the newest that lives; null when there is none.
  std::shared_ptr<Page> found(std::string_view name) const;
  std::shared_ptr<Page> newest(std::string_view name) const;

  // The touch blocker: the host's `showNoTouch` at each hold, and its `hideNoTouch` once no visit holds it.

  void holdBlocker(Page& page);
  /// Lowers the blocker when no visit holds it any more.
  void letGoOfBlocker(const Page& page);
  bool holdsBlocker(const Page& page) const;

 private:
  enum class Stand {
    Unentered,  ///< Made, and maybe loaded, but never entered.
    Entered,
    Left,  ///< Exited, or opened anew by its host or woken and not entered since.
    Covered,
    Uncovered,
  };
  struct Visit {
    Page* page;
    Stand stand = Stand::Unentered;
    bool holdsBlocker = false;
    bool embedded = false;
    Page* owner = nullptr;     ///< For one embedded: the visit that it belongs to, while that lives.
    int serial = 0;            ///< How many pages were made before it.
    std::vector<int> awaited;  ///< The replies that it subscribed to as it sent, or was handed.
  };
  struct OfName {
    std::vector<Visit> visits;   ///< In the order in which they were made.
    Page* inSight = nullptr;     ///< The visit entered, or uncovered and not yet woken, if any.
    std::vector<Page*> covered;  ///< The visits covered, the last covered last; some may have gone out since.
  };

  OfName& ofName(const Page& page);
  const OfName* ofName(const Page& page) const;
  Visit& visitOf(const Page& page);
  const Visit* visitOf(const Page& page) const;
  /// The page loads or enters: the visit of its name in sight is covered.
  void coverInSight(Page& page);
  /// The visit in sight has gone: the visit covered last that is still covered is in sight, uncovered, and takes over
  /// what the one gone awaited.
  void uncoverLast(OfName& visits, const std::vector<int>& awaited);
  /// Loads and enters again the visit uncovered.
  void wake(Page& page);
  /// The page subscribes to the replies and awaits them.
  void handOver(Page& page, const std::vector<int>& awaited);
  bool anotherInSight(const Page& page) const;
  /// Whether a container of the page's name has been embedded in the page's visit since the serial: the visit's load
  /// has made its embedded containers anew, and this one is dropped.
  bool replacedSince(const Page& page, int serial) const;
  /// Whether the page is embedded, for the rule's events that mean nothing to an embedded container.
  bool isEmbedded(const Page& page) const;
  /// The visit that the page stands for: the one that embeds it, or itself.
  const Page& visitFor(const Page& page) const;
  Page& visitFor(Page& page) { return const_cast<Page&>(std::as_const(*this).visitFor(page)); }

  std::map<std::string, OfName, std::less<>> names_;
  /// The visits of each page's name, found by the page, as every event asks for them. A name's entry lasts.
  std::unordered_map<const Page*, OfName*> byPage_;
  MainFrame& mainFrame_;
  int blockerHolds_ = 0;      ///< The visits that hold the blocker up.
  int made_ = 0;              ///< The pages made so far.
  Page* embedder_ = nullptr;  ///< While `embedding` runs.
};

}  // namespace qel
