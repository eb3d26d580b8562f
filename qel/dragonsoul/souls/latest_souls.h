// The main page's grid of the latest souls, and the flights that follow a single draw.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "qel/dragonsoul/souls/souls.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/lists/list.h"

namespace qel::dragonsoul {

/// A member of the main page. A flight holds the touch blocker for the page until it ends or the page is left.
class LatestSouls : private Services {
 public:
  explicit LatestSouls(Page& page);

  void refreshPage();
  void clear() { grid_.clearAllItem(); }

  /// An armed flight waits for the flight timer, which arming starts anew.
  void armSoulFlight() { arm(state_.isFly); }
  void armFragmentFlight() { arm(state_.isFlyFragment); }
  void disarmSoulFlight() { state_.isFly = false; }
  /// Whether an armed flight will take off: its timer runs towards a second that it shows, and the layout has somewhere
  /// for it to fly. A flight that will not holds nothing up.
  bool awaitsTakeOff() const;
  /// A flight whose icon has left the page (a layout loaded anew drops it) never lands, and no longer counts.
  bool isFlying();
  void disarm() { state_.isFly = state_.isFlyFragment = false; }
  void onExecute();

 private:
  /// Kept between visits.
  struct State {
    SoulIds ids;     ///< Rising.
    Size cell;       ///< Only grows.
    Point nextSlot;  ///< Where in the grid the next soul will appear.
    bool isFly = false;
    bool isFlyFragment = false;
  };

  void onShowDragonSoulInfo(int id) const;
  Point onSetScrollViewPosSize(const ScrollView& view);
  void arm(bool& flight);
  std::optional<std::int64_t> startingSecond() const;
  bool soulCanFly() const;
  bool fragmentCanFly() const;
  void onFlyToPos();
  void onSoulArrived(const std::weak_ptr<Node>& flying);
  void onFlyFragment();
  void onFragmentArrived(const std::weak_ptr<Node>& flying);
  Node* stage() const;
  void fly(Node& node, Point end, std::function<void()> onArrival);
  void land(const std::weak_ptr<Node>& flying);

  Page& page_;
  State& state_ = layer().state<State>();
  Souls souls_{layer()};
  List<int> grid_;
  CountDown flightTimer_;
  std::vector<std::weak_ptr<Node>> inAir_;  ///< The icons of this visit that have set off and not landed.
};

}  // namespace qel::dragonsoul
