/*
 * Keeps a copy of what an opener wrote with each push, and gives the copies out in the order of
 * the pushes. WatchedNavigation stands in for the host's page stack and bus, and has HandOffs copy
 * before it forwards a push or change. Serials from one counter then tell a visit whether the
 * board still holds its own values or those of a later opener.
 */
#include "qel/framework/page/hand_offs.h"

#include <variant>

#include "qel/framework/feature_layer.h"

namespace qel {

HandedVariable readVariable(const BlackBoard& board, std::string_view variable) {
  if (!board.hasVarible(variable)) return {};
  return {.present = true,
          .text = board.getVarible(variable),
          .asUint = board.getVaribleAsUint(variable),
          .asBool = board.getVaribleAsBool(variable)};
}

void HandOffs::declare(std::string_view page, HandOff handOff) {
  names_[std::string(page)].handOff = std::move(handOff);
}

void HandOffs::pushed(std::string_view page) {
  const auto found = names_.find(page);
  // A name that was never declared is ignored and gets no entry, so pages() lists declared names
  // only.
  if (found != names_.end()) found->second.waiting.push_back(copy(found->second));
}

std::shared_ptr<const HandedOver> HandOffs::take(std::string_view page) {
  const auto found = names_.find(page);
  if (found == names_.end()) return nullptr;
  OfName& ofName = found->second;
  // Nothing waiting means that the page was made without a watched push, so it gets a fresh copy.
  // That copy takes a new serial, after which earlier visits of the name are no longer the latest.
  if (ofName.waiting.empty()) return copy(ofName);
  auto first = std::move(ofName.waiting.front());
  ofName.waiting.pop_front();
  return first;
}

// Say x is 1 at the first push and 2 at the second, with serials 1 and 2. The first page made
// takes serial 1, is not the latest, and so reads 1 from its copy; the second reads the board.
bool HandOffs::isLatest(std::string_view page, const HandedOver& handedOver) const {
  const auto found = names_.find(page);
  return found == names_.end() || found->second.latest == handedOver.serial;
}

std::vector<std::string> HandOffs::pages() const {
  std::vector<std::string> pages;
  for (const auto& [name, ofName] : names_) pages.push_back(name);
  return pages;
}

std::shared_ptr<const HandedOver> HandOffs::copy(OfName& page) {
  auto handedOver = std::make_shared<HandedOver>();
  handedOver->serial = page.latest = ++serial_;
  for (const std::string& variable : page.handOff.variables) {
    // A variable missing from the board is left out of the copy, so a later lookup finds it absent
    // rather than empty.
    if (auto read = readVariable(layer_.host().blackBoard, variable); read.present) {
      handedOver->variables[variable] = std::move(read);
    }
  }
  for (const auto& [type, copyOf] : page.handOff.records) handedOver->records[type] = copyOf(layer_);
  return handedOver;
}

void WatchedNavigation::pushPage(std::string_view pageName) {
  handOffs_.pushed(pageName);
  frame_.pushPage(pageName);
}

void WatchedNavigation::sendMessageForScript(GameMessage message) {
  // The page name is read before the message is moved into the bus below.
  if (const auto* push = std::get_if<MsgMainFramePushPage>(&message)) handOffs_.pushed(push->pageName);
  if (const auto* change = std::get_if<MsgMainFrameChangePage>(&message)) handOffs_.pushed(change->pageName);
  bus_.sendMessageForScript(std::move(message));
}

// The result refers to this object, which must therefore outlive it. Calls do not loop back, since
// frame_ and bus_ were taken from the host before rewiring.
Host WatchedNavigation::rewired(const Host& host) {
  // Every member named, so that one added to `Host` and forgotten here does not compile.
  return {.engine = host.engine,
          .ptx = host.ptx,
          .animations = host.animations,
          .masks = host.masks,
          .sound = host.sound,
          .mainFrame = *this,
          .messages = *this,
          .notices = host.notices,
          .popups = host.popups,
          .scenes = host.scenes,
          .fight = host.fight,
          .blackBoard = host.blackBoard,
          .packets = host.packets,
          .serverData = host.serverData,
          .dragonSouls = host.dragonSouls,
          .procedure = host.procedure,
          .resources = host.resources,
          .tables = host.tables,
          .tableReaders = host.tableReaders,
          .language = host.language,
          .settings = host.settings,
          .timers = host.timers,
          .maths = host.maths,
          .converter = host.converter,
          .scriptMath = host.scriptMath,
          .wordFilter = host.wordFilter,
          .libOS = host.libOS,
          .userDefault = host.userDefault,
          .clock = host.clock,
          .random = host.random,
          .log = host.log};
}

}  // namespace qel
