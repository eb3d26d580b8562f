// Finding a page's variables, buttons and rows by name.
#include "qel/standin/driver/target.h"

#include <algorithm>

#include <fmt/core.h>

#include "qel/standin/driver/captions.h"
#include "qel/standin/driver/driver.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/recycling_list.h"
#include "qel/standin/scene/scroll_view.h"

namespace qel::standin {
namespace {

/// `node` and all below it that is a `T`, in drawing order.
template <class T>
void collect(SceneNode& node, std::vector<T*>& found) {
  if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
  for (const auto& child : node.children()) collect(*child, found);
}

template <class T>
std::vector<T*> all(SceneNode& node) {
  // The node itself comes before what lies below it, so `all<SceneContainer>(*own)` begins with
  // `own`. `scope()` counts on that when it leaves the first entry out of its sorting.
  std::vector<T*> found;
  collect(node, found);
  return found;
}

// Some label at or below the button must equal the caption in full; a part of it is not enough.
bool hasCaption(SceneNode& button, std::string_view caption) {
  return std::ranges::any_of(all<SceneLabel>(button), [&](const auto* label) { return label->getString() == caption; });
}

/// Whether a finger finds the node at its centre or towards one of its corners.
bool isWithinReach(SceneNode& root, const SceneNode& node) {
  const auto [origin, size] = node.worldRect();
  // Fractions of the node's size. A node of 100 by 40 at (20, 10) is tried at its centre (70, 30)
  // first, then at (30, 14) and the three other corner spots, so one that is partly covered or cut
  // off can still count.
  constexpr Point kSpots[] = {{.5F, .5F}, {.1F, .1F}, {.9F, .1F}, {.1F, .9F}, {.9F, .9F}};
  return std::ranges::any_of(kSpots, [&](Point spot) {
    const Point at = origin + Point{size.width * spot.x, size.height * spot.y};
    // The topmost node must be this very one: a hit on anything else, even on a child of the node,
    // fails the spot.
    return at.x >= 0 && at.y >= 0 && at.x <= kScreen.width && at.y <= kScreen.height && root.hit(at) == &node;
  });
}

/// Why a player cannot tap it; empty when nothing is in the way.
std::string_view obstacleTo(SceneNode& root, const SceneNode& button) {
  // Hidden and disabled are answered before any scrolling, so asking about such a button moves
  // nothing.
  if (!button.isShown()) return "hidden";
  if (!button.look().enabled) return "disabled";
  // A button out of reach is scrolled to and then measured afresh, as its place on the screen may
  // have changed. Because of this, even a mere question such as `canTap` can move a list.
  if (!isWithinReach(root, button)) scrollIntoSight(button);
  return isWithinReach(root, button) ? "" : "covered or off the screen";
}

}  // namespace

/// The containers in which names are looked for, in order; the first is the target's own.
struct Target::Scope {
  // Never returns, so callers may use a pointer right after refusing the null case.
  [[noreturn]] void refuse(std::string_view what, std::string_view why) const {
    throw DriverError(fmt::format("{} in {} is {}", what, own().layoutName(), why));
  }

  // Needs at least one container, which `scope()` ensures by throwing when there is no page or
  // row.
  SceneContainer& own() const { return *containers.front(); }

  // The first container that knows the name wins; the same name further on is shadowed.
  SceneNode* find(std::string_view variable) const {
    for (const SceneContainer* container : containers) {
      if (SceneNode* found = container->find(variable)) return found;
    }
    return nullptr;
  }

  template <class T = SceneNode>
  T& get(std::string_view variable) const {
    SceneNode* found = find(variable);
    if (!found) refuse(variable, "not declared");
    // A name that belongs to a node of the wrong type is refused here. The search does not go on
    // to a later container that might hold a fitting one.
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) refuse(variable, "of another kind");
    return *typed;
  }

