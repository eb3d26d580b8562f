// The recycling list: a fixed number of row views that follow the rows in sight.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "qel/host/list_facade.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"
#include "qel/standin/scene/scroll_view.h"

namespace qel::standin {

/// Draws nothing between `addItem` and `setDynamicItemsStartPosition`, so a build draws each view once.
class QEL_STANDIN_EXPORT RecyclingList final : public UixReViScrollViewFacade {
 public:
  explicit RecyclingList(SceneScroll& scroll);
  ~RecyclingList() override;

  /// Once it has started: from the top down, then from the left.
  const std::vector<UixReViSvItemData>& rows() const { return rows_; }
  /// What the last `setDynamicItemsStartPosition` was given; -1 before any.
  int startIndex() const { return startIndex_; }
  /// Scrolls the first row of that key into sight and gives its view; null when there is none.
  std::shared_ptr<SceneRow> reveal(int key);

  void init(int shown, int spare) override;
  int getMaxDynamicControledItemViewsNum() const override { return lines_ * columns_; }
  void addItem(const UixReViSvItemData& row, std::shared_ptr<ScriptContentBase> view = nullptr) override;
  void setDynamicItemsStartPosition(int index) override;
  void clearAllItems() override;

 private:
  friend class SceneScroll;

  struct View {
    std::shared_ptr<SceneRow> node;
    std::size_t row = 0;
  };

  void start();
  template <class Before>
  void sortRows(Before before);
  void follow();
  std::size_t windowStart(const SceneScroll& scroll) const;
  void moveWindow(std::size_t first);
  void bind(const View& view);
  std::vector<std::shared_ptr<SceneRow>> viewNodes() const;
  /// A row's handler may rebuild or destroy the list, so nothing may follow this call.
  void drawBound() const;

  Scene& scene_;
  std::weak_ptr<SceneScroll> scroll_;
  std::vector<UixReViSvItemData> rows_;
  std::vector<View> views_;
  Size cell_;
  std::size_t first_ = 0;  ///< The views show the rows from this one on.
  int lines_ = 12;         ///< That have views: one each in a column, one for each cell in a grid.
  int columns_;
  int startIndex_ = -1;
  bool started_ = false;
  bool horizontal_ = false;
};

}  // namespace qel::standin
