// The stand-in's scene: it makes nodes, lets their time pass, and destroys the removed ones when that is safe.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel/host/anim_mgr.h"
#include "qel/host/engine.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"
#include "qel/standin/scene/layout_source.h"
#include "qel/standin/scene/scene_node.h"
#include "qel/standin/services/complaints.h"

namespace qel::standin {

/// What the scene needs of the rest of the stand-in. None is called by the constructor; the last four may be empty.
struct SceneLinks {
  LayoutFinder layout;
  /// The text of an "@" key.
  std::function<std::string(std::string_view key)> text;
  std::function<Color3B(int quality)> qualityColor;
  /// Runs the constructor of the page of that name (without "qelCreat_"); false when there is none.
  std::function<bool(std::string_view pageName, PtxScriptContainer&)> construct;
  std::function<void(const MsgButtonPressed&)> buttonPressed;
  /// The words that real art would carry in a banner; empty for none.
  std::function<std::string_view(std::string_view image)> lettering;
  /// Nothing for an image whose size does not matter.
  std::function<std::optional<Size>(std::string_view file)> imageSize;
};

class QEL_STANDIN_EXPORT Scene final : public Engine, public AnimMgr, public ShiftToManager {
 public:
  Scene(Complaints& complaints, SceneLinks links);
  ~Scene() override;

  /// As large as the screen.
  SceneNode& root() const { return *root_; }
  const SceneLinks& links() const { return links_; }
  /// Out of line, as g++ 12 at -O3 takes a literal moved into the list for a copy past the string's end.
  void complain(std::string complaint) const;

  template <class T = SceneNode, class... Arguments>
  std::shared_ptr<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(*this, std::forward<Arguments>(arguments)...);
  }
  /// A constructed page that has had "qelInit"; null, with no complaint, when it has no constructor.
  std::shared_ptr<ScenePage> makePage(std::string_view pageName);
  /// A layout as a node anchored at its centre; null, with no complaint, when there is no such layout.
  std::shared_ptr<SceneContainer> makeFace(std::string_view file);
  /// Parsed on first use. Null when there is none, and also, with a complaint, when it is broken.
  std::shared_ptr<const Layout> layout(std::string_view file);

  /// The attached pages, embedded ones too, in drawing order.
  std::vector<std::shared_ptr<ScenePage>> pages() const;
  /// Those of them that are between "qelEnter" and "qelExit" and that `keep`, added to `pages`. They are kept in a list
  /// as they enter and exit, so a frame walks no tree. One that reuses the vector allocates nothing while it keeps one
  /// page at most: two or more it sorts into the scene's order anew, which allocates.
  void addEnteredPages(std::vector<std::shared_ptr<ScenePage>>& pages,
                       const std::function<bool(const ScenePage&)>& keep) const;
  /// The page, outside any that embeds it, whose handler or whose row's runs now, the innermost where one handler has
  /// led to another; null when none runs.
  std::shared_ptr<ScenePage> handlingPage() const;
  /// Whether that handler is the page's "qelEnter".
  bool isEntering() const { return !handling_.empty() && handling_.back().entering; }
  /// To the page that registered for the text input last; false when there is none.
  bool deliverText(std::string_view text);

  /// Whether a node waits to be destroyed by the next sweep.
  bool hasRetired() const { return !retired_.empty(); }
  /// One frame of actions and timelines, then a sweep.
  void advance(float seconds);
  /// Whether an action or a timeline runs, which the next frame moves on.
  bool isMoving() const;
  /// Whether an action, a timeline or a spine's run is under way that will end; see `SceneNode::isMovingToAnEnd`.
  bool isMovingToAnEnd() const;
  /// Destroys the nodes that were removed and that nobody else holds. Call it only while no handler is running.
  void sweep();
  /// Destroys every node. The pages' handlers die with them, so call it before the feature layer goes.
  void clear();
  /// Whether a page passes its lifecycle events to the pages that it embeds, as `Harshness::embeddedLifecycle` says.
  bool givesEmbeddedLifecycle = false;

  /// Keeps something alive until the next sweep.
  void retire(std::shared_ptr<const void> removed) { retired_.push_back(std::move(removed)); }

  std::shared_ptr<Node> createNode() override { return make(); }
  std::shared_ptr<Sprite> createSprite(std::string_view file) override;
  std::shared_ptr<PtxScriptContainer> createPage(std::string_view pageName) override;
  std::shared_ptr<ScriptContentBase> createRow(std::string_view layout) override;
  std::unique_ptr<UixReViScrollViewFacade> createListFacade(ScrollView& view) override;
  std::shared_ptr<ScriptSpineContainer> createSpine(std::string_view folder, std::string_view name) override;
  std::shared_ptr<Node> createGrayMaskForQel(Node& node, Size size) override;
  void creatCoverSprite(Sprite& picture, std::shared_ptr<Sprite> cover, Rect area, int mode, int z) override;
  void scrollViewMoveIn(ScrollView& view) override;
  void fadeInAndOut(Node& node, float seconds) override;
  void ExpSetMaskYPos(Sprite& fill, Rect bar, Point base, float fraction) override;

 private:
  friend class SceneNode;
  friend class SceneContainer;
  friend class ScenePage;

  /// Adds the page to `entered_`, or takes it out, as it has entered or exited.
  void noteEntry(ScenePage& page);

  Complaints& complaints_;
  SceneLinks links_;
  std::map<std::string, std::shared_ptr<const Layout>, std::less<>> layouts_;
  std::vector<std::weak_ptr<SceneNode>> awake_;
  std::vector<std::weak_ptr<ScenePage>> typists_;  ///< Registered for the text input, the latest last.
  std::vector<std::weak_ptr<ScenePage>> entered_;  ///< Between "qelEnter" and "qelExit", attached or not.
  struct Handling {
    std::weak_ptr<Node> owner;  ///< Of `page`, which is null or lives while it does.
    ScenePage* page = nullptr;
    bool entering = false;
  };
  std::vector<Handling> handling_;  ///< The handlers that run, the innermost last.
  std::vector<std::shared_ptr<const void>> retired_;
  std::shared_ptr<SceneNode> root_;
};

}  // namespace qel::standin
