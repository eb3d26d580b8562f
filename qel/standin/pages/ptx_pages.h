// Animated layouts, and the host's pages that a page of the layer drives. Their calls are recorded.
#pragma once

#include <memory>
#include <string>

#include "qel/host/ptx_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

// Stands in for the host pages that a page of the layer embeds and drives itself. PtxPages owns
// two of them, the market and the shop for props, and is itself the count page. Their life cycle
// calls have no effect but a record or a count.
class Stage;

class QEL_STANDIN_EXPORT DrivenPage final : public BuyPropsPage {
 public:
  DrivenPage(Stage& stage, std::string_view name) : stage_(stage), name_(name) {}

  std::shared_ptr<Node> node() override;
  void load() override { record("load"); }
  void Enter() override { record("Enter"); }
  // Counted, not recorded, so that ticks do not flood the journal.
  void Execute() override { ++ticks; }
  void Exit() override { record("Exit"); }
  void unload() override { record("unload"); }
  void showPropInfoForQel(int toolId) override { record("showPropInfoForQel " + std::to_string(toolId)); }

  std::int64_t ticks = 0;

 private:
  void record(std::string_view call);

  Stage& stage_;
  std::string name_;
  // Null until node() is first called.
  std::shared_ptr<ScenePage> page_;
};

class QEL_STANDIN_EXPORT PtxPages final : public PtxManager, public BuyPropsCountPage {
 public:
  // The two pages are declared before `stage_` and so are built first; they must take the
  // parameter, not the member.
  explicit PtxPages(Stage& stage) : market(stage, "MarketPage"), props(stage, "BuyPropsPage"), stage_(stage) {}

  std::shared_ptr<Node> loadPtxFileNew(std::string_view file) override;
  HostPage& getMarketPage() override { return market; }
  BuyPropsPage& getBuyPropsPage() override { return props; }
  // Null when switched off, so callers have to test the result.
  BuyPropsCountPage* getBuyPropsCountPage() override { return hasCountPage ? this : nullptr; }

  DrivenPage market;
  DrivenPage props;
  bool hasCountPage = true;

 private:
  void setProductID(int toolId) override;
  void setBuyOneOnly(bool oneOnly) override;

  Stage& stage_;
};

}  // namespace qel::standin
