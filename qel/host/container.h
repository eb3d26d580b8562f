// The nodes that show a layout and meet the host: pages, rows and skeletal animations.
#pragma once

#include <functional>
#include <string_view>

#include "qel/host/game_message.h"
#include "qel/host/node.h"

namespace qel {

/// Receives a container's events by name: the "qel..." ones and the selectors of its buttons.
using EventHandler = std::function<void(std::string_view event)>;

/// A node with a layout, named variables, timelines and a dispatcher.
class PtxContainer : public virtual Node {
 public:
  /// The container keeps the handler, lives while it runs, and drops it before its own nodes when it dies.
  virtual void registerFunctionHandler(EventHandler handler) = 0;
  /// Replaces the layout shown and takes its size. The name may lack ".ptxi"; `fresh` asks for no reused nodes.
  virtual void loadPtxiFile(std::string_view file, bool fresh = false) = 0;

  /// Null when the layout has no such variable of that kind. Valid until the layout is replaced or unloaded.
  virtual Node* getVarNode(std::string_view name) = 0;
  virtual Sprite* getVarSprite(std::string_view name) = 0;
  virtual Scale9Sprite* getVarScale9Sprite(std::string_view name) = 0;
  virtual Label* getVarLabelBMFont(std::string_view name) = 0;
  virtual Label* getVarLabelTTF(std::string_view name) = 0;
  virtual MenuItem* getVarMenuItem(std::string_view name) = 0;
  virtual MenuItemImage* getVarMenuItemImage(std::string_view name) = 0;
  virtual MenuItemPtx* getVarMenuItemPtx(std::string_view name) = 0;
  virtual ScrollView* getVarScrollView(std::string_view name) = 0;

  /// These three skip variables that the layout lacks.
  virtual void setDynamicIconTex(std::string_view frame, std::string_view icon, std::string_view file) = 0;
  virtual void setFrameColorByQuality(std::string_view frame, int quality) = 0;
  virtual void setLabelColorByQuality(std::string_view label, int quality) = 0;
  /// The variable takes back the visibility, scale, colour, images and text that the layout gave it.
  virtual void resetToLayout(std::string_view name) = 0;

  /// Replaces the running timeline, which reports no end. The new one ends with "qelOnAnimationDone".
  virtual void runAnimation(std::string_view timeline) = 0;
  /// During "qelOnAnimationDone": the timeline that ended.
  virtual std::string_view getCurAnimationDoneName() const = 0;
};

/// One open page. An activity sub page's tag is its activity tag.
class PtxScriptContainer : public virtual PtxContainer {
 public:
  /// While subscribed, each reply of the opcode arrives once as "qelReceivePacket". Both may be repeated.
  virtual void registerPacket(int opcode) = 0;
  virtual void removePacket(int opcode) = 0;
  /// During "qelReceivePacket".
  virtual int getRecPacketOpcode() const = 0;
  virtual std::string_view getRecPacketBuffer() const = 0;

  /// While subscribed, each message of the id arrives once as "qelGameMessage". Both may be repeated.
  virtual void registerMessage(GMsg id) = 0;
  virtual void removeMessage(GMsg id) = 0;
  /// During "qelGameMessage"; null otherwise.
  virtual const GameMessage* getMessage() const = 0;

  /// The container that registered last gets each confirmed text as "qelInputboxEnter". Both may be repeated.
  virtual void registerLibOS() = 0;
  virtual void removeLibOS() = 0;
  virtual std::string_view getInputboxContent() const = 0;

  /// Fit the node to the screen. Fitting twice changes nothing more.
  virtual void autoAdjustResizeScrollview(ScrollView& view) = 0;
  virtual void autoAdjustResizeScale9Sprite(Scale9Sprite& sprite) = 0;

  /// For the parent of an embedded page: send "qelExit", and send "qelUnLoad" and drop the layout.
  virtual void Exit() = 0;
  virtual void unload() = 0;
};

/// One row of a recycling list.
struct UixReViSvItemData {
  int mID = 0;  ///< The page's key of the row's data.
  int m_iIdx = 0;
  Point m_ptPosition;  ///< From the content's bottom left corner.
};

/// A row view. Its anchor is its bottom left corner.
class ScriptContentBase : public virtual PtxContainer {
 public:
  /// The row shown at the moment; null while no list has bound the view.
  virtual const UixReViSvItemData* getItemDate() const = 0;

  int id = 0;  ///< The page's: the place that the view was made for.
};

/// A skeletal animation. Its events are "onclicked" and "qelOnSpineAnimationDone".
class ScriptSpineContainer : public virtual Node {
 public:
  virtual void registerFunctionHandler(EventHandler handler) = 0;
  /// Reports one end for each run that finishes.
  virtual void runAnimation(int track, std::string_view name, int times, float delay) = 0;
  virtual void stopAnimationByIndex(int track) = 0;
  virtual std::string_view getCurAnimationDoneName() const = 0;
};

}  // namespace qel
