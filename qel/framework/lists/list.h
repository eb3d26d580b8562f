// A recycling list over a page's own elements.
#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "qel/framework/lists/recycling_list.h"

namespace qel {

/// A handler is a member function of the page or a lambda. It runs only for a row whose element exists, and takes the
/// element, with the row before it if it wants that. A handler that changes the elements copies its own first.
template <class Element>
class List final : public RecyclingList {
 public:
  /// `elements` is a vector or a repeated field that lives as long as the page, or a lambda that returns a reference
  /// to one: use a lambda for a field of a nested or optional message, whose address may change.
  template <class Source>
  List(Page& page, ListOptions options, Source&& elements) : RecyclingList(page, std::move(options)) {
    if constexpr (std::is_invocable_v<Source>) {
      static_assert(std::is_reference_v<std::invoke_result_t<Source>>, "The lambda must not return a copy");
      size_ = [elements] { return static_cast<int>(std::size(elements())); };
      at_ = [elements](int index) -> const Element& { return elements()[index]; };
    } else {
      static_assert(std::is_lvalue_reference_v<Source>, "The elements must outlive the list");
      size_ = [&elements] { return static_cast<int>(std::size(elements)); };
      at_ = [&elements](int index) -> const Element& { return elements[index]; };
    }
  }

  /// Draws a row, each time that a view is bound to it.
  template <class Handler>
  void onDraw(Handler handler) {
    onButton(kRefreshEvent, std::move(handler));
  }

  template <class Handler>
  void onButton(std::string_view selector, Handler handler) {
    events_.add(selector, [this, run = page_.bound(std::move(handler))](const Row& row, int) { call(run, row); });
  }

  /// A numbered family; the handler takes the number last.
  template <class Handler>
  void onButtons(std::string_view word, Handler handler, Numbering numbering = Numbering::LastDigit) {
    events_.addFamily(word, numbering, [this, run = page_.bound(std::move(handler))](const Row& row, int number) {
      call(run, row, number);
    });
  }

  /// Elements that fail the test get no row and leave no gap.
  template <class Test>
  void showOnly(Test test) {
    isShown_ = byIndex(std::move(test));
  }

  /// The row record's `mID`, where it is not the element's position from 1.
  template <class Key>
  void keyBy(Key key) {
    keyOf_ = byIndex(std::move(key));
  }

  /// The row layout, where elements differ in it. A recycled view changes its layout as needed.
  template <class Layout>
  void layoutBy(Layout layout) {
    layoutOf_ = [run = byIndex(std::move(layout))](int index) { return std::string(run(index)); };
  }

 private:
  template <class Function>
  auto byIndex(Function function) {
    return [this, run = page_.bound(std::move(function))](int index) { return run(at_(index)); };
  }

  template <class Handler, class... Number>
  void call(const Handler& handler, const Row& row, Number... number) {
    if constexpr (std::is_invocable_v<Handler, const Row&, const Element&, Number...>) {
      handler(row, at_(row.index()), number...);
    } else {
      handler(at_(row.index()), number...);
    }
  }

  std::function<const Element&(int)> at_;
};

}  // namespace qel
