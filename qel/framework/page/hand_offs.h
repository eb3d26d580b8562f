// What an opener hands the page that it opens, kept with the push that it is for.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel/framework/export.h"
#include "qel/host/host.h"

namespace qel {

class FeatureLayer;

/// A board variable as it stood, read in each of the board's ways.
struct HandedVariable {
  bool present = false;
  std::string text;
  unsigned asUint = 0;
  bool asBool = false;
};

/// As the board has it now.
QEL_FRAMEWORK_EXPORT HandedVariable readVariable(const BlackBoard& board, std::string_view variable);

/// What an opener wrote for one push of a page, as it stood when the push was made.
struct HandedOver {
  int serial = 0;  ///< Of the pushes of every page, and of the pages made without one.
  std::map<std::string, HandedVariable, std::less<>> variables;
  std::map<const void*, std::shared_ptr<const void>> records;
};

/// What a page is handed: the board variables and the module state records that its opener writes before it opens the
/// page. A page class says it with a public static `handOff()`, which `definePage` finds.
struct HandOff {
  using Copy = std::shared_ptr<const void> (*)(FeatureLayer& layer);

  template <class... Records>
  static HandOff of(std::initializer_list<std::string_view> variables = {});

  std::vector<std::string> variables;
  std::vector<std::pair<const void*, Copy>> records;
};

/// A handler may push a page twice, writing its hand-off before each push, and the host makes the pages after the
/// handler has returned, closing an open one of the name first or not, so a page that reads what it is handed as it
/// is made or entered would read what was written last, and an exit of the first would delete what was written for
/// the second. So the layer keeps a copy of a page's hand-off with each push of it (and each change to it) that it
/// makes, and the page made for that push takes it: of the pushes of a name not yet made, the first. A page that the
/// host makes without such a push takes what stands as it is made. While no later push of its name has been made, a
/// visit reads its variables from the board when its rule says, and deletes them; after one, it reads its own copy
/// and deletes nothing, as the board holds the later opener's. Records are always read from the copy.
class QEL_FRAMEWORK_EXPORT HandOffs {
 public:
  explicit HandOffs(FeatureLayer& layer) : layer_(layer) {}

  void declare(std::string_view page, HandOff handOff);
  /// The layer pushes the page, or changes to it.
  void pushed(std::string_view page);
  /// The page is made. Null for one that is handed nothing.
  std::shared_ptr<const HandedOver> take(std::string_view page);
  /// No push of the page has been made since that one.
  bool isLatest(std::string_view page, const HandedOver& handedOver) const;
  /// Those that are handed something, in alphabetical order.
  std::vector<std::string> pages() const;

 private:
  struct OfName {
    HandOff handOff;
    std::deque<std::shared_ptr<const HandedOver>> waiting;  ///< Pushed, not yet made, the first first.
    int latest = 0;                                         ///< The serial of the last push or page made without one.
  };

  std::shared_ptr<const HandedOver> copy(OfName& page);

  FeatureLayer& layer_;
  std::map<std::string, OfName, std::less<>> names_;
  int serial_ = 0;
};

/// The host's page stack and bus as the layer reaches them: a push or a change of page that the layer makes, by call
/// or by message, keeps what was handed over with it before the host has it.
class QEL_FRAMEWORK_EXPORT WatchedNavigation final : public MainFrame, public MessageManager {
 public:
  WatchedNavigation(const Host& host, HandOffs& handOffs)
      : frame_(host.mainFrame), bus_(host.messages), handOffs_(handOffs) {}

  void registerScriptPage(std::string_view pageName) override { frame_.registerScriptPage(pageName); }
  void pushPage(std::string_view pageName) override;
  void popPage(std::string_view pageName) override { frame_.popPage(pageName); }
  void setButtonIndex(std::optional<int> index) override { frame_.setButtonIndex(index); }
  void showNoTouch() override { frame_.showNoTouch(); }
  void hideNoTouch() override { frame_.hideNoTouch(); }

  void sendMessageForScript(GameMessage message) override;
  void regisiterMessageHandler(GMsg id, MessageScriptHandler handler) override {
    bus_.regisiterMessageHandler(id, std::move(handler));
  }

  /// The host with this in place of its page stack and bus.
  Host rewired(const Host& host);

 private:
  MainFrame& frame_;
  MessageManager& bus_;
  HandOffs& handOffs_;
};

namespace detail {
/// Its address names a record type.
template <class>
inline constexpr char kHandedKey = 0;
}  // namespace detail

}  // namespace qel
