// The main page, the pages stacked on it, the covers and the touch blocker.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/main_frame.h"
#include "standin/scene/containers.h"

namespace qel::standin {

class Stage;

class PageStack final : public MainFrame {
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
  void tick();
  /// Lets go of every page, with no event.
  void clear();

  // These act at once, so only a task of the message bus calls them.

  void change(std::string_view name, bool popAll = true);
  void push(std::string_view name);
  /// Wherever the page lies. A main page gives way to the host's.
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

  Stage& stage_;
  std::shared_ptr<SceneNode> blocker_;
  std::shared_ptr<ScenePage> main_;
  Pages stacked_;
  Pages covers_;
};

}  // namespace qel::standin
