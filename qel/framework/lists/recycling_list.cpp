/*
 * Builds the rows of a scroll view through a facade that binds a limited set of row views to a
 * longer set of row records. A build clears the last one, lists the elements to show in `placed_`,
 * makes or reuses views, measures them, adds a record for each place and then has the facade bind
 * from a start place. An event from a row view is traced back through its bound record to an
 * element index before a handler runs. The steps rely on this order, since records need the
 * measures and drawing needs the records.
 */
#include "qel/framework/lists/recycling_list.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

Point positionAt(int place, const ListOptions& options, const ListMetrics& list) {
  const auto times = [](int count, float length) { return static_cast<float>(count) * length; };
  switch (options.shape) {
    case ListShape::Strip:
      return {times(place, list.row.width), 0};
    case ListShape::Grid: {
      const int topLine = (options.gridOnFloor ? list.count - 1 : list.count) / options.columns;
      return {times(place % options.columns, list.row.width),
              times(topLine - place / options.columns, list.row.height)};
    }
    case ListShape::Column:
      break;
  }
  return {options.centred ? (list.view.width - list.row.width) / 2 : 0, times(place, list.row.height)};
}

Size contentSize(const ListOptions& options, const ListMetrics& list) {
  if (options.shape == ListShape::Strip) return {list.row.width * static_cast<float>(list.count), list.row.height};
  // Must agree with `positionAt`: 7 cells in 5 columns take 2 lines, 10 cells take 3 with the
  // spare one.
  const int lines = options.shape == ListShape::Grid ? list.count / options.columns + 1 : list.count;
  return {list.row.width, list.row.height * static_cast<float>(lines)};
}

}  // namespace

ListOptions bottomUpList(std::string_view scrollView, std::string_view rowLayout, RowIndex index, int shown,
                         int spare) {
  return {.scrollView = std::string(scrollView),
          .rowLayout = std::string(rowLayout),
          .shown = shown,
          .spare = spare,
          .order = ListOrder::FirstToLast,
          .index = index,
          .recalculate = Recalculate::After,
          .swallow = true};
}

void RecyclingList::rebuildAllItem(const std::function<Point(const ListMetrics&)>& opening) {
  ScrollView* view = beginBuild();
  if (!view) return;
  addRows(*view, 0, facade_->getMaxDynamicControledItemViewsNum() - 1);
  // Worked out only now, because `addRows` fills in the row and content sizes that an offset
  // depends on.
  view->setContentOffset(opening ? opening(metrics_) : metrics_.top());
  endBuild(*view, metrics_.count - 1);
}

void RecyclingList::rebuildAt(std::optional<Point> offset) {
  rebuildAllItem([offset](const ListMetrics& list) { return offset.value_or(list.top()); });
}

void RecyclingList::rebuildAround(int startRow) {
  ScrollView* view = beginBuild();
  if (!view) return;
  const int views = facade_->getMaxDynamicControledItemViewsNum();
  // The window starts a third of the views below the start row but stays within the list. With 12
  // views and 30 rows, row 10 gets places 6 to 17 and row 28 gets 18 to 29. With 8 rows the bound
  // is -4, which `addRows` raises to 0.
  const double first = std::min(std::max(startRow - views / 3.0, 0.0), static_cast<double>(metrics_.count - views));
  addRows(*view, static_cast<int>(std::ceil(first)), static_cast<int>(std::floor(first)) + views - 1);
  if (const auto probe = views_.empty() ? nullptr : views_.front().container) {
    // Replaces the scroll view's scale until the next build, so `topOfRow` below reckons with the
    // scale of the rows.
    metrics_.scaleY = probe->getScaleY();
  }
  // Not through the content offset: the facade's scroll handling could move the list again.
  view->getContainer().setPosition(metrics_.topOfRow(static_cast<float>(startRow)));
  // `startRow` counts from 1 and places from 0.
  endBuild(*view, startRow - 1);
}

