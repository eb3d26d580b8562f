// Animated layouts, and the host's pages that a page drives.
#pragma once

#include <memory>
#include <string_view>

#include "qel/host/node.h"

namespace qel {

/// A page of the host's that is shown inside one of ours. The host keeps it when it is removed from its parent.
class HostPage : public Interface {
 public:
  virtual std::shared_ptr<Node> node() = 0;
  virtual void load() = 0;
  virtual void Enter() = 0;
  virtual void Execute() = 0;
  virtual void Exit() = 0;
  virtual void unload() = 0;
};

class BuyPropsPage : public virtual HostPage {
 public:
  virtual void showPropInfoForQel(int toolId) = 0;
};

/// The purchase dialog, set up before it is pushed.
class BuyPropsCountPage : public Interface {
 public:
  virtual void setProductID(int toolId) = 0;
  virtual void setBuyOneOnly(bool oneOnly) = 0;
};

class PtxManager : public Interface {
 public:
  /// An animated layout as a node; null when it cannot be loaded.
  virtual std::shared_ptr<Node> loadPtxFileNew(std::string_view file) = 0;
  virtual HostPage& getMarketPage() = 0;
  virtual BuyPropsPage& getBuyPropsPage() = 0;
  /// May be null.
  virtual BuyPropsCountPage* getBuyPropsCountPage() = 0;
};

}  // namespace qel
