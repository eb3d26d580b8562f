// The nodes that show a layout: pages, rows and animated faces.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qel/host/container.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/scene_node.h"
#include "qel/standin/scene/widgets.h"

namespace qel::standin {

struct Blueprint;
struct Layout;
struct Timeline;

class QEL_STANDIN_EXPORT SceneContainer : public SceneNode, public virtual PtxContainer {
 public:
  explicit SceneContainer(Scene& scene) : SceneNode(scene) {}
  ~SceneContainer() override;

  /// Gives an event to the handler, if there is one.
  void send(std::string_view event);
  /// Between "qelEnter" and "qelExit".
  bool isEntered() const { return entered_; }
  /// Without ".ptxi"; empty while none is loaded.
  std::string_view layoutName() const;
  /// A variable of any kind; null, with no complaint, when there is none.
  SceneNode* find(std::string_view variable) const;
  /// The layout's buttons, in its order.
  const std::vector<std::shared_ptr<SceneButton>>& buttons() const { return buttons_; }
  /// Empty while none is running.
  std::string_view runningTimeline() const;
  /// What can be seen of the container and all below it, a line for each node in drawing order: its variable's name
  /// or its kind, and what it shows. A hidden node is one line, without what lies below it.
  std::vector<std::string> drawing() const;
  /// The variable that the node is, or "".
  std::string_view nameOf(const SceneNode& node) const;

  void registerFunctionHandler(EventHandler handler) override;
  void loadPtxiFile(std::string_view file, bool fresh = false) override;
  Node* getVarNode(std::string_view name) override;
  Sprite* getVarSprite(std::string_view name) override;
  Scale9Sprite* getVarScale9Sprite(std::string_view name) override;
  Label* getVarLabelBMFont(std::string_view name) override;
  Label* getVarLabelTTF(std::string_view name) override;
  MenuItem* getVarMenuItem(std::string_view name) override;
  MenuItemImage* getVarMenuItemImage(std::string_view name) override;
  MenuItemPtx* getVarMenuItemPtx(std::string_view name) override;
  ScrollView* getVarScrollView(std::string_view name) override;
  void setDynamicIconTex(std::string_view frame, std::string_view icon, std::string_view file) override;
  void setFrameColorByQuality(std::string_view frame, int quality) override;
  void setLabelColorByQuality(std::string_view label, int quality) override;
  void resetToLayout(std::string_view name) override;
  void runAnimation(std::string_view timeline) override;
  std::string_view getCurAnimationDoneName() const override { return doneTimeline_; }
  bool isMovingToAnEnd() const override;

 protected:
  void dropLayout();
  bool advance(float seconds) override;

 private:
  struct Variable {
    std::shared_ptr<SceneNode> node;
    const Blueprint* blueprint = nullptr;
  };

  std::shared_ptr<SceneNode> build(const Blueprint& blueprint);
  /// Null when the layout lacks it.
  const Variable* variable(std::string_view name) const;
  SceneNode* require(std::string_view name);
  template <class T>
  T* require(std::string_view name, std::string_view what, std::optional<Kind> kind = std::nullopt);
  Label* requireLabel(std::string_view name, Kind kind);
  void complainUnlessAbsent(std::string_view what, std::string_view name) const;
  void colorByQuality(std::string_view name, int quality);
  void showTimeline(const Timeline& timeline, float progress);

  std::shared_ptr<EventHandler> handler_;
  std::shared_ptr<const Layout> layout_;
  std::shared_ptr<SceneNode> root_;
  std::vector<Variable> variables_;  ///< By their place in the layout.
  std::vector<std::shared_ptr<SceneButton>> buttons_;
  const Timeline* timeline_ = nullptr;
  float elapsed_ = 0;
  std::string doneTimeline_;
  bool entered_ = false;
};

class QEL_STANDIN_EXPORT ScenePage final : public SceneContainer, public PtxScriptContainer {
 public:
  ScenePage(Scene& scene, std::string_view name) : SceneContainer(scene), name_(name) {}
  ScenePage* asPage() override { return this; }
  ~ScenePage() override { registerFunctionHandler(nullptr); }

  const std::string& name() const { return name_; }
  /// Made by a page of the layer through `Engine::createPage`, to embed.
  bool isEmbedded() const { return embedded_; }
  /// The page that it is embedded in; null when it is not embedded or lies in no page.
  ScenePage* embedder() const;
  /// Between "qelLoad" and "qelUnLoad".
  bool isLoaded() const { return loaded_; }
  bool hearsPacket(int opcode) const { return packets_.contains(opcode); }
  bool hearsMessage(GMsg id) const { return messages_.contains(id); }
  /// Each does nothing unless the page is subscribed at that moment.
  void deliverPacket(int opcode, std::string_view bytes);
  void deliverMessage(const GameMessage& message);
  /// See `Scene::deliverText`.
  void deliverText(std::string_view text);

  void registerPacket(int opcode) override { packets_.insert(opcode); }
  void removePacket(int opcode) override { packets_.erase(opcode); }
  int getRecPacketOpcode() const override { return opcode_; }
  std::string_view getRecPacketBuffer() const override { return bytes_; }
  void registerMessage(GMsg id) override { messages_.insert(id); }
  void removeMessage(GMsg id) override { messages_.erase(id); }
  const GameMessage* getMessage() const override { return message_; }
  void registerLibOS() override;
  void removeLibOS() override;
  std::string_view getInputboxContent() const override { return typed_; }
  /// The layouts are made for the one screen.
  void autoAdjustResizeScrollview(ScrollView&) override {}
  void autoAdjustResizeScale9Sprite(Scale9Sprite&) override {}
  void Exit() override { send("qelExit"); }
  void unload() override;

 private:
  friend class Scene;
  friend class SceneContainer;

  /// Gives a lifecycle event that it has just had to the pages that it embeds, as `Scene::givesEmbeddedLifecycle` asks.
  void passToEmbedded(std::string_view event);

  std::string name_;
  bool embedded_ = false;
  bool loaded_ = false;
  std::set<int> packets_;
  std::set<GMsg> messages_;
  int opcode_ = 0;
  std::string_view bytes_;
  const GameMessage* message_ = nullptr;
  std::string typed_;
};

class QEL_STANDIN_EXPORT SceneRow final : public SceneContainer, public ScriptContentBase {
 public:
  using SceneContainer::SceneContainer;
  /// Out of line, as the class's key function, so that the class's type information and virtual table live in qel's
  /// library alone.
  ~SceneRow() override;

  const UixReViSvItemData* getItemDate() const override { return row_ ? &*row_ : nullptr; }

 private:
  friend class RecyclingList;

  std::optional<UixReViSvItemData> row_;
  bool needsDrawing_ = false;
};

}  // namespace qel::standin
