#include "qel/framework/page/visits.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "qel/framework/page/page.h"
#include "qel/host/main_frame.h"

namespace qel {

void Visits::made(Page& page) {
  Visit visit{.page = &page, .serial = made_++};
  if (embedder_) visit = {.page = &page, .embedded = true, .owner = &visitFor(*embedder_), .serial = visit.serial};
  OfName& visits = ofName(page);
  visits.visits.push_back(visit);
  byPage_.insert_or_assign(&page, &visits);
}

void Visits::died(const Page& page) {
  OfName& visits = ofName(page);
  const Visit visit = visitOf(page);
  if (visit.holdsBlocker) --blockerHolds_;
  std::erase(visits.covered, &page);
  std::erase_if(visits.visits, [&](const Visit& made) { return made.page == &page; });
  byPage_.erase(&page);
  for (auto& [name, others] : names_) {
    for (Visit& other : others.visits) {
      if (other.owner == &page) other.owner = nullptr;
    }
  }
  if (visits.inSight == &page) {
    visits.inSight = nullptr;
    uncoverLast(visits, visit.awaited);
  }
  if (visit.holdsBlocker && blockerHolds_ == 0) mainFrame_.hideNoTouch();
}

void Visits::loads(Page& page) {
  if (isEmbedded(page)) return;
  Visit& visit = visitOf(page);
  if (visit.stand == Stand::Uncovered) {
    // The host opens it anew itself: it lets go of what it kept.
    visit.stand = Stand::Left;
    page.removePacket();
    page.removeMessages();
  }
  // A visit that opens covers the one before it first, whose exit may undo what the loading sets up.
  if (!isCovered(page)) coverInSight(page);
}

void Visits::enters(Page& page) {
  if (isEmbedded(page)) return;
  coverInSight(page);
  visitOf(page).stand = Stand::Entered;
}

void Visits::exits(Page& page) {
  if (isEmbedded(page)) return page.runExit();
  Visit& visit = visitOf(page);
  const Stand was = std::exchange(visit.stand, Stand::Left);
  const std::vector<int> awaited = std::exchange(visit.awaited, {});
  OfName& visits = ofName(page);
  if (was == Stand::Covered || was == Stand::Uncovered) {
    // It left when it was covered, and now lets go of what it kept. Uncovered, it goes without waking.
    if (visits.inSight == &page) {
      visits.inSight = nullptr;
      uncoverLast(visits, awaited);
    }
    return page.leave();
  }
  // Left already, or never entered: its exit must not undo what the visit in sight has set up.
  if ((was == Stand::Unentered || was == Stand::Left) && anotherInSight(page)) return page.leave();
  page.runExit();
  if (visits.inSight != &page) return;
  visits.inSight = nullptr;
  uncoverLast(visits, awaited);
}

void Visits::unloads(Page& page) {
  if (!isEmbedded(page) && isCovered(page)) exits(page);  // It is going, and is not to enter again.
}

bool Visits::takes(Page& embeddedOrNot, Event event, int opcode) {
  // Found once, as this runs on every event: a frame in which nothing happens looks no further.
  const Visit* visit = std::as_const(*this).visitOf(embeddedOrNot);
  Page& page = visit && visit->owner ? *visit->owner : embeddedOrNot;
  if (&page != &embeddedOrNot) visit = std::as_const(*this).visitOf(page);
  if (visit && visit->embedded) return true;  // Its visit has gone.
  const Stand stand = visit ? visit->stand : Stand::Unentered;
  if (stand == Stand::Uncovered) {
    const int serial = made_;
    wake(page);
    // Its load may have made anew the container that a button, a frame or a timeline was for: that one has gone from
    // sight, and what it would do there would not last (a blocker it raised would come down as it dies).
    if ((event == Event::Other || event == Event::Tap) && &page != &embeddedOrNot &&
        replacedSince(embeddedOrNot, serial))
      return false;
    if (&page == &embeddedOrNot && event == Event::Reply)
      return std::ranges::find(page.packets_, opcode) != page.packets_.end();
    if (&page == &embeddedOrNot && event == Event::Message) return page.subscribedToMessages_;
    // Its entry has raised the blocker again, as for a request on its way: an awake visit would not have had the tap.
    if (event == Event::Tap && holdsBlocker(page)) return false;
    if (isCovered(page)) return false;
  } else if (stand == Stand::Covered) {
    return false;
  }
  // A visit that keeps its subscriptions once left hears nothing while another visit of the page is in sight.
  return event == Event::Other || event == Event::Tap || !anotherInSight(page);
}

void Visits::awaits(Page& page, int opcode) {
  if (isEmbedded(page)) return;
  std::vector<int>& awaited = visitOf(page).awaited;
  if (std::ranges::find(awaited, opcode) == awaited.end()) awaited.push_back(opcode);
}

bool Visits::isCovered(const Page& page) const {
  const Visit* visit = visitOf(visitFor(page));
  return visit && (visit->stand == Stand::Covered || visit->stand == Stand::Uncovered);
}

std::shared_ptr<Page> Visits::found(std::string_view name) const {
  const auto found = names_.find(name);
  if (found == names_.end()) return nullptr;
  if (found->second.inSight) {
    if (auto page = found->second.inSight->weak_from_this().lock()) return page;
  }
  return newest(name);
}

std::shared_ptr<Page> Visits::newest(std::string_view name) const {
  const auto found = names_.find(name);
  if (found == names_.end()) return nullptr;
  for (const Visit& visit : found->second.visits | std::views::reverse) {
    if (auto page = visit.page->weak_from_this().lock()) return page;
  }
  return nullptr;
}

void Visits::holdBlocker(Page& page) {
  if (!std::exchange(visitOf(page).holdsBlocker, true)) ++blockerHolds_;
  mainFrame_.showNoTouch();
}

void Visits::letGoOfBlocker(const Page& page) {
  Visit* visit = const_cast<Visit*>(std::as_const(*this).visitOf(page));
  if (visit && std::exchange(visit->holdsBlocker, false)) --blockerHolds_;
  if (blockerHolds_ == 0) mainFrame_.hideNoTouch();
}

bool Visits::holdsBlocker(const Page& page) const {
  const Visit* visit = visitOf(page);
  return visit && visit->holdsBlocker;
}

Visits::OfName& Visits::ofName(const Page& page) {
  // Found by the page, without walking the names, as this runs on every event.
  if (const auto known = byPage_.find(&page); known != byPage_.end()) return *known->second;
  const auto found = names_.find(page.name());
  return found != names_.end() ? found->second : names_[std::string(page.name())];
}

const Visits::OfName* Visits::ofName(const Page& page) const {
  if (const auto known = byPage_.find(&page); known != byPage_.end()) return known->second;
  const auto found = names_.find(page.name());
  return found == names_.end() ? nullptr : &found->second;
}

Visits::Visit& Visits::visitOf(const Page& page) {
  OfName& visits = ofName(page);
  const auto found = std::ranges::find(visits.visits, &page, &Visit::page);
  if (found != visits.visits.end()) return *found;
  return visits.visits.emplace_back(Visit{const_cast<Page*>(&page)});
}

const Visits::Visit* Visits::visitOf(const Page& page) const {
  const OfName* visits = ofName(page);
  if (!visits) return nullptr;
  const auto found = std::ranges::find(visits->visits, &page, &Visit::page);
  return found == visits->visits.end() ? nullptr : &*found;
}

void Visits::coverInSight(Page& page) {
  OfName& visits = ofName(page);
  Page* const before = std::exchange(visits.inSight, &page);
  if (!before || before == &page) return;
  visits.covered.push_back(before);
  handOver(page, visitOf(*before).awaited);
  // One uncovered and not yet woken left when it was covered, and has kept its subscriptions since.
  if (std::exchange(visitOf(*before).stand, Stand::Covered) == Stand::Uncovered) return;
  before->runExitStayingSubscribed();
}

void Visits::uncoverLast(OfName& visits, const std::vector<int>& awaited) {
  while (!visits.covered.empty()) {
    Page* const next = visits.covered.back();
    visits.covered.pop_back();
    Visit& visit = visitOf(*next);
    if (visit.stand == Stand::Covered) {
      visit.stand = Stand::Uncovered;
      visits.inSight = next;
      return handOver(*next, awaited);
    }
  }
}

void Visits::wake(Page& page) {
  Visit& visit = visitOf(page);
  visit.stand = Stand::Left;
  const std::vector<int> awaited = visit.awaited;
  // It lets go of what it kept, and subscribes again as it enters, and to what it awaits.
  page.removePacket();
  page.removeMessages();
  page.reopen();
  handOver(page, awaited);
}

void Visits::handOver(Page& page, const std::vector<int>& awaited) {
  for (const int opcode : awaited) {
    page.subscribe(opcode);
    awaits(page, opcode);
  }
}

bool Visits::isEmbedded(const Page& page) const {
  const Visit* visit = visitOf(page);
  return visit && visit->embedded;
}

const Page& Visits::visitFor(const Page& page) const {
  const Visit* visit = visitOf(page);
  return visit && visit->owner ? *visit->owner : page;
}

bool Visits::replacedSince(const Page& page, int serial) const {
  const Visit* visit = visitOf(page);
  const OfName* visits = ofName(page);
  return visit && std::ranges::any_of(visits->visits, [&](const Visit& other) {
           return other.embedded && other.owner == visit->owner && other.serial >= serial;
         });
}

bool Visits::anotherInSight(const Page& page) const {
  const OfName* visits = ofName(page);
  return visits && visits->inSight && visits->inSight != &page;
}

}  // namespace qel