ScrollView* RecyclingList::beginBuild() {
  // Comes first, because it moves the last build's views to `spare_`, where `viewFor` looks for
  // them.
  clearAllItem();
  ScrollView* view = scrollView();
  if (!view) return nullptr;
  // An expired weak pointer gives null here, so a new scroll view at the address of a deleted one
  // still gets a facade of its own.
  if (!facade_ || facadeView_.lock().get() != view) {
    spare_.clear();
    view->getContainer().removeAllChildren();
    facade_ = page_.host().engine.createListFacade(*view);
    facade_->init(options_.shown, options_.spare);
    facadeView_ = view->weak_from_this();
  }
  const int size = size_();
  placed_.reserve(size);
  for (int step = 0; step < size; ++step) {
    // With 4 elements of which element 1 is hidden, `LastToFirst` fills `placed_` with 3, 2, 0.
    const int index = options_.order == ListOrder::FirstToLast ? step : size - 1 - step;
    if (!isShown_ || isShown_(index)) placed_.push_back(index);
  }
  // Assigning the whole struct also sets the row size back to zero, from which `addRows` takes its
  // maximum.
  metrics_ = {.count = static_cast<int>(placed_.size()), .view = view->getViewSize(), .scaleY = view->getScaleY()};
  return view;
}

void RecyclingList::addRows(ScrollView& view, int firstWithView, int lastWithView) {
  firstWithView = std::max(firstWithView, 0);
  const bool everyRow = page_.layer().state<RowViewReuse>().everyRow;
  const int firstMade = everyRow ? 0 : firstWithView;
  const int lastMade = everyRow ? metrics_.count - 1 : lastWithView;
  std::vector<std::shared_ptr<ScriptContentBase>> made;
  made.reserve(std::max(std::min(lastMade + 1, metrics_.count) - firstMade, 0));
  for (int place = firstMade; place <= lastMade && place < metrics_.count; ++place) {
    const Size size = made.emplace_back(viewFor(made.size(), place))->getContentSize();
    if (place < firstWithView || place > lastWithView) continue;
    // Width and height are maximised apart: rows of 200 x 80 and 180 x 100 make a cell of 200 x
    // 100 at a width factor of 1.
    metrics_.row = {std::max(metrics_.row.width, size.width * options_.widthFactor),
                    std::max(metrics_.row.height, size.height)};
  }
  spare_.clear();
  // A second loop, since `recordAt` works out positions from the final cell size. A place for
  // which no view was made is added with null.
  for (int place = 0; place < metrics_.count; ++place) {
    const auto* rowView = elementAt(made, place - firstMade);
    facade_->addItem(recordAt(place), rowView ? *rowView : nullptr);
  }
  metrics_.content = contentSize(options_, metrics_);
  view.setContentSize(metrics_.content);
}

std::shared_ptr<ScriptContentBase> RecyclingList::viewFor(std::size_t nth, int place) {
  std::string layout = layoutOf_ ? layoutOf_(placed_[place]) : options_.rowLayout;
  LiveView* spare = elementAt(spare_, static_cast<std::int64_t>(nth));
  // A spare is matched by its number in the build, not searched for: its event handler captured
  // that number and finds itself in `views_` by it. A spare with another layout is passed over.
  const bool reuses = spare && spare->layout == layout && page_.layer().state<RowViewReuse>().on;
  auto view = reuses ? std::move(spare->container) : makeView(nth, layout);
  view->id = options_.firstViewId + place;
  views_.push_back({view, std::move(layout)});
  return view;
}

std::shared_ptr<ScriptContentBase> RecyclingList::makeView(std::size_t nth, std::string layout) {
  auto view = page_.host().engine.createRow(layout);
  view->registerFunctionHandler(page_.guarded([this, nth, self = view.get()](std::string_view event) {
    if (any_) any_(event);
    // Without `unbound_` the event goes on to `onRowEvent`, which drops it because `rowOf` finds
    // no record.
    if (unbound_ && !self->getItemDate()) return unbound_(event);
    // A view of an earlier build may still be in the host's hands.
    const LiveView* live = elementAt(views_, static_cast<std::int64_t>(nth));
    if (live && live->container.get() == self) onRowEvent(nth, event);
  }));
  return view;
}

