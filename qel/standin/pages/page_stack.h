// The main page, the pages stacked on it, the covers and the touch blocker.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qel/host/main_frame.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT PageStack final : public MainFrame {
 public:
  using Pages = std::vector<std::shared_ptr<ScenePage>>;

  explicit PageStack(Stage& stage);

  void registerScriptPage(std::string_view pageName) override { registered.emplace(pageName); }
  void pushPage(std::string_view pageName) override;
  void popPage(std::string_view pageName) override;
  void setButtonIndex(std::optional<int> index) override;
  void showNoTouch() override { blocker_->setVisible(true); }
  void hideNoTouch() override { blocker_->setVisible(false); }

  bool isBlocked() const { return blocker_->isVisible(); }
  /// From the bottom, with the hub's sub page.
  Pages pages() const;
  /// Null before the first page.
  ScenePage* front() const;
  /// The entered pages that the host made and opened itself, in the scene's order: the layer's pages that are neither
  /// stacked, nor the main page, nor a cover, nor the hub's sub page.
  Pages hostsPages() const;
  /// Gives "qelExecute" to the main page, the stacked pages and the covers (the hub gives its sub page its own), then
  /// to those of `hostsPages`.
  void tick();
  /// Lets go of every page, with no event.
  void clear();

  // These act at once, so only a task of the message bus calls them.

  void change(std::string_view name, bool popAll = true);
  void push(std::string_view name);
  /// Wherever the page lies, the newest of its name. A main page gives way to the host's.
  void pop(std::string_view name);
  void showCover(std::string_view name);
  void hideCover(std::string_view name) { closeNamed(covers_, name); }
  void hideCovers() { closeAll(covers_); }
  /// The two ends of a page's life, whoever holds it.
  std::shared_ptr<ScenePage> open(std::string_view name, Node& parent, int z, int tag);
  static void close(std::shared_ptr<ScenePage> page);

  std::set<std::string, std::less<>> registered;

 private:
  std::shared_ptr<ScenePage> openAt(std::string_view name, int depth);
  static void closeNamed(Pages& pages, std::string_view name);
  static void closeAll(Pages& pages);
  /// Adds those of `hostsPages` to `pages`.
  void addHostsPages(Pages& pages) const;
  /// Opened by the stack or the hub.
  bool isOwn(const ScenePage& page) const;

  Stage& stage_;
  std::shared_ptr<SceneNode> blocker_;
  std::shared_ptr<ScenePage> main_;
  Pages stacked_;
  Pages covers_;
  Pages ticked_;  ///< Kept, so that a frame with one of the host's own pages at most allocates nothing.
};

}  // namespace qel::standin
