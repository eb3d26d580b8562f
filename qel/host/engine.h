// Makes nodes.
#pragma once

#include <memory>
#include <string_view>

#include "qel/host/container.h"
#include "qel/host/list_facade.h"
#include "qel/host/node.h"

namespace qel {

/// Nothing here gives null unless it says so: a file that cannot be loaded gives an empty node.
class Engine : public Interface {
 public:
  virtual std::shared_ptr<Node> createNode() = 0;
  virtual std::shared_ptr<Sprite> createSprite(std::string_view file) = 0;
  /// A page to embed in another. It has had "qelInit", and gets no load, entry or tick.
  virtual std::shared_ptr<PtxScriptContainer> createPage(std::string_view pageName) = 0;
  virtual std::shared_ptr<ScriptContentBase> createRow(std::string_view layout) = 0;
  /// Safe to use and to destroy after the scroll view has gone.
  virtual std::unique_ptr<UixReViScrollViewFacade> createListFacade(ScrollView& view) = 0;
  virtual std::shared_ptr<ScriptSpineContainer> createSpine(std::string_view folder, std::string_view name) = 0;

  /// A grey veil of that size for the caller to add to the node.
  virtual std::shared_ptr<Node> createGrayMaskForQel(Node& node, Size size) = 0;
  /// Cuts the picture to the cover's shape, in place of an earlier cover.
  virtual void creatCoverSprite(Sprite& picture, std::shared_ptr<Sprite> cover, Rect area, int mode, int z) = 0;
};

}  // namespace qel
