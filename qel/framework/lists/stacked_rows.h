// A column of rows that differ in height, so that each is a view of its own and none is recycled.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "qel/host/host.h"

namespace qel {

/// Adds the rows from the bottom up, and opens the scroll view on the last.
inline void stackRows(ScrollView& list, const std::vector<std::shared_ptr<Node>>& rows) {
  Size content;
  for (const auto& row : rows) {
    row->setPosition({0, content.height});
    list.getContainer().addChild(row);
    const Size size = row->getContentSize();
    content = {std::max(content.width, size.width), content.height + size.height};
  }
  list.setContentSize(content);
  list.setContentOffset({0, list.getViewSize().height - content.height * list.getScaleY()});
}

}  // namespace qel
