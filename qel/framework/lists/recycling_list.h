// The recycling list build, apart from the type of the elements. Pages use it through `List`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/export.h"
#include "qel/framework/page/event_table.h"
#include "qel/framework/page/page.h"
#include "qel/framework/page/view.h"

namespace qel {

/// Rows are placed from the bottom up, side by side from the left, or in a grid from the top left.
enum class ListShape { Column, Strip, Grid };

/// Which element is placed first. In a column, `LastToFirst` puts the first element on top.
enum class ListOrder { LastToFirst, FirstToLast };

/// What a row record's `m_iIdx` holds: the element's position from 1 or from 0, or the row's place from 0.
enum class RowIndex { Position, PositionFromZero, Placement };

/// Whether a build calls `forceRecaculateChildren`, and on which side of binding the views.
enum class Recalculate { Never, Before, After };

struct ListOptions {
  std::string scrollView;
  std::string rowLayout;
  int shown = 6;  ///< The two numbers of the facade's `init`.
  int spare = 6;
  ListShape shape = ListShape::Column;
  ListOrder order = ListOrder::LastToFirst;
  RowIndex index = RowIndex::Position;
  int columns = 5;           ///< Of a grid.
  bool gridOnFloor = false;  ///< A grid's spare line, if its last one is full, lies above the cells and not below.
  float widthFactor = 1;     ///< The share of its measured width that a cell takes.
  bool centred = false;      ///< A column's rows stand in the middle of the view.
  Recalculate recalculate = Recalculate::Never;
  bool swallow = false;  ///< `setSwallowsTouches` after a build.
  int firstViewId = 0;   ///< The `id` of the view made for the first place.
};

/// The commonest list: the first element lies at the bottom, and the list opens on the last.
QEL_FRAMEWORK_EXPORT ListOptions bottomUpList(std::string_view scrollView, std::string_view rowLayout, RowIndex index,
                                              int shown = 6, int spare = 6);

/// The measures of a build.
struct ListMetrics {
  int count = 0;
  Size row;
  Size content;
  Size view;
  float scaleY = 1;  ///< The scroll view's; in a centred window, the rows'.

  /// The content offset that shows the top of the content.
  Point top() const { return {0, view.height - content.height * scaleY}; }
  /// The one that shows the top edge of a column's n-th row from the bottom, from 1, at the top of the view.
  Point topOfRow(float n) const { return {0, view.height - row.height * n * scaleY}; }
};

/// Module state: whether a build binds the row views of the last one anew, which spares making them. A test turns it
/// off to compare such views with views made for their rows.
struct RowViewReuse {
  bool on = true;
  /// Whether each row gets a view of its own, so that neither a build nor a scroll binds a view to another row. The
  /// rows are measured and placed as with the facade's views alone.
  bool everyRow = false;
};

/// A row view and the element that it shows at the moment. Not to be kept.
class Row : public View {
 public:
  Row(View view, int index, const UixReViSvItemData& record) : View(view), index_(index), record_(record) {}

  /// Of the element in its list, from 0.
  int index() const { return index_; }
  const UixReViSvItemData& record() const { return record_; }

 private:
  int index_;
  UixReViSvItemData record_;
};

/// A member of its page. It finds its scroll view and makes its facade when it first builds, and again after a new
/// load or a `release`. Without the scroll view it does nothing.
class QEL_FRAMEWORK_EXPORT RecyclingList {
 public:
  RecyclingList(const RecyclingList&) = delete;
  RecyclingList& operator=(const RecyclingList&) = delete;

  /// Clears the list and builds it, opening at the top, or at the offset that `opening` works out.
  void rebuildAllItem(const std::function<Point(const ListMetrics&)>& opening = {});
  /// The same, opening at an offset that was read earlier, if there is one.
  void rebuildAt(std::optional<Point> offset);
  /// The centred window: opens a column with its `startRow`-th row from the bottom, from 1, at the top of the view.
  void rebuildAround(int startRow);
  void clearAllItem();
  /// Clears the list and deletes the facade. Of two lists that take turns in one scroll view, release the one leaving.
  void release();

  /// Draws every row in sight again, or the row of one element; nothing moves.
  void redraw();
  void redraw(int index);
  /// Has the facade bind and draw its views anew, starting from that place; the offset stays.
  void rebindFrom(int place);
  /// The row of an element, while it has a view.
  std::optional<Row> findRow(int index) const;
  /// Every row that has a view.
  std::vector<Row> liveRows() const;

  /// Hears every event of every row view, wired or not, before its handler does.
  void onAnyEvent(EventHandler handler) { any_ = std::move(handler); }
  /// Hears the events of a row view that holds no row record, which are otherwise ignored.
  void onUnboundEvent(EventHandler handler) { unbound_ = std::move(handler); }

  /// Null when the layout lacks it.
  ScrollView* scrollView() const { return page_.view().scrollView(options_.scrollView); }
  std::optional<Point> offset() const;
  void setTouchEnabled(bool enabled) const { page_.view().setTouchEnabled(options_.scrollView, enabled); }
  /// Slides the rows in.
  void moveIn() const;
  const ListMetrics& metrics() const { return metrics_; }
  /// A change takes effect with the next build.
  ListOptions& options() { return options_; }

 protected:
  static constexpr std::string_view kRefreshEvent = "qelRefreshItemView";

  RecyclingList(Page& page, ListOptions options) : page_(page), options_(std::move(options)) {}
  ~RecyclingList() = default;

  Page& page_;
  // All by the element's index. Only `size_` is required.
  std::function<int()> size_;
  std::function<bool(int)> isShown_;
  std::function<int(int)> keyOf_;
  std::function<std::string(int)> layoutOf_;
  EventTable<Row> events_;

 private:
  /// Held here, so that a build whose row layout has not changed binds the views of the last one anew.
  struct LiveView {
    std::shared_ptr<ScriptContentBase> container;
    std::string layout;
  };

  ScrollView* beginBuild();
  /// The view of the n-th made for a build: that of the last build, if it has the layout, or a new one.
  std::shared_ptr<ScriptContentBase> viewFor(std::size_t nth, int place);
  std::shared_ptr<ScriptContentBase> makeView(std::size_t nth, std::string layout);
  void addRows(ScrollView& view, int firstWithView, int lastWithView);
  void endBuild(ScrollView& view, int startPlace);
  UixReViSvItemData recordAt(int place) const;
  std::optional<Row> rowOf(const LiveView& view) const;
  void onRowEvent(std::size_t viewIndex, std::string_view event);

  ListOptions options_;
  ListMetrics metrics_;
  std::weak_ptr<Node> facadeView_;  ///< The scroll view that the facade was made for.
  std::unique_ptr<UixReViScrollViewFacade> facade_;
  std::vector<int> placed_;  ///< The element at each place.
  std::vector<LiveView> views_;
  std::vector<LiveView> spare_;  ///< Those of the last build, between a clear and the next build.
  EventHandler any_;
  EventHandler unbound_;
};

}  // namespace qel
