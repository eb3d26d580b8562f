// The recycling list.
#pragma once

#include <memory>

#include "qel/host/container.h"

namespace qel {

/// Keeps a fixed number of row views in a scroll view and binds them to the rows in sight. A view gets
/// "qelRefreshItemView" whenever it is bound.
class UixReViScrollViewFacade : public Interface {
 public:
  /// How many views the two numbers give is the facade's business.
  virtual void init(int shown, int spare) = 0;
  virtual int getMaxDynamicControledItemViewsNum() const = 0;
  /// A view given with the row joins the scroll view's content and the views that are recycled.
  virtual void addItem(const UixReViSvItemData& row, std::shared_ptr<ScriptContentBase> view = nullptr) = 0;
  /// Binds every view anew and draws it; the content offset stays. The index may lie outside the list.
  virtual void setDynamicItemsStartPosition(int index) = 0;
  /// Forgets the rows and the views; the caller removes the views from the content.
  virtual void clearAllItems() = 0;
};

}  // namespace qel
