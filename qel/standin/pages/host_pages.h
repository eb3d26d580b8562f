// The host's other pages, each a plain panel that the table HostPages.txt describes.
#pragma once

#include <map>
#include <string>

#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT HostPages {
 public:
  explicit HostPages(Stage& stage) : stage_(stage) {}

  /// A popup, or else a plain area. A name that the table lacks is a complaint.
  void construct(ScenePage& page, bool popup);
  /// What the page shows now if it is open, and when it next opens.
  void give(std::string_view name, std::string_view arguments);
  /// Queues the push of the page with these arguments.
  void open(std::string_view name, std::string arguments);
  /// Queues the way back from any page.
  void leave(std::string_view name);

 private:
  void draw(ScenePage& page, std::string_view arguments);

  Stage& stage_;
  std::map<std::string, std::string, std::less<>> arguments_;
};

}  // namespace qel::standin
