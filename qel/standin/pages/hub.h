// The activity hub: a strip of the activities on offer above the sub page of one of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qel/host/player_records.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT Hub {
 public:
  static constexpr std::string_view kName = "AdventurePage";

  explicit Hub(Stage& stage) : stage_(stage) {}

  void construct(ScenePage& page);
  /// Queues the switch to the activity of that type, or the change to the hub when it is not open.
  void open(int type);
  /// Drops the activity, and its sub page if that is shown.
  void remove(int tag);
  /// Null when none is shown.
  const std::shared_ptr<ScenePage>& subPage() const { return subPage_; }
  void closeSubPage();
  void clear() { subPage_.reset(); }
  /// The tag of the activity whose page it is; -1 for any other page.
  int tagOf(std::string_view pageName) const;
  /// The type of the activity whose page it is.
  std::optional<int> typeOf(std::string_view pageName) const;

 private:
  /// A row of AdventureConfig.txt.
  struct Activity {
    int id = 0;
    std::string name;
    int type = 0;
    std::string icon;
    std::string page;
    int showType = 0;
  };

  /// Read once: the sample does not change once the stand-in runs.
  const std::vector<Activity>& activities() const;
  /// The server's tag for it, or its id.
  int tagOf(const Activity& activity) const;
  void enter();
  void show(int type, bool switching);
  void drawStrip();

  Stage& stage_;
  std::weak_ptr<ScenePage> page_;
  std::shared_ptr<ScenePage> subPage_;
  std::vector<AdventureItemInfo> drawn_;
  mutable std::optional<std::vector<Activity>> activities_;
};

}  // namespace qel::standin