  /// Of several of that name, one that can be tapped.
  SceneNode& button(std::string_view name) const {
    std::vector<SceneNode*> named;
    for (const SceneContainer* container : containers) {
      for (const auto& each : container->buttons()) {
        // A button answers to its selector, to the variable that holds it or to a caption on it,
        // so one name can match several.
        if (each->selector() == name || container->find(name) == each.get() || hasCaption(*each, name)) {
          named.push_back(each.get());
        }
      }
      // A match in the target's own layout ends the search. Otherwise all the other containers are
      // gone through, and the buttons of many rows may be gathered.
      if (!named.empty() && container == &own()) break;
    }
    // For this one name the Spine nodes of the target can be meant too. They come after the
    // matching buttons and so are tried last.
    if (name == "onclicked") {
      std::ranges::copy_if(all<SceneNode>(own()), std::back_inserter(named),
                           [](const SceneNode* each) { return each->look().kind == Kind::Spine; });
    }
    if (named.empty()) refuse(name, "not declared");
    // Tries the candidates in order and may scroll to each. If none is free the first is returned,
    // not refused, so that the caller can name its obstacle.
    const auto free = std::ranges::find_if(named, [&](const auto* each) { return obstacleTo(root, *each).empty(); });
    return free == named.end() ? *named.front() : **free;
  }

  SceneScroll& scrollView(std::string_view name) const {
    // A named scroll view is returned even when it is hidden; only the unnamed search asks for a
    // shown one.
    if (!name.empty()) return get<SceneScroll>(name);
    for (SceneContainer* container : containers) {
      for (SceneScroll* each : all<SceneScroll>(*container)) {
        if (each->isShown()) return *each;
      }
    }
    refuse("a scroll view", "not shown");
  }

  SceneNode& root;
  std::vector<SceneContainer*> containers;
};

// Only a weak reference is kept, so a `Target` does not keep its page or row alive. `scope()`
// finds out at each step whether it is still there.
Target::Target(Driver& driver, PtxContainer& container)
    : driver_(&driver), container_(container.shared_from_this()), front_(false) {}

// Built anew for each step, after settling, because the scope holds plain pointers into a tree
// that handlers may change.
Target::Scope Target::scope() {
  StandIn& standIn = driver_->standIn();
  standIn.settle();
  SceneContainer* own = front_ ? standIn.stage().stack.front() : dynamic_cast<SceneContainer*>(container_.lock().get());
  // A container that something still owns but that has left the scene counts as gone too.
  if (!own || !own->isAttached()) throw DriverError("the page or row has gone");

  Scope found{standIn.scene().root(), all<SceneContainer>(*own)};
  auto& containers = found.containers;
  // False sorts before true, which gives shown pages, shown rows, hidden pages, hidden rows. The
  // first entry stays out of it, so that the target's own layout remains in front.
  std::ranges::stable_sort(containers.begin() + 1, containers.end(), {}, [](const SceneContainer* each) {
    return std::pair(!each->isShown(), dynamic_cast<const ScenePage*>(each) == nullptr);
  });
  if (const auto& subPage = standIn.stage().hub.subPage(); front_ && subPage) {
    // With a sub-page open, the containers within it move to the front in their present order, and
    // `own()` becomes the first of them.
    std::ranges::stable_partition(containers, [&](const auto* each) { return each->isWithin(*subPage); });
  }
  return found;
}

void Target::tap(std::string_view button) {
  const Scope here = scope();
  SceneNode& found = here.button(button);
  // Asked again because `button` also returns a blocked button when no candidate is free.
  if (const auto obstacle = obstacleTo(here.root, found); !obstacle.empty()) here.refuse(button, obstacle);
  found.tap();
  driver_->standIn().settle();
}

// False means that the button is there but blocked; an unknown name throws.
bool Target::canTap(std::string_view button) {
  const Scope here = scope();
  return obstacleTo(here.root, here.button(button)).empty();
}

void Target::press(std::string_view event) {
  const Scope here = scope();
  // The event goes to the first container that has a button with this selector, so a row's event
  // reaches the row. If none has one, the target's own container gets it. The button's state plays
  // no part.
  const auto owner = std::ranges::find_if(here.containers, [&](const SceneContainer* each) {
    return std::ranges::count(each->buttons(), event, &SceneButton::selector) > 0;
  });
  (owner == here.containers.end() ? here.own() : **owner).send(event);
  driver_->standIn().settle();
}

bool Target::has(std::string_view variable) { return scope().find(variable) != nullptr; }
// The scope is gone after this line, but the reference points into the scene, not into the scope.
Node& Target::node(std::string_view variable) { return scope().get(variable); }
std::string Target::text(std::string_view label) { return scope().get<SceneLabel>(label).getString(); }
bool Target::visible(std::string_view variable) { return scope().get(variable).isShown(); }

