// The activity hub.
#include "qel/standin/pages/hub.h"

#include <algorithm>

#include "qel/framework/feature_layer.h"
#include "qel/standin/pages/drawing.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/scroll_view.h"

namespace qel::standin {
namespace {

// The show types of the activities that are pages of their own.
constexpr int kPushed = 3;
constexpr int kChangedTo = 4;

}  // namespace

// The hub holds a single sub page, so one left by an earlier hub is closed before the new page
// takes over. From then on the page's events drive everything: entering picks and shows an
// activity, each execute redraws a changed strip and is passed to the sub page, and exit closes
// that.
void Hub::construct(ScenePage& page) {
  closeSubPage();
  page_ = page.shared<ScenePage>();
  page.loadPtxiFile("HostHub");
  page.registerFunctionHandler([this, &page, status = StatusBar{}](std::string_view event) mutable {
    if (event == "hostHome") stage_.perform("change MainPage");
    if (page_.lock().get() != &page) return;  // A later hub has taken over.
    if (event == "qelEnter" || event == "qelExecute") status.update(page, stage_.services.serverData.player);
    if (event == "qelEnter") enter();
    if (event == "qelExit") {
      // Forgotten before the sub page closes, so that a strip drawn or an activity shown meanwhile
      // finds no hub and does nothing.
      page_.reset();
      closeSubPage();
    }
    if (event == "qelExecute") {
      if (drawn_ != stage_.services.serverData.activities) drawStrip();
      if (subPage_) subPage_->send(event);
    }
  });
}

void Hub::open(int type) {
  // Deferred because the press comes from a cell of the strip, which showing the activity
  // replaces.
  stage_.bus.defer([this, type] {
    // With no page open yet, as on a host's own first day, the hub is opened as the main page.
    const auto hub = page_.lock();
    if (hub && stage_.stack.front() == hub.get()) return show(type, true);
    // The new hub reads this type when it enters, so it has to be set before the change is posted.
    stage_.services.blackBoard.ToAdventruePageType = type;
    stage_.bus.post(MsgMainFrameChangePage{std::string(kName)});
  });
}

void Hub::remove(int tag) {
  // Goes first, as the strip is drawn from this list.
  std::erase_if(stage_.services.serverData.activities, [&](const auto& item) { return item.tag == tag; });
  if (subPage_ && subPage_->getTag() == tag) closeSubPage();
  drawStrip();
}

void Hub::closeSubPage() { PageStack::close(std::move(subPage_)); }

int Hub::tagOf(std::string_view pageName) const {
  const auto& all = activities();
  const auto found = std::ranges::find(all, pageName, &Activity::page);
  return found == all.end() ? -1 : tagOf(*found);
}

int Hub::tagOf(const Activity& activity) const {
  const AdventureItemInfo* item = stage_.services.serverData.getAdventureItemByAdventureId(activity.id);
  return item ? item->tag : activity.id;
}

std::optional<int> Hub::typeOf(std::string_view pageName) const {
  const auto row = stage_.sample.findRow("AdventureConfig.txt", "ptxi", pageName);
  return row ? std::optional(row->number("adventureType")) : std::nullopt;
}

const std::vector<Hub::Activity>& Hub::activities() const {
  // Callers hold references into this list, which stay good because it is filled once and not
  // changed again.
  if (activities_) return *activities_;
  auto& all = activities_.emplace();
  stage_.sample.forEachRow("AdventureConfig.txt", [&](TableRow row) {
    all.push_back({row.number("index"), row.text("name"), row.number("adventureType"), row.text("iconPic"),
                   row.text("ptxi"), row.number("mainType")});
  });
  return all;
}

void Hub::enter() {
  int type = stage_.services.blackBoard.ToAdventruePageType;
  // Zero means that no activity was asked for. The first in table order is taken that shows inside
  // the hub, is on offer from the server and has its page installed.
  if (type == 0) {
    const auto installed = stage_.layer->pageNames();
    const auto& all = activities();
    const auto first = std::ranges::find_if(all, [&](const Activity& activity) {
      return activity.showType != kPushed && activity.showType != kChangedTo &&
             stage_.services.serverData.hasAdventureId(activity.id) &&
             std::ranges::binary_search(installed, activity.page);
    });
    if (first != all.end()) type = first->type;
  }
  // Drawn here as well, since showing may return early without drawing: for an unknown type, or
  // one that is pushed or changed to.
  drawStrip();
  show(type, false);
}

void Hub::show(int type, bool switching) {
  const auto& all = activities();
  const auto activity = std::ranges::find(all, type, &Activity::type);
  const auto page = page_.lock();
  Node* holder = page ? page->find("hostSubPage") : nullptr;
  // A row that names the hub itself is refused, as it would nest the hub in its own sub page.
  if (activity == all.end() || !holder || activity->page == kName) return;
  // Leaves the sub page and the remembered type as they are, so the hub beneath still belongs to
  // its earlier activity.
  if (activity->showType == kPushed) return stage_.bus.post(MsgMainFramePushPage{activity->page});
  if (activity->showType == kChangedTo) return stage_.bus.post(MsgMainFrameChangePage{activity->page});
  // Choosing the activity already shown does not rebuild it.
  if (subPage_ && subPage_->getTag() == tagOf(*activity)) return;

  stage_.services.blackBoard.ToAdventruePageType = type;  // So that a rebuilt hub comes back to it.
  // Sent while the old sub page is still open, and only for a switch, not when the hub enters.
  if (switching) stage_.bus.broadcast(MsgAdventurePageHasChange{tagOf(*activity)});
  closeSubPage();
  subPage_ = stage_.stack.open(activity->page, *holder, 0, tagOf(*activity));
  drawStrip();
}

void Hub::drawStrip() {
  const auto page = page_.lock();
  if (!page) return;
  // The copy is what the next execute compares with the server's list to see whether to redraw.
  drawn_ = stage_.services.serverData.activities;
  const auto& all = activities();
  std::vector<std::shared_ptr<SceneContainer>> cells;
  const SceneContainer* current = nullptr;
  for (const AdventureItemInfo& item : drawn_) {
    const auto activity = std::ranges::find(all, item.adventureId, &Activity::id);
    // The strip follows the server's order, and an item without a row in the table gets no cell.
    if (activity == all.end()) continue;
    auto cell = makeButton(stage_.scene, "HostHubEntry", stage_.services.language.getString(activity->name),
                           [this, type = activity->type] { open(type); });
    if (Sprite* icon = cell->getVarSprite("hostIcon")) icon->setTexture(activity->icon + activity->page);
    setVisible(*cell, "hostBadge", item.tipCount > 0);
    setText(*cell, "hostTips", std::to_string(item.tipCount));
    if (subPage_ && subPage_->getTag() == item.tag) {
      current = cell.get();
      for (const auto& button : cell->buttons()) button->selected();
    }
    cells.push_back(std::move(cell));
  }
  // As many columns as cells make a single line.
  fillGrid(*page, "hostStrip", cells, cells.size());
  // Comes after the grid is filled, which gives the cell its position and resets the scroll
  // offset.
  if (auto* strip = dynamic_cast<SceneScroll*>(page->find("hostStrip")); strip && current) {
    strip->reveal({current->getPosition(), current->getContentSize()});
  }
}

}  // namespace qel::standin
