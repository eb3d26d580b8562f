#include "qel/dragonsoul/souls/latest_souls.h"

#include <algorithm>
#include <utility>

#include "qel/dragonsoul/souls/draw_results.h"
#include "qel/dragonsoul/souls/soul_grid.h"
#include "qel/dragonsoul/souls/soul_look.h"

namespace qel::dragonsoul {
namespace {

constexpr int kFullGrid = 20;
constexpr std::string_view kFlyTime = "DragonSoulFlyTime";  // Both the count-down and the setting.
constexpr int kFlightTimerSeconds = 20;
constexpr Point kHalfCell{57.5F, 65};

ListOptions latestSoulGrid() {
  ListOptions options = soulGrid("mDragonSoulShow");
  options.firstViewId = 1;
  return options;
}

Point halfOf(const Node& node) { return {node.getContentSize().width / 2, node.getContentSize().height / 2}; }

Point nextSlotAfter(int souls, Size cell) {
  if (souls >= kFullGrid) return {(kGridColumns - 1) * cell.width, 2 * cell.height};
  return {static_cast<float>(souls % kGridColumns) * cell.width, souls < kGridColumns ? -cell.height : 0};
}

}  // namespace

LatestSouls::LatestSouls(Page& page)
    : Services(page.layer()), page_(page), grid_(page, latestSoulGrid(), state_.ids), flightTimer_(host(), kFlyTime) {
  grid_.onDraw([this](const Row& row, int id) { SoulLook(host(), row, *souls_.soul(id)).cell(); });
  grid_.onButton("onDragonSoulContent", [this](int id) { onShowDragonSoulInfo(id); });
}

void LatestSouls::onShowDragonSoulInfo(int id) const {
  souls_.showInfo(souls_.soul(id)->id(), SoulSource::Player, "DragonSoulCommonInfoWithUpgrade");
}

void LatestSouls::refreshPage() {
  page_.view().setText("mFragmentNum", player().dragonSoulFragment);
  state_.ids = readIds(souls_.store().getLatestDragonSoulLimitedByTwenty());
  std::ranges::sort(state_.ids);
  grid_.rebuildAllItem([this](const ListMetrics& list) {
    Size& cell = state_.cell;
    cell = {std::max(cell.width, list.row.width), std::max(cell.height, list.row.height)};
    if (list.count == 0) grid_.scrollView()->setContentSize(cell);
    return onSetScrollViewPosSize(*grid_.scrollView());
  });
}

/// Notes the next slot, and gives the offset that has it in sight.
Point LatestSouls::onSetScrollViewPosSize(const ScrollView& view) {
  const int count = static_cast<int>(state_.ids.size());
  float& height = state_.cell.height;
  const Point offset = count >= kFullGrid ? Point{0, -height} : gridOffset(count, view.getViewSize().height, height);
  if (height == 0) height = measureCell(host()).height;
  state_.nextSlot = nextSlotAfter(count, state_.cell);
  return offset;
}

void LatestSouls::arm(bool& flight) {
  flight = true;
  flightTimer_.start(kFlightTimerSeconds);
}

/// The seconds left on the flight timer at which the flights start; none for a setting that the timer never shows,
/// which starts no flight.
std::optional<std::int64_t> LatestSouls::startingSecond() const {
  const auto second = common().getSettingInt(kFlyTime);
  if (!second || *second < 0 || *second > kFlightTimerSeconds) return std::nullopt;
  return *second;
}

bool LatestSouls::soulCanFly() const { return stage() != nullptr; }

bool LatestSouls::fragmentCanFly() const { return page_.view().imageButton("mExchangeFragment") && stage(); }

bool LatestSouls::awaitsTakeOff() const {
  const bool soul = state_.isFly && soulCanFly();
  const bool fragment = state_.isFlyFragment && fragmentCanFly();
  return (soul || fragment) && flightTimer_.exists() && startingSecond().has_value();
}

void LatestSouls::onExecute() {
  const auto left = flightTimer_.poll();
  if (!left) return;
  // Any second at or below the starting one: a second that no frame saw (a frame longer than a second) would
  // otherwise keep the flights waiting for good.
  const auto start = startingSecond();
  if (!start || *left > *start) return;
  flightTimer_.remove();
  if (std::exchange(state_.isFly, false)) onFlyToPos();
  if (std::exchange(state_.isFlyFragment, false)) onFlyFragment();
}

/// Without the soul on the stage to fly from, nothing takes off. Without the grid there is no slot to aim at, and the
/// soul stays where it appears for the flight's time.
void LatestSouls::onFlyToPos() {
  Node* parent = stage();
  if (!parent) return;
  const auto& won = layer().state<DrawResults>().currentDragSoul;
  auto icon = won ? host().ptx.loadPtxFileNew(won->dynamicPic) : nullptr;
  if (!icon) icon = host().engine.createNode();

  Point end;
  if (ScrollView* view = grid_.scrollView()) {
    Node& root = view->getContainer();
    root.setPosition(onSetScrollViewPosSize(*view));
    // The root's position counts twice: the next slot's height allows for that.
    const Point target = root.convertToWorldSpace(root.getPosition() + kHalfCell + state_.nextSlot);
    end = parent->convertToNodeSpace(target) - halfOf(*icon);
  }
  parent->addChild(icon);
  fly(*icon, end, [this, flying = icon->weak_from_this()] { onSoulArrived(flying); });
}

void LatestSouls::onSoulArrived(const std::weak_ptr<Node>& flying) {
  refreshPage();
  land(flying);
  pages().pushPage("DragonSoulGetPopup");
}

void LatestSouls::onFlyFragment() {
  if (!fragmentCanFly()) return;
  const Node* button = page_.view().imageButton("mExchangeFragment");
  Node* parent = stage();
  const auto icon = host().engine.createSprite(setting("DragonSoulFragmentIconToFly"));
  icon->setAnchorPoint({0.5F, 0.5F});
  parent->addChild(icon);
  const Point target = button->convertToWorldSpace(button->getPosition());
  fly(*icon, parent->convertToNodeSpace(target) + halfOf(*icon),
      [this, flying = icon->weak_from_this()] { onFragmentArrived(flying); });
}

void LatestSouls::onFragmentArrived(const std::weak_ptr<Node>& flying) {
  land(flying);
  // The reply carries the new total, not the number won.
  host().notices.Msg_Box(text("@getDrgonSoulFragment", 1), common().getQualityColor(kBestQuality));
}

/// The node that carries whatever flies.
Node* LatestSouls::stage() const {
  const Sprite* soul = page_.view().sprite("mDragonSoulSprite");
  return soul ? soul->getParent() : nullptr;
}

void LatestSouls::fly(Node& node, Point end, std::function<void()> onArrival) {
  const float seconds = common().getSettingSeconds("AstrologyStarMoveTime");
  // In the air from now: the action's first step, which raises the blocker again, runs only on a later frame.
  inAir_.push_back(node.weak_from_this());
  const auto takeOff = [this] { page_.blockTouches(); };
  node.runAction(Sequence{
      {CallFunc{page_.guarded(takeOff)}, MoveTo{seconds, end}, CallFunc{page_.guarded(std::move(onArrival))}}});
}

void LatestSouls::land(const std::weak_ptr<Node>& flying) {
  if (const auto node = flying.lock()) node->removeFromParent();
  std::erase_if(inAir_, [&flying](const std::weak_ptr<Node>& icon) {
    return !icon.owner_before(flying) && !flying.owner_before(icon);
  });
  page_.unblockTouches();
}

bool LatestSouls::isFlying() {
  const Node* page = &page_.view().container();
  std::erase_if(inAir_, [page](const std::weak_ptr<Node>& icon) {
    const auto node = icon.lock();
    const Node* above = node ? node->getParent() : nullptr;
    while (above && above != page) above = above->getParent();
    return !above;
  });
  return !inAir_.empty();
}

}  // namespace qel::dragonsoul
