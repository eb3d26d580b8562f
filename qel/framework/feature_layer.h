// The feature layer as its host sees it, and the owner of all that outlives a page.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qel/framework/export.h"
#include "qel/framework/page/hand_offs.h"
#include "qel/framework/page/visits.h"
#include "qel/host/host.h"

namespace qel {

class FeatureLayer;
class Page;

/// What a page object is made from.
struct PageContext {
  FeatureLayer& layer;
  PtxScriptContainer& container;
  std::string_view name;  ///< Lasts as long as the layer.
  Visits& visits;         ///< The layer's, which the page tells its lifecycle and asks about events.
  HandOffs& handOffs;     ///< The layer's, from which the page takes what its push was handed.
};

/// What the framework and the host call on features that they do not know. An empty one does nothing.
struct Hooks {
  std::function<void()> MainScene_onLeagueButton;
  std::function<void()> MainFrame_onLeagueBtn;
  std::function<void()> MainScene_onDragonSoulPage;
  std::function<void(int left, int total)> UpdateLeaguaContribution;
  std::function<bool()> HasLeagua;
  std::function<void()> GoToLianMengBattlePage;
  std::function<void()> LianMeng_gotoTotem;
};

/// No exception leaves it. It must outlive its pages' containers and the host's last call.
class QEL_FRAMEWORK_EXPORT FeatureLayer {
 public:
  /// Starts the framework, which reads tables and registers handlers: the host must be ready.
  explicit FeatureLayer(const Host& host);
  FeatureLayer(const FeatureLayer&) = delete;
  FeatureLayer& operator=(const FeatureLayer&) = delete;

  // What the host calls. The misspelt names (`GamePrecedure_*`, "qelCreat_") are the interface's own, on purpose:
  // docs/host.md#names.

  /// Runs the constructor "qelCreat_<page name>" on a new container; false when there is none.
  bool construct(std::string_view constructorName, PtxScriptContainer& container);
  /// Every page that has a constructor, in alphabetical order.
  std::vector<std::string> pageNames() const;
  /// Those of them whose openers hand them something (see `HandOffs`).
  std::vector<std::string> handedPages() const { return handOffs_.pages(); }
  /// Once a frame.
  void GamePrecedure_update();
  /// Before the main menu opens: logs, and sends the notice.
  void GamePrecedure_preEnterMainMenu();
  /// The notice that the client has assembled, on 3011.
  void send_version_check_package();
  void GamePrecedure_enterBackGround();
  void GamePrecedure_enterForeground();
  void MainScene_onLeagueButton();
  void MainFrame_onLeagueBtn();
  void MainScene_onDragonSoulPage();

  // What features call.

  const Host& host() const { return host_; }
  Hooks& hooks() { return hooks_; }

  /// Defines the page's constructor, which makes a `P` from its context and `arguments`. Replaces an earlier one. A
  /// `P::handOff()` says what its openers hand it (see `HandOffs`).
  template <class P, class... Arguments>
  void definePage(std::string_view name, Arguments... arguments) {
    pages_[std::string(name)].make = [=](const PageContext& context) -> std::shared_ptr<Page> {
      return std::make_shared<P>(context, arguments...);
    };
    if constexpr (requires { P::handOff(); }) handOffs_.declare(name, P::handOff());
  }

  /// The page object of that name that is in sight, or else the newest that lives; null when there is none. Use it at
  /// once, or keep it as a weak pointer.
  template <class P>
  std::shared_ptr<P> findPage(std::string_view name) const {
    return std::dynamic_pointer_cast<P>(foundPage(name));
  }

  /// The module state of that type, made on first use: from the host, if it takes one. Pages that share a class
  /// pass their name as the owner.
  template <class State>
  State& state(std::string_view owner = {}) {
    auto& slot = stateSlot(&kTypeKey<State>, owner);
    if (!slot) {
      if constexpr (!std::is_aggregate_v<State> && std::is_constructible_v<State, const Host&>) {
        slot = std::make_shared<State>(host_);
      } else {
        slot = std::make_shared<State>();
      }
    }
    return *static_cast<State*>(slot.get());
  }

  /// The handler runs every frame from the next tick on, in place of an earlier one of that name. An empty one only
  /// removes that.
  void RegisterUpdateHandler(std::string_view name, std::function<void()> handler);
  void RemoveUpdateHandler(std::string_view name);

  /// Expires with the layer: what the host keeps for good (its bus's and its connection's handlers) watches it.
  std::weak_ptr<const bool> lifetime() const { return alive_; }

  /// Runs `work`; an exception out of it is logged as a fault of `where`. Every call from the host passes here.
  template <class Work>
  void contain(std::string_view where, Work&& work) const {
    try {
      work();
    } catch (...) {
      logFault(where);
    }
  }

 private:
  struct PageDefinition {
    std::function<std::shared_ptr<Page>(const PageContext&)> make;
  };

  struct UpdateHandler {
    std::string name;
    std::function<void()> run;
    bool removed = false;  ///< Marked first and erased after the tick, as it may be the one running.
  };

  /// Its address names a type, even one whose name another file uses too.
  template <class>
  static constexpr char kTypeKey = 0;

  void runHook(std::string_view name, const std::function<void()>& hook) const;
  void logFault(std::string_view where) const;
  std::shared_ptr<Page> foundPage(std::string_view name) const { return visits_.found(name); }
  std::shared_ptr<void>& stateSlot(const void* type, std::string_view owner);

  HandOffs handOffs_{*this};
  WatchedNavigation navigation_;  ///< In `host_`, in place of the host's page stack and bus.
  Host host_;
  Hooks hooks_;
  std::map<std::string, PageDefinition, std::less<>> pages_;
  std::map<const void*, std::map<std::string, std::shared_ptr<void>, std::less<>>> states_;
  std::vector<std::unique_ptr<UpdateHandler>> updateHandler_;
  Visits visits_{host_.mainFrame};
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

template <class... Records>
HandOff HandOff::of(std::initializer_list<std::string_view> variables) {
  HandOff handOff;
  for (const std::string_view variable : variables) handOff.variables.emplace_back(variable);
  (handOff.records.emplace_back(&detail::kHandedKey<Records>,
                                [](FeatureLayer& layer) -> std::shared_ptr<const void> {
                                  return std::make_shared<const Records>(layer.state<Records>());
                                }),
   ...);
  return handOff;
}

}  // namespace qel
