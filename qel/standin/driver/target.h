// A page or a row, as a player sees and touches it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "qel/host/container.h"

namespace qel::standin {

class Driver;

/// A step that cannot be done, and why.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Names are looked for in the target's own layout, then in the pages and rows inside it, the shown ones first. What is
/// not there throws `DriverError`. Every step that acts then carries out what the handlers queued.
class Target {
 public:
  /// Presses the button of that selector, variable or caption. It must be visible, enabled and not covered.
  void tap(std::string_view button);
  bool canTap(std::string_view button);
  /// Sends the event whether or not a player could.
  void press(std::string_view event);

  bool has(std::string_view variable);
  Node& node(std::string_view variable);
  std::string text(std::string_view label);
  /// False too when something above it in the tree is hidden.
  bool visible(std::string_view variable);
  bool enabled(std::string_view button);
  bool selected(std::string_view button);
  /// The file of a sprite, or the normal image of a button.
  std::string image(std::string_view variable);
  Color3B color(std::string_view variable);
  /// What can be seen of the target, a line for each node in drawing order; see `SceneContainer::drawing`.
  std::vector<std::string> drawing();
  /// The layout's file, and the running timeline or "".
  std::string layout();
  std::string timeline();
  PtxContainer& container();

  // Without a name, the scroll view is the first one shown.

  /// Scrolls the row with that `mID` into sight. The result is its view, which further scrolling may rebind.
  Target row(int key, std::string_view scrollView = {});
  /// The same for a place in reading order, from 0. It also finds rows that no recycling list holds.
  Target rowAt(int place, std::string_view scrollView = {});
  /// Every row's `mID`, in reading order.
  std::vector<int> rowKeys(std::string_view scrollView = {});
  int rowViews(std::string_view scrollView = {});
  /// The index that the list's `setDynamicItemsStartPosition` was given last; -1 before any.
  int listStart(std::string_view scrollView = {});
  /// Drags the content towards its end (down or right) by that many points; negative goes back.
  void scroll(float points, std::string_view scrollView = {});

 private:
  friend class Driver;
  struct Scope;

  explicit Target(Driver& driver) : driver_(&driver) {}
  Target(Driver& driver, PtxContainer& container);
  Scope scope();

  Driver* driver_;
  std::weak_ptr<Node> container_;
  bool front_ = true;  ///< Stands for whichever page is in front.
};

}  // namespace qel::standin
