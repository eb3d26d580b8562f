/*
 * Takes the host's calls and passes them on to pages, hooks and update handlers, whose code runs
 * inside `contain`, so that an exception ends as a logged fault. Start-up runs in the constructor,
 * against a host whose navigation has been replaced by the layer's own. After that, `construct`
 * makes pages from the definitions in `pages_`, and the per-frame update runs the registered
 * handlers.
 */
#include "qel/framework/feature_layer.h"

#include <exception>
#include <utility>

#include "qel/framework/common/text.h"
#include "qel/framework/page/page.h"
#include "qel/framework/start_up.h"
#include "qel/protocol/Login_pb.pb.h"

namespace qel {
namespace {

constexpr Request<OPAssembleFinish> OPCODE_ASSEMBLE_FINISH_C{3011};
constexpr std::string_view kConstructorPrefix = "qelCreat_";

}  // namespace

// Members are initialised in the order of their declaration, which must stay handOffs_,
// navigation_, host_, as each needs the one before. If start-up throws, the layer still exists
// with whatever had been set up by then.
FeatureLayer::FeatureLayer(const Host& host) : navigation_(host, handOffs_), host_(navigation_.rewired(host)) {
  contain("start-up", [this] { startUp(*this); });
  host_.log.write("main.qel excute");
}

bool FeatureLayer::construct(std::string_view constructorName, PtxScriptContainer& container) {
  if (!constructorName.starts_with(kConstructorPrefix)) return false;
  const auto found = pages_.find(constructorName.substr(kConstructorPrefix.size()));
  if (found == pages_.end()) return false;
  // The result is true even when making the page throws; the fault is then logged and no handler
  // is registered.
  contain(constructorName, [&] {
    // The name passed on is the map's own key, so it does not depend on how long the caller's text
    // lives.
    auto page = found->second.make({*this, container, found->first, visits_, handOffs_});
    // The handler shares ownership of the page, which therefore lives at least as long as the
    // handler.
    container.registerFunctionHandler(
        [this, page](std::string_view event) { contain(page->name(), [&] { page->onFunction(event); }); });
  });
  return true;
}

std::vector<std::string> FeatureLayer::pageNames() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : pages_) names.push_back(name);
  return names;
}

std::shared_ptr<void>& FeatureLayer::stateSlot(const void* type, std::string_view owner) {
  auto& owners = states_[type];
  auto* slot = valueAt(owners, owner);
  // A new slot is null until `state` fills it. Map entries do not move, so the reference survives
  // a State whose constructor asks for another State.
  return slot ? *slot : owners[std::string(owner)];
}

void FeatureLayer::RegisterUpdateHandler(std::string_view name, std::function<void()> handler) {
  RemoveUpdateHandler(name);
  if (!handler) return;  // As good as removing it.
  updateHandler_.push_back(std::make_unique<UpdateHandler>(UpdateHandler{std::string(name), std::move(handler)}));
}

void FeatureLayer::RemoveUpdateHandler(std::string_view name) {
  // Goes through the whole list, since a replaced handler stays in it, marked, until the end of a
  // tick and shares its name with the new one.
  for (const auto& handler : updateHandler_) {
    if (handler->name == name) handler->removed = true;
  }
}

void FeatureLayer::GamePrecedure_update() {
  // By index, and only those that are there now: a handler may register others.
  for (std::size_t i = 0, count = updateHandler_.size(); i < count; ++i) {
    // The entry is held by pointer, so this reference stays good when the running handler
    // registers another and the vector grows.
    const UpdateHandler& handler = *updateHandler_[i];
    if (!handler.removed) contain(handler.name, handler.run);
  }
  std::erase_if(updateHandler_, [](const auto& handler) { return handler->removed; });
}

void FeatureLayer::GamePrecedure_preEnterMainMenu() {
  host_.log.write("GamePrecedure_preEnterMainMenu");
  send_version_check_package();
}

void FeatureLayer::send_version_check_package() {
  contain("send_version_check_package", [this] {
    host_.log.write("send_version_check_package");
    OPAssembleFinish notice;
    notice.set_status(-1);
    Services(*this).send(OPCODE_ASSEMBLE_FINISH_C, notice);
  });
}

void FeatureLayer::GamePrecedure_enterBackGround() { host_.log.write("GamePrecedure_enterBackGround"); }

void FeatureLayer::GamePrecedure_enterForeground() { host_.log.write("GamePrecedure_enterForeground"); }

void FeatureLayer::MainScene_onLeagueButton() { runHook("MainScene_onLeagueButton", hooks_.MainScene_onLeagueButton); }

void FeatureLayer::MainFrame_onLeagueBtn() { runHook("MainFrame_onLeagueBtn", hooks_.MainFrame_onLeagueBtn); }

void FeatureLayer::MainScene_onDragonSoulPage() {
  runHook("MainScene_onDragonSoulPage", hooks_.MainScene_onDragonSoulPage);
}

void FeatureLayer::runHook(std::string_view name, const std::function<void()>& hook) const {
  // Calling an empty std::function would throw and be logged as a fault.
  if (hook) contain(name, hook);
}

void FeatureLayer::logFault(std::string_view where) const {
  try {
    // Throws the current exception again to learn its type. Call this only from a catch block,
    // because without a current exception it ends the program.
    throw;
  } catch (const std::exception& error) {
    host_.log.fault(fmt::format("Exception in {}: {}", where, forLog(error.what())));
  } catch (...) {
    host_.log.fault(fmt::format("Exception in {}", where));
  }
}

}  // namespace qel
