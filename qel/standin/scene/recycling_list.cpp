// The recycling list: its views show a window of the sorted rows, which moves as little as covers those in sight.
#include "qel/standin/scene/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>

#include <fmt/core.h>

#include "qel/standin/scene/scene.h"

namespace qel::standin {

// Shows a long list of rows through a limited set of views that are moved from row to row.
// addItem() collects rows and views, then setDynamicItemsStartPosition() sorts them through
// start(), places the window and draws; after that follow() shifts the window to match the scroll
// offset. Each view holds an index into the rows, so whatever reorders the rows must remap the
// views too. bind() only marks a view for drawing, and drawBound() sends the refresh as the last
// step, since scripts run there.
RecyclingList::RecyclingList(SceneScroll& scroll)
    : scene_(scroll.scene()), scroll_(scroll.shared<SceneScroll>()), columns_(scroll.look().columns) {
  scroll.list_ = this;
}

RecyclingList::~RecyclingList() {
  // Another list may have taken over the scroll view since, and its registration must stay.
  if (const auto scroll = scroll_.lock(); scroll && scroll->list_ == this) scroll->list_ = nullptr;
}

std::shared_ptr<SceneRow> RecyclingList::reveal(int key) {
  const auto scroll = scroll_.lock();
  const auto row = std::ranges::find(rows_, key, &UixReViSvItemData::mID);
  if (!scroll || row == rows_.end()) return nullptr;
  const Point position = row->m_ptPosition;
  // The position and the nodes are copied first, because scrolling can run row handlers that
  // rebuild or destroy this list. After the scroll only these copies are used.
  const auto nodes = viewNodes();
  scroll->reveal({position, cell_});
  const auto found = std::ranges::find_if(nodes, [&](const auto& node) {
    return node->row_ && node->row_->mID == key && node->row_->m_ptPosition == position;
  });
  return found == nodes.end() ? nullptr : *found;
}

void RecyclingList::init(int shown, int spare) {
  // Added in 64 bits so that two large counts cannot overflow: 4 and 2 give 12, 50 and 20 give 60.
  lines_ = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{shown} + spare, 12, 60));
}

void RecyclingList::addItem(const UixReViSvItemData& row, std::shared_ptr<ScriptContentBase> view) {
  if (!std::isfinite(row.m_ptPosition.x) || !std::isfinite(row.m_ptPosition.y)) {
    return scene_.complain("a list's row was given a position that is not finite");
  }
  // Holds follow() off and makes the next setDynamicItemsStartPosition() sort again.
  started_ = false;
  rows_.push_back(row);
  const auto scroll = scroll_.lock();
  if (!view || !scroll) return;
  views_.push_back({SceneNode::of(*view).shared<SceneRow>(), rows_.size() - 1});
  bind(views_.back());
  scroll->adopt(views_.back().node);
}

void RecyclingList::setDynamicItemsStartPosition(int index) {
  startIndex_ = index;
  const auto scroll = scroll_.lock();
  if (!scroll) return;
  scroll->list_ = this;
  if (!started_) start();
  moveWindow(windowStart(*scroll));
  // Binds even the views that kept their row, so all of them are drawn afresh with the current
  // data.
  for (const View& view : views_) bind(view);
  drawBound();
}

void RecyclingList::clearAllItems() {
  for (View& view : views_) {
    view.node->row_.reset();
    // If a handler clears the list in the middle of drawBound(), the nodes still waiting there are
    // skipped.
    view.node->needsDrawing_ = false;
    scene_.retire(std::move(view.node));
  }
  views_.clear();
  rows_.clear();
  started_ = false;
}

void RecyclingList::start() {
  // From the top down, then from the left. Rows come in that order or in its reverse, as a column's come from the
  // bottom up, and then they are not sorted.
  const auto before = [](Point p, Point q) { return p.y != q.y ? p.y > q.y : p.x < q.x; };
  const auto reversed = [&](const auto& a, const auto& b) { return before(b.m_ptPosition, a.m_ptPosition); };
  const bool inOrder = std::ranges::adjacent_find(rows_, reversed) == rows_.end();
  // Holds only when every neighbouring pair is strictly reversed. Rows that share a position go to
  // the stable sort instead, which keeps their order.
  if (!inOrder && std::ranges::adjacent_find(rows_, std::not_fn(reversed)) == rows_.end()) {
    std::ranges::reverse(rows_);
    // The index is mirrored with the rows: of 10 rows, row 2 becomes row 7.
    for (View& view : views_) view.row = rows_.size() - 1 - view.row;
  } else if (!inOrder) {
    sortRows(before);
  }

  // With the rows sorted from the top down, equal heights at both ends mean that all lie on one
  // line.
  horizontal_ = rows_.size() > 1 && rows_.front().m_ptPosition.y == rows_.back().m_ptPosition.y;
  cell_ = {};
  first_ = rows_.size();
  for (View& view : views_) {
    first_ = std::min(first_, view.row);
    const Size size = view.node->getContentSize();
    cell_ = {std::max(cell_.width, size.width), std::max(cell_.height, size.height)};
  }
  started_ = true;
}