// With 5 elements placed last to first, place 0 holds element 4. Its `mID` is 5 unless `keyOf_`
// says otherwise, and its `m_iIdx` is 5, 4 or 0 for `Position`, `PositionFromZero` and
// `Placement`.
UixReViSvItemData RecyclingList::recordAt(int place) const {
  const int index = placed_[place];
  const int position = options_.index == RowIndex::Position ? index + 1 : index;
  return {.mID = keyOf_ ? keyOf_(index) : index + 1,
          .m_iIdx = options_.index == RowIndex::Placement ? place : position,
          .m_ptPosition = positionAt(place, options_, metrics_)};
}

void RecyclingList::endBuild(ScrollView& view, int startPlace) {
  if (options_.recalculate == Recalculate::Before) view.forceRecaculateChildren();
  // Binding draws the rows, so `placed_`, `views_` and the records must be complete by now.
  facade_->setDynamicItemsStartPosition(startPlace);
  if (options_.recalculate == Recalculate::After) view.forceRecaculateChildren();
  if (options_.swallow) page_.host().scriptMath.setSwallowsTouches(view);
}

void RecyclingList::clearAllItem() {
  placed_.clear();
  // A second clear before the next build finds `views_` empty and must not replace the spares with
  // nothing.
  if (!views_.empty()) spare_ = std::move(views_);
  views_.clear();
  metrics_.count = 0;
  if (!facade_) return;
  facade_->clearAllItems();
  if (ScrollView* view = scrollView()) view->getContainer().removeAllChildren();
}

void RecyclingList::release() {
  clearAllItem();
  spare_.clear();
  // Without a facade, the next build empties the container and makes a new one.
  facade_.reset();
}

std::optional<Row> RecyclingList::rowOf(const LiveView& view) const {
  const auto& container = view.container;
  const UixReViSvItemData* record = container ? container->getItemDate() : nullptr;
  if (!record) return std::nullopt;
  // Undoes the choice of `m_iIdx` made in `recordAt`. A place outside `placed_` turns into -1 and
  // is refused below.
  int index = options_.index == RowIndex::Position ? record->m_iIdx - 1 : record->m_iIdx;
  if (options_.index == RowIndex::Placement) {
    const int* placed = elementAt(placed_, index);
    index = placed ? *placed : -1;
  }
  // The elements may have been replaced since the build.
  if (index < 0 || index >= size_()) return std::nullopt;
  return Row({page_.host(), *container}, index, *record);
}

void RecyclingList::onRowEvent(std::size_t viewIndex, std::string_view event) {
  LiveView& view = views_[viewIndex];
  const auto row = rowOf(view);
  if (!row) return;
  if (event == kRefreshEvent && layoutOf_) {
    if (auto layout = layoutOf_(row->index()); layout != view.layout) {
      // The layout is changed before the handler draws into it, and noted in `view` so that the
      // next build compares spares by what they really hold.
      row->container().loadPtxiFile(view.layout = std::move(layout));
    }
  }
  events_.run(event, *row);
}

void RecyclingList::redraw() {
  // Goes straight to `onRowEvent`, so `any_` does not hear these refreshes.
  for (std::size_t i = 0; i < views_.size(); ++i) onRowEvent(i, kRefreshEvent);
}

void RecyclingList::redraw(int index) {
  for (std::size_t i = 0; i < views_.size(); ++i) {
    if (const auto row = rowOf(views_[i]); row && row->index() == index) onRowEvent(i, kRefreshEvent);
  }
}

void RecyclingList::rebindFrom(int place) {
  if (facade_) facade_->setDynamicItemsStartPosition(place);
}

std::optional<Row> RecyclingList::findRow(int index) const {
  for (const LiveView& view : views_) {
    if (auto row = rowOf(view); row && row->index() == index) return row;
  }
  return std::nullopt;
}

std::vector<Row> RecyclingList::liveRows() const {
  std::vector<Row> rows;
  for (const LiveView& view : views_) {
    if (const auto row = rowOf(view)) rows.push_back(*row);
  }
  return rows;
}

std::optional<Point> RecyclingList::offset() const {
  const ScrollView* view = scrollView();
  // `rebuildAt` takes the missing value as the top of the list.
  return view ? std::optional(view->getContentOffset()) : std::nullopt;
}

void RecyclingList::moveIn() const {
  if (ScrollView* view = scrollView()) page_.host().animations.scrollViewMoveIn(*view);
}

}  // namespace qel
