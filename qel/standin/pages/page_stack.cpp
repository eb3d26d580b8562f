// Opening and closing pages.
#include "qel/standin/pages/page_stack.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "qel/standin/pages/stage.h"

namespace qel::standin {

// Keeps the open pages in three places, a main page, the pages stacked on it and the covers, and
// closes and opens them. Requests through pushPage and popPage only become messages; the bus later
// calls change, push, pop and the cover methods from its tasks. All of these come down to open,
// which builds a page and sends its first events, and close, which undoes that. The constructor
// adds a hidden node of the screen's size above the covers, which takes the touches once it is
// made visible.
PageStack::PageStack(Stage& stage) : stage_(stage), blocker_(stage.scene.make()) {
  blocker_->setContentSize(kScreen);
  blocker_->edit().blocks = true;
  blocker_->setVisible(false);
  stage.scene.root().addChild(blocker_, kBlockerDepth);
}

void PageStack::pushPage(std::string_view pageName) {
  stage_.bus.sendMessageForScript(MsgMainFramePushPage{std::string(pageName)});
}

void PageStack::popPage(std::string_view pageName) {
  stage_.bus.sendMessageForScript(MsgMainFramePopPage{std::string(pageName)});
}

void PageStack::setButtonIndex(std::optional<int> index) {
  stage_.services.calls.add("setButtonIndex " + (index ? std::to_string(*index) : "none"));
}

PageStack::Pages PageStack::pages() const {
  Pages all{main_, stage_.hub.subPage()};
  // The main page and the hub's sub page can both be absent, and callers get no null entries.
  std::erase(all, nullptr);
  all.insert(all.end(), stacked_.begin(), stacked_.end());
  all.insert(all.end(), covers_.begin(), covers_.end());
  return all;
}

ScenePage* PageStack::front() const {
  if (!covers_.empty()) return covers_.back().get();
  return stacked_.empty() ? main_.get() : stacked_.back().get();
}

// Walks the member vectors directly, so a page's handler must not open or close pages itself but
// post a message for it.
void PageStack::tick() {
  if (main_) main_->send("qelExecute");
  for (const auto& page : stacked_) page->send("qelExecute");
  for (const auto& page : covers_) page->send("qelExecute");
  addHostsPages(ticked_);
  for (const auto& page : ticked_) page->send("qelExecute");
  // Emptied at once, so that the vector does not keep a closed page alive until the next tick.
  ticked_.clear();
}

PageStack::Pages PageStack::hostsPages() const {
  Pages found;
  addHostsPages(found);
  return found;
}

void PageStack::addHostsPages(Pages& pages) const {
  stage_.scene.addEnteredPages(pages, [this](const ScenePage& page) {
    // A page embedded in another gets its ticks from it.
    return !isOwn(page) && !(stage_.scene.givesEmbeddedLifecycle && page.embedder());
  });
}

// Compares addresses, not names, because two open pages may share a name.
bool PageStack::isOwn(const ScenePage& page) const {
  const auto isIn = [&page](const Pages& pages) {
    return std::ranges::any_of(pages, [&page](const auto& each) { return each.get() == &page; });
  };
  return &page == main_.get() || &page == stage_.hub.subPage().get() || isIn(stacked_) || isIn(covers_);
}

void PageStack::clear() {
  covers_.clear();
  stacked_.clear();
  main_.reset();
  stage_.hub.clear();
}

// The covers stay in either case, and the stacked pages too when `popAll` is false. Moving from
// `main_` leaves it null, so while the old page exits and the new one enters, there is no main
// page.
void PageStack::change(std::string_view name, bool popAll) {
  if (popAll) closeAll(stacked_);
  close(std::move(main_));
  main_ = openAt(name, kMainDepth);
}

// With A and B stacked, pushing A gives B, A; with `pushStacks` it gives A, B, A. The page joins
// the list only after its opening events have run.
void PageStack::push(std::string_view name) {
  if (!stage_.harshness().pushStacks) closeNamed(stacked_, name);
  stacked_.push_back(openAt(name, kStackDepth));
}

// Looks from the top down: covers, stacked pages, the hub's sub page, the main page. The first
// place that has the name loses one page, and the rest stay. A name found nowhere does nothing,
// and neither does popping the host's own main page.
void PageStack::pop(std::string_view name) {
  if (name == "popAllPage") return closeAll(stacked_);
  const auto isNamed = [&](const auto& page) { return page && page->name() == name; };
  if (std::ranges::any_of(covers_, isNamed)) return closeNamed(covers_, name);
  if (std::ranges::any_of(stacked_, isNamed)) return closeNamed(stacked_, name);
  if (isNamed(stage_.hub.subPage())) return stage_.hub.closeSubPage();
  if (isNamed(main_) && name != MainPage::kName) change(MainPage::kName, false);
}

void PageStack::showCover(std::string_view name) {
  closeNamed(covers_, name);
  covers_.push_back(openAt(name, kCoverDepth));
}

std::shared_ptr<ScenePage> PageStack::open(std::string_view name, Node& parent, int z, int tag) {
  auto page = stage_.scene.make<ScenePage>(name);
  page->setTag(tag);
  parent.addChild(page, z);
  if (name == MainPage::kName) {
    stage_.mainPage.construct(*page);
  } else if (name == Hub::kName) {
    stage_.hub.construct(*page);
  } else if (!stage_.scene.links().construct(name, *page)) {
    stage_.hostPages.construct(*page, &parent == &stage_.scene.root());
  }
  // Sent only after construct, which is where handlers such as the main page's are registered.
  for (const auto* event : {"qelInit", "qelLoad", "qelEnter"}) page->send(event);
  return page;
}

// Taken by value, so the page lives until the last step even when the caller held the only other
// reference. Null is allowed, as for the first change, when there is no main page yet.
void PageStack::close(std::shared_ptr<ScenePage> page) {
  if (!page) return;
  page->Exit();
  page->unload();
  page->removeFromParent();
}

std::shared_ptr<ScenePage> PageStack::openAt(std::string_view name, int depth) {
  return open(name, stage_.scene.root(), depth, stage_.hub.tagOf(name));
}

void PageStack::closeNamed(Pages& pages, std::string_view name) {
  // The newest, where a page was pushed over itself.
  const auto found = std::ranges::find(pages | std::views::reverse, name, &ScenePage::name);
  if (found == pages.rend()) return;
  auto page = std::move(*found);
  // A reverse iterator's base lies one past its element, hence the step. In A, B, A the search for
  // A stops at index 2, and the base of the next iterator is index 2 again. The entry goes before
  // the page is closed, so handlers run by the closing no longer find it in the list.
  pages.erase(std::next(found).base());
  close(std::move(page));
}

void PageStack::closeAll(Pages& pages) {
  while (!pages.empty()) closeNamed(pages, pages.back()->name());
}

}  // namespace qel::standin