template <class Before>
void RecyclingList::sortRows(Before before) {
  // Sorts indices, so that each view can be told where its row went. Heights 10, 30, 20 give the
  // order 1, 2, 0 and the places 2, 0, 1.
  std::vector<std::size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(
      order, [&](std::size_t a, std::size_t b) { return before(rows_[a].m_ptPosition, rows_[b].m_ptPosition); });
  std::vector<UixReViSvItemData> sorted;
  sorted.reserve(rows_.size());
  std::vector<std::size_t> place(rows_.size());
  for (const std::size_t index : order) {
    place[index] = sorted.size();
    sorted.push_back(rows_[index]);
  }
  rows_ = std::move(sorted);
  for (View& view : views_) view.row = place[view.row];
}

void RecyclingList::follow() {
  const auto scroll = scroll_.lock();
  if (!started_ || !scroll) return;
  const std::size_t first = windowStart(*scroll);
  if (first == first_) return;
  moveWindow(first);
  drawBound();
}

// Both searches are binary and rely on the sorted rows. For rows 100 high at 900, 800 and so on
// down to 0, a view 300 high and an offset of -450, begin is 2 and end is 6. Five views last at
// row 0 then start at 1, and those last at row 4 start at 2.
std::size_t RecyclingList::windowStart(const SceneScroll& scroll) const {
  const Point offset = scroll.getContentOffset();
  const Size view = scroll.getViewSize();
  const auto countWhile = [&](auto holds) {
    const auto end = std::ranges::partition_point(rows_, holds, [&](auto& row) { return row.m_ptPosition + offset; });
    return static_cast<std::size_t>(end - rows_.begin());
  };
  const std::size_t begin =
      countWhile([&](Point p) { return horizontal_ ? p.x + cell_.width <= 0 : p.y >= view.height; });
  const std::size_t end = countWhile([&](Point p) { return horizontal_ ? p.x < view.width : p.y + cell_.height > 0; });

  const std::size_t count = views_.size();
  if (end > begin + count) {
    scene_.complain(fmt::format("a list of '{}' has {} views, too few for the rows in sight",
                                count > 0 ? views_.front().node->layoutName() : "", count));
  }
  // There is a row for each view at least, so the last subtraction cannot wrap; the inner minimum
  // guards the other one.
  return std::min({std::max(first_, end - std::min(end, count)), begin, rows_.size() - count});
}

// Views whose row stays in the window are left alone, and the others take its uncovered rows. When
// five views go from rows 0-4 to 2-6, those on 0 and 1 move to 5 and 6.
void RecyclingList::moveWindow(std::size_t first) {
  first_ = first;
  std::size_t free = first;
  for (View& view : views_) {
    if (view.row >= first && view.row < first + views_.size()) continue;
    while (std::ranges::find(views_, free, &View::row) != views_.end()) ++free;
    view.row = free;
    bind(view);
  }
}

void RecyclingList::bind(const View& view) {
  view.node->row_ = rows_[view.row];
  view.node->needsDrawing_ = true;
  view.node->setPosition(rows_[view.row].m_ptPosition);
}

std::vector<std::shared_ptr<SceneRow>> RecyclingList::viewNodes() const {
  std::vector<std::shared_ptr<SceneRow>> nodes;
  nodes.reserve(views_.size());
  for (const View& view : views_) nodes.push_back(view.node);
  return nodes;
}

void RecyclingList::drawBound() const {
  for (const auto& node : viewNodes()) {
    // The mark is cleared before the handler runs, so a nested drawBound() does not draw the same
    // view twice.
    if (std::exchange(node->needsDrawing_, false)) node->send("qelRefreshItemView");
  }
}

}  // namespace qel::standin