bool Target::enabled(std::string_view button) {
  const Scope here = scope();
  // A variable of that name comes first and must be a button. Only without one is the name taken
  // as a selector or caption, and that search may scroll.
  return (here.find(button) ? here.get<SceneButton>(button) : here.button(button)).look().enabled;
}

bool Target::selected(std::string_view button) {
  const Scope here = scope();
  return (here.find(button) ? here.get<SceneButton>(button) : here.button(button)).look().selected;
}

std::string Target::image(std::string_view variable) { return scope().get(variable).look().image; }
Color3B Target::color(std::string_view variable) { return scope().get(variable).look().tint.value_or(Color3B{}); }
std::vector<std::string> Target::drawing() { return scope().own().drawing(); }
std::string Target::layout() { return std::string(scope().own().layoutName()); }
std::string Target::timeline() { return std::string(scope().own().runningTimeline()); }
PtxContainer& Target::container() { return scope().own(); }

Target Target::row(int key, std::string_view scrollView) {
  const Scope here = scope();
  RecyclingList* list = here.scrollView(scrollView).list();
  // A scroll view without a recycling list is refused in the same way as an unknown key.
  const auto view = list ? list->reveal(key) : nullptr;
  if (!view) here.refuse(fmt::format("the row {}", key), "not in the list");
  return {*driver_, *view};
}

Target Target::rowAt(int place, std::string_view scrollView) {
  const Scope here = scope();
  SceneScroll& view = here.scrollView(scrollView);
  std::vector<SceneContainer*> rows;
  const auto gather = [&] {
    for (const auto& child : SceneNode::of(view.getContainer()).children()) {
      if (auto* each = dynamic_cast<SceneContainer*>(child.get())) rows.push_back(each);
    }
  };
  // A negative place turns into a huge index and ends in the refusal below.
  auto index = static_cast<std::size_t>(place);
  if (const RecyclingList* list = view.list(); list && index < list->rows().size()) {
    // Keys may repeat, so the row is found by where it lies.
    const Point position = list->rows()[index].m_ptPosition;
    // Brings the spot where the row begins into sight, so that a view is bound to it. The views
    // are gathered only afterwards, since scrolling may rebind them.
    view.reveal({position, {1, 1}});
    gather();
    // Keeps the visible view that lies exactly at the row's position, so the index starts again
    // from 0.
    std::erase_if(rows, [&](const auto* each) { return each->getPosition() != position || !each->isVisible(); });
    index = 0;
  } else if (!list || list->rows().empty()) {
    gather();
    // Reading order: higher first, then from left to right. Rows at (50, 100), (0, 40) and (0,
    // 100) get the keys (-100, 50), (-40, 0) and (-100, 0), and come out as third, first, second.
    std::ranges::stable_sort(rows, {},
                             [](const auto* each) { return std::pair(-each->getPosition().y, each->getPosition().x); });
  }
  // Also reached when a filled list has no such index, as `rows` is then still empty.
  if (index >= rows.size()) here.refuse(fmt::format("the row at {}", place), "not in the list");
  scrollIntoSight(*rows[index]);
  return {*driver_, *rows[index]};
}

// Empty when the scroll view has no recycling list; repeated keys are listed as often as they
// occur.
std::vector<int> Target::rowKeys(std::string_view scrollView) {
  std::vector<int> keys;
  if (const RecyclingList* list = scope().scrollView(scrollView).list()) {
    std::ranges::transform(list->rows(), std::back_inserter(keys), &UixReViSvItemData::mID);
  }
  return keys;
}

// Counts every child of the content, hidden ones included.
int Target::rowViews(std::string_view scrollView) {
  return static_cast<int>(SceneNode::of(scope().scrollView(scrollView).getContainer()).children().size());
}

int Target::listStart(std::string_view scrollView) {
  const RecyclingList* list = scope().scrollView(scrollView).list();
  // -1 also stands for a scroll view without a recycling list.
  return list ? list->startIndex() : -1;
}

void Target::scroll(float points, std::string_view scrollView) {
  const Scope here = scope();
  SceneScroll& view = here.scrollView(scrollView);
  if (!view.isTouchEnabled()) here.refuse("the scroll view", "closed to touches");
  // One number serves both directions: 30 drags by (-30, 30), to the left and up, which brings on
  // what lies to the right or below.
  view.dragBy({-points, points});
  driver_->standIn().settle();
}

}  // namespace qel::standin
