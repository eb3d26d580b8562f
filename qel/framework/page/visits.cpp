#include "qel/framework/page/visits.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "qel/framework/page/page.h"

namespace qel {

void Visits::made(Page& page) {
  Visit visit{&page};
  if (embedder_) visit = {.page = &page, .embedded = true, .owner = &visitFor(*embedder_)};
  names_[std::string(page.name())].visits.push_back(visit);
}

void Visits::died(const Page& page) {
  OfName& visits = ofName(page);
  Visit& visit = visitOf(page);
  if (visit.holdsBlocker) --blockerHolds_;
  if (visits.entered == &page) {
    visits.entered = nullptr;
    visits.orphaned = std::move(visit.awaited);
  }
  std::erase(visits.covered, &page);
  std::erase_if(visits.visits, [&](const Visit& visit) { return visit.page == &page; });
  for (auto& [name, others] : names_) {
    for (Visit& other : others.visits) {
      if (other.owner == &page) other.owner = nullptr;
    }
  }
}

void Visits::loads(Page& page) {
  if (isEmbedded(page)) return;
  // A visit that opens covers the one before it first, whose exit may undo what the loading sets up.
  if (!isCovered(page)) coverEntered(page);
}

void Visits::enters(Page& page) {
  if (isEmbedded(page)) return;
  coverEntered(page);
  visitOf(page).stand = Stand::Entered;
}

void Visits::exits(Page& page) {
  if (isEmbedded(page)) return page.runExit();
  Visit& visit = visitOf(page);
  const Stand was = std::exchange(visit.stand, Stand::Out);
  std::vector<int> awaited = std::exchange(visit.awaited, {});
  if (was == Stand::Covered) return;  // It left when it was covered.
  // Left already, or never entered: its exit must not undo what the visit entered now has set up.
  if (was == Stand::Out && anotherEntered(page)) return page.leave();
  page.runExit();
  OfName& visits = ofName(page);
  if (visits.entered != &page) return;
  visits.entered = nullptr;
  uncoverLast(visits, std::move(awaited));
}

void Visits::unloads(Page& page) {
  Visit& visit = visitOf(page);
  if (visit.stand == Stand::Covered) visit.stand = Stand::Out;  // It is going, and is not to enter again.
}

bool Visits::takes(Page& embeddedOrNot, From from) {
  Page& page = visitFor(embeddedOrNot);
  if (isEmbedded(page)) return true;  // Its visit has gone.
  if (isCovered(page) && !anotherEntered(page)) {
    OfName& visits = ofName(page);
    if (!visits.entered) uncoverLast(visits, std::exchange(visits.orphaned, {}));
  }
  if (isCovered(page)) return false;
  // A visit that keeps its subscriptions once left hears nothing while another visit of the page is entered.
  return from == From::Host || !anotherEntered(page);
}

void Visits::awaits(Page& page, int opcode) {
  if (isEmbedded(page)) return;
  std::vector<int>& awaited = visitOf(page).awaited;
  if (std::ranges::find(awaited, opcode) == awaited.end()) awaited.push_back(opcode);
}

bool Visits::isCovered(const Page& page) const {
  const Visit* visit = visitOf(visitFor(page));
  return visit && visit->stand == Stand::Covered;
}

std::shared_ptr<Page> Visits::found(std::string_view name) const {
  const auto found = names_.find(name);
  if (found == names_.end()) return nullptr;
  if (found->second.entered) {
    if (auto page = found->second.entered->weak_from_this().lock()) return page;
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
}

bool Visits::letGoOfBlocker(const Page& page) {
  Visit* visit = const_cast<Visit*>(std::as_const(*this).visitOf(page));
  if (visit && std::exchange(visit->holdsBlocker, false)) --blockerHolds_;
  return blockerHolds_ == 0;
}

bool Visits::holdsBlocker(const Page& page) const {
  const Visit* visit = visitOf(page);
  return visit && visit->holdsBlocker;
}

Visits::OfName& Visits::ofName(const Page& page) {
  // Found without making a key, as this runs on every event.
  const auto found = names_.find(page.name());
  return found != names_.end() ? found->second : names_[std::string(page.name())];
}

const Visits::OfName* Visits::ofName(const Page& page) const {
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

void Visits::coverEntered(Page& page) {
  OfName& visits = ofName(page);
  Page* const before = std::exchange(visits.entered, &page);
  if (!before || before == &page) return;
  visits.covered.push_back(before);
  Visit& covered = visitOf(*before);
  covered.stand = Stand::Covered;
  handOver(page, covered.awaited);
  before->runExit();
}

void Visits::uncoverLast(OfName& visits, std::vector<int> awaited) {
  while (!visits.covered.empty()) {
    Page* const next = visits.covered.back();
    visits.covered.pop_back();
    if (isCovered(*next)) {
      visitOf(*next).stand = Stand::Out;
      next->reopen();
      return handOver(*next, awaited);
    }
  }
}

void Visits::handOver(Page& page, const std::vector<int>& awaited) {
  for (const int opcode : awaited) page.registerPacket(opcode);
  for (const int opcode : awaited) awaits(page, opcode);
}

bool Visits::isEmbedded(const Page& page) const {
  const Visit* visit = visitOf(page);
  return visit && visit->embedded;
}

const Page& Visits::visitFor(const Page& page) const {
  const Visit* visit = visitOf(page);
  return visit && visit->owner ? *visit->owner : page;
}

bool Visits::anotherEntered(const Page& page) const {
  const OfName* visits = ofName(page);
  return visits && visits->entered && visits->entered != &page;
}

}  // namespace qel
