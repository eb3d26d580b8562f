// Which visit of a page takes the page's events, and who holds the touch blocker up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {

class Page;

/// A page may be open more than once, pushed over itself: each container that the host opens for it is a visit of the
/// page, and all of them share its module state. So that each reply and message acts once and the visit in sight shows
/// the truth, one visit of a page name is entered at a time: the one that opened last. The layer owns one `Visits`;
/// pages tell it their lifecycle and ask it whether to take an event. Nothing else changes where a visit stands.
///
/// Where a visit stands, and what each event does to it (the others of its name are "the entered one" and "those
/// covered", the last covered on top of that list):
///
/// | stands   | load                      | enter                        | exit                              | unload | any other event                        |
/// |----------|---------------------------|------------------------------|-----------------------------------|--------|----------------------------------------|
/// | out      | covers the entered one    | covers the entered one; is   | runs its exit, unless another is  | -      | taken; a reply or message only if no   |
/// |          |                           | entered                      | entered (then only lets go)       |        | other visit is entered                 |
/// | entered  | -                         | enters again                 | runs its exit; is out; uncovers   | -      | taken                                  |
/// |          |                           |                              | the one covered last              |        |                                        |
/// | covered  | -                         | covers the entered one; is   | is out (it left when covered)     | is out | ignored; with none entered, the one    |
/// |          |                           | entered                      |                                   |        | covered last is uncovered first        |
///
/// To cover a visit is to run its exit (`onExit`, and what leaving does) while it stays loaded. To uncover one is to
/// load it and enter it again, each step as the host gives them, so that it draws what has changed meanwhile. A visit
/// that dies is forgotten; if it was the entered one, the one covered last is uncovered at the next event that a covered
/// visit gets.
///
/// Containers that a visit embeds (`Page::embed`), and those that they embed, belong to that visit: they are never
/// visits of their own, and never cover one another or a visit of their name, whatever lifecycle events the host gives
/// them; their exit always runs their `onExit`. They hear what the visit that embeds them hears: while it is covered,
/// nothing but their lifecycle, and their `guarded` callbacks do nothing, as the visit will draw them anew when it is
/// uncovered.
///
/// An answer acts once, in the visit in sight, whichever visit asked for it. A visit that subscribes to a reply as it
/// sends its request (anywhere but in its loading and entering) awaits that reply: when it is covered, the visit that
/// covers it subscribes to the replies that it awaits, and when the visit in sight leaves, the visit that it uncovers
/// subscribes to those that it awaited. So the answer is heard by one visit, the one in sight, whether it arrives while
/// the asker is covered, after the visit over it has closed, or in front.
///
/// The touch blocker is held by visits: it is up while any holds it. Leaving, being covered and dying let go.
class Visits {
 public:
  /// Where an event comes from: a reply or a message reaches a visit that keeps its subscriptions once left.
  enum class From { Host, Subscription };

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

  /// Whether the page takes an event other than those of its lifecycle. With no visit of its name entered, as when the
  /// one on top went without leaving, a covered visit's event uncovers the one covered last first, this one or not.
  bool takes(Page& page, From from);
  bool isCovered(const Page& page) const;
  /// The page has subscribed to the reply as it sent its request.
  void awaits(Page& page, int opcode);

  /// The visit of that name that is entered, or else the newest that lives; null when there is none.
  std::shared_ptr<Page> found(std::string_view name) const;
  std::shared_ptr<Page> newest(std::string_view name) const;

  // The touch blocker.

  void holdBlocker(Page& page);
  /// True when no visit holds the blocker any more.
  bool letGoOfBlocker(const Page& page);
  bool holdsBlocker(const Page& page) const;
  bool blockerHeld() const { return blockerHolds_ > 0; }

 private:
  enum class Stand { Out, Entered, Covered };
  struct Visit {
    Page* page;
    Stand stand = Stand::Out;
    bool holdsBlocker = false;
    bool embedded = false;
    Page* owner = nullptr;  ///< For one embedded: the visit that it belongs to, while that lives.
    std::vector<int> awaited;  ///< The replies that it subscribed to as it sent, or was handed.
  };
  struct OfName {
    std::vector<Visit> visits;     ///< In the order in which they were made.
    Page* entered = nullptr;       ///< The visit entered now, if any.
    std::vector<Page*> covered;    ///< The visits covered, the last covered last; some may have gone out since.
    std::vector<int> orphaned;     ///< Awaited by the visit in sight that died, for the visit that it uncovers.
  };

  OfName& ofName(const Page& page);
  const OfName* ofName(const Page& page) const;
  Visit& visitOf(const Page& page);
  const Visit* visitOf(const Page& page) const;
  /// The page loads or enters: the visit of its name that was entered is covered.
  void coverEntered(Page& page);
  /// The visit covered last that is still covered is loaded and entered again.
  void uncoverLast(OfName& visits, std::vector<int> awaited);
  /// The page subscribes to the replies and awaits them.
  void handOver(Page& page, const std::vector<int>& awaited);
  bool anotherEntered(const Page& page) const;
  /// Whether the page is embedded, for the rule's events that mean nothing to an embedded container.
  bool isEmbedded(const Page& page) const;
  /// The visit that the page stands for: the one that embeds it, or itself.
  const Page& visitFor(const Page& page) const;
  Page& visitFor(Page& page) { return const_cast<Page&>(std::as_const(*this).visitFor(page)); }

  std::map<std::string, OfName, std::less<>> names_;
  int blockerHolds_ = 0;  ///< The visits that hold the blocker up.
  Page* embedder_ = nullptr;  ///< While `embedding` runs.
};

}  // namespace qel
