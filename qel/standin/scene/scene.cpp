// The stand-in's scene.
#include "qel/standin/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ranges>
#include <span>

#include <fmt/core.h>

#include "qel/standin/scene/action_run.h"
#include "qel/standin/scene/layout.h"
#include "qel/standin/scene/recycling_list.h"
#include "qel/standin/scene/spine.h"

namespace qel::standin {
namespace {

// Owns the tree of nodes, creates the pages, rows and sprites that go into it, and moves it
// forward frame by frame. Parsed layouts are kept by name, so nodes made from the same file share
// one. advance() steps the awake nodes that are attached to the tree and then calls sweep(), which
// destroys the retired ones once no step is running. Pages are tracked by weak pointers, so being
// listed as entered, or as receiving text, does not keep one alive.
constexpr Point kCenter{0.5F, 0.5F};

void collectPages(const SceneNode& node, std::vector<std::shared_ptr<ScenePage>>& pages) {
  for (const auto& child : node.children()) {
    // The pointer shares ownership with the child but points at its page. Adding a page before its
    // descendants gives drawing order.
    if (ScenePage* page = child->asPage()) pages.emplace_back(child, page);
    collectPages(*child, pages);
  }
}

/// The node's place among its siblings, after its parent's among theirs and so on up: in drawing order, a node comes
/// before another when its places compare lower, and before its children, whose places it begins.
std::vector<std::ptrdiff_t> placesOf(const SceneNode& node) {
  std::vector<std::ptrdiff_t> places;
  for (const SceneNode* at = &node; at->parent(); at = at->parent()) {
    const auto& siblings = at->parent()->children();
    places.push_back(std::ranges::find(siblings, at, &std::shared_ptr<SceneNode>::get) - siblings.begin());
  }
  // The walk went upwards, so the list is turned to start at the root: the first child of the
  // root's third child has the places 2, 0. The root itself has none.
  std::ranges::reverse(places);
  return places;
}

}  // namespace

Scene::Scene(Complaints& complaints, SceneLinks links)
    : complaints_(complaints), links_(std::move(links)), root_(make()) {
  root_->setContentSize(kScreen);
}

// Empties the tree while the scene's members still exist, as destroying nodes can remove and
// retire others.
Scene::~Scene() { clear(); }

void Scene::complain(std::string complaint) const { complaints_.add(std::move(complaint)); }

std::shared_ptr<ScenePage> Scene::makePage(std::string_view pageName) {
  auto page = make<ScenePage>(pageName);
  // Null when there is no constructor or it refuses the page; 'qelInit' is sent only to a page
  // that was constructed.
  if (!links_.construct || !links_.construct(pageName, *page)) return nullptr;
  page->send("qelInit");
  return page;
}

std::shared_ptr<SceneContainer> Scene::makeFace(std::string_view file) {
  if (!layout(file)) return nullptr;
  auto face = make<SceneContainer>();
  face->loadPtxiFile(file);
  face->setAnchorPoint(kCenter);
  return face;
}

std::shared_ptr<const Layout> Scene::layout(std::string_view file) {
  constexpr std::string_view kExtension = ".ptxi";
  // 'shop.ptxi' and 'shop' thus share one entry.
  if (file.ends_with(kExtension)) file.remove_suffix(kExtension.size());
  if (const auto kept = layouts_.find(file); kept != layouts_.end()) return kept->second;
  const auto source = links_.layout(file);
  // Neither a missing layout nor one that fails to parse is kept, so the next request tries again.
  // Only the second is complained of.
  if (!source) return nullptr;
  try {
    auto parsed = std::make_shared<const Layout>(parseLayout(file, *source, links_.layout, links_.text));
    return layouts_.emplace(file, std::move(parsed)).first->second;
  } catch (const LayoutError& error) {
    complain(error.what());
    return nullptr;
  }
}

std::vector<std::shared_ptr<ScenePage>> Scene::pages() const {
  std::vector<std::shared_ptr<ScenePage>> pages;
  collectPages(*root_, pages);
  return pages;
}

// Appends to the list and orders only what it added; pages already there keep their places.
void Scene::addEnteredPages(std::vector<std::shared_ptr<ScenePage>>& pages,
                            const std::function<bool(const ScenePage&)>& keep) const {
  const std::size_t first = pages.size();
  for (const auto& entered : entered_) {
    if (auto page = entered.lock(); page && page->isAttached() && keep(*page)) pages.push_back(std::move(page));
  }
  if (pages.size() - first < 2) return;
  // They may have entered in another order, or moved since.
  const auto found = std::span(pages).subspan(first);
  std::vector<std::pair<std::vector<std::ptrdiff_t>, std::shared_ptr<ScenePage>>> placed;
  // The places are worked out once for each page rather than in every comparison. Vectors compare
  // item by item, so a page sorts before those inside it.
  for (const auto& page : found) placed.emplace_back(placesOf(*page), page);
  std::ranges::sort(placed, {}, &decltype(placed)::value_type::first);
  std::ranges::copy(placed | std::views::values, found.begin());
}

std::shared_ptr<ScenePage> Scene::handlingPage() const {
  for (auto at = handling_.rbegin(); at != handling_.rend(); ++at) {
    // Searches from the innermost handler outwards and passes over those whose owner is gone. The
    // result keeps the owner alive while it is used.
    if (auto owner = at->owner.lock(); owner && at->page) return {std::move(owner), at->page};
  }
  return nullptr;
}

void Scene::noteEntry(ScenePage& page) {
  // Removing the old entry first keeps a page listed once, and one that enters again moves to the
  // end.
  std::erase_if(entered_, [&page](const auto& entered) { return entered.expired() || entered.lock().get() == &page; });
  // A page that no shared pointer owns, such as one being destroyed, cannot be listed.
  if (page.isEntered() && !page.weak_from_this().expired()) entered_.push_back(page.shared<ScenePage>());
}

bool Scene::deliverText(std::string_view text) {
  // The latest typist that is still attached gets the text, and no other does.
  for (auto typist = typists_.rbegin(); typist != typists_.rend(); ++typist) {
    if (const auto page = typist->lock(); page && page->isAttached()) {
      page->deliverText(text);
      return true;
    }
  }
  return false;
}

void Scene::advance(float seconds) {
  // An unusable time becomes a step of 0, so the nodes are still visited and the retired ones
  // swept.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // By index: a node that wakes meanwhile is appended, and waits for the next frame.
  for (std::size_t i = 0, count = awake_.size(); i < count; ++i) {
    const auto node = awake_[i].lock();
    if (!node || !node->isAttached()) continue;
    // Cleared before the step, so that a node which wakes itself during it can be noticed
    // afterwards.
    node->awake_ = false;
    const bool busy = node->advance(seconds);
    // A node that woke during its step has been appended anew, so this entry is dropped to avoid
    // advancing it twice a frame. One that is merely busy keeps its entry, and an idle one loses
    // it.
    if (busy && !node->awake_) {
      node->awake_ = true;
    } else {
      awake_[i].reset();
    }
  }
  std::erase_if(awake_, [](const auto& node) { return node.expired(); });
  sweep();
}

bool Scene::isMoving() const {
  return std::ranges::any_of(awake_, [](const auto& node) {
    const auto awake = node.lock();
    return awake && awake->isAttached();
  });
}

bool Scene::isMovingToAnEnd() const {
  return std::ranges::any_of(awake_, [](const auto& node) {
    const auto awake = node.lock();
    return awake && awake->isAttached() && awake->isMovingToAnEnd();
  });
}

void Scene::sweep() {
  // One at a time, as a destructor may remove further nodes.
  while (!retired_.empty()) {
    // Taken out of the list before it is destroyed at the end of the turn, so its destructor may
    // retire more nodes without disturbing the list.
    const auto last = std::move(retired_.back());
    retired_.pop_back();
  }
}

void Scene::clear() {
  root_->removeAllChildren();
  sweep();
}

std::shared_ptr<Sprite> Scene::createSprite(std::string_view file) {
  auto sprite = make<SceneSprite>();
  sprite->setContentSize(kSpriteSize);
  sprite->setTexture(file);
  sprite->setAnchorPoint(kCenter);
  return sprite;
}

std::shared_ptr<PtxScriptContainer> Scene::createPage(std::string_view pageName) {
  if (auto page = makePage(pageName)) {
    page->embedded_ = true;
    return page;
  }
  // The caller still gets a page, though an empty one that was neither constructed nor sent
  // 'qelInit'.
  complain(fmt::format("the page '{}' has no constructor", pageName));
  return make<ScenePage>(pageName);
}

std::shared_ptr<ScriptContentBase> Scene::createRow(std::string_view layout) {
  auto row = make<SceneRow>();
  row->loadPtxiFile(layout);
  return row;
}

std::unique_ptr<UixReViScrollViewFacade> Scene::createListFacade(ScrollView& view) {
  // The cast to a reference throws std::bad_cast for a view of another class instead of giving
  // null.
  return std::make_unique<RecyclingList>(dynamic_cast<SceneScroll&>(view));
}

std::shared_ptr<ScriptSpineContainer> Scene::createSpine(std::string_view /*folder*/, std::string_view name) {
  return make<SceneSpine>(name);
}

std::shared_ptr<Node> Scene::createGrayMaskForQel(Node& /*node*/, Size size) {
  auto mask = make<ScenePanel>();
  mask->edit().style = Style::Veil;
  mask->setContentSize(size);
  return mask;
}

void Scene::creatCoverSprite(Sprite& picture, std::shared_ptr<Sprite> cover, Rect /*area*/, int /*mode*/, int /*z*/) {
  // Only whether there is a cover matters: passing null makes the picture uncut again.
  SceneNode::of(picture).edit().round = cover != nullptr;
}

void Scene::scrollViewMoveIn(ScrollView& view) { dynamic_cast<SceneScroll&>(view).slideIn(); }

void Scene::fadeInAndOut(Node& node, float seconds) { node.runAction(RepeatForever{{FadeOut{seconds}}}); }

void Scene::ExpSetMaskYPos(Sprite& fill, Rect /*bar*/, Point /*base*/, float fraction) {
  // Shown fractions count from the bottom left corner, so the fill rises from the bottom while its
  // shown width is kept.
  SceneNode::of(fill).edit().shown.height = toFraction(fraction);
}

}  // namespace qel::standin
