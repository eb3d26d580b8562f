// Containers: their layouts, variables, timelines and events.
#include "qel/standin/scene/containers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "qel/standin/scene/action_run.h"
#include "qel/standin/scene/layout.h"
#include "qel/standin/scene/scene.h"
#include "qel/standin/scene/scroll_view.h"

namespace qel::standin {

// Builds a container's nodes from a layout, finds them by variable name, plays its timelines and
// hands events to its one handler. `send` is the way for every event: packets, messages and typed
// text are first put into the page's fields, then announced through it, and a page may pass its
// lifecycle on to the pages embedded in it. The variables, the buttons and the running timeline
// belong to the present layout and are dropped with it. A failed lookup gives null, and the scene
// gets a complaint in most cases.
SceneContainer::~SceneContainer() { SceneContainer::registerFunctionHandler(nullptr); }

void SceneContainer::send(std::string_view event) {
  // Keeps the container alive while its handler runs, since that may remove it from the scene.
  // Locking the weak pointer gives null, and does not throw, for a container that no shared
  // pointer owns.
  const auto self = weak_from_this().lock();
  ScenePage* const page = asPage();
  const bool entering = event == "qelEnter";
  if (entering || event == "qelExit") {
    // Set before the handler is called, which therefore already finds the new state.
    entered_ = entering;
    if (page) scene().noteEntry(*page);
  } else if (page && (event == "qelLoad" || event == "qelUnLoad")) {
    page->loaded_ = event == "qelLoad";
  }
  // The copy keeps the running function alive when it registers another handler, or none, from
  // inside its own call.
  if (const auto handler = handler_) {
    // The page that the player sees it on: a row's, and the one that embeds it.
    ScenePage* outer = page;
    // A row is no page itself, so the search climbs to the nearest page above it, and from there
    // through the embedders to the outermost.
    for (SceneNode* at = parent(); !outer && at; at = at->parent()) outer = at->asPage();
    if (outer) {
      for (ScenePage* embedder = outer->embedder(); embedder; embedder = embedder->embedder()) outer = embedder;
    }
    auto& handling = scene().handling_;
    // Handlers can set off further events, so this is a stack whose last entry is the innermost
    // call.
    handling.push_back({outer ? outer->weak_from_this() : std::weak_ptr<Node>(), outer, entering});
    struct Done {
      std::vector<Scene::Handling>& handling;
      // A destructor does the removal, so the entry also goes when the handler throws.
      ~Done() { handling.pop_back(); }
    } const done{handling};
    (*handler)(event);
  }
  // Passed on last: the embedded pages hear the event after this page's handler, which may just
  // have added or removed some of them.
  if (page && scene().givesEmbeddedLifecycle) page->passToEmbedded(event);
}

void SceneContainer::registerFunctionHandler(EventHandler handler) {
  // The old one dies last, as its destructor may call the container.
  const auto old = std::exchange(handler_, handler ? std::make_shared<EventHandler>(std::move(handler)) : nullptr);
}

std::string_view SceneContainer::layoutName() const { return layout_ ? layout_->name : std::string_view(); }

void SceneContainer::loadPtxiFile(std::string_view file, bool /*fresh*/) {
  // Fetched before the old layout is dropped, so a `file` taken from `layoutName()` can still be
  // read. A failed load still drops the old layout and leaves the container empty.
  auto layout = scene().layout(file);
  if (!layout) scene().complain(fmt::format("the layout '{}' cannot be loaded", file));
  dropLayout();
  layout_ = std::move(layout);
  if (!layout_) return;
  // The slots must exist before the build, which fills them by index.
  variables_.resize(layout_->variables.size());
  root_ = build(layout_->root);
  adopt(root_, -1);
  setContentSize(layout_->root.look.size);
}

void SceneContainer::dropLayout() {
  if (root_) std::exchange(root_, nullptr)->removeFromParent();
  for (Variable& variable : variables_) scene().retire(std::move(variable.node));
  variables_.clear();
  buttons_.clear();
  // The timeline points into the layout, so it is cleared before the layout is let go.
  timeline_ = nullptr;
  layout_.reset();
}

std::shared_ptr<SceneNode> SceneContainer::build(const Blueprint& blueprint) {
  auto node = [&]() -> std::shared_ptr<SceneNode> {
    switch (blueprint.look.kind) {
      case Kind::Bar:
        // A bar comes in two forms: a sprite when the blueprint says so, otherwise a panel.
        if (blueprint.isSprite) return scene().make<SceneSprite>();
        [[fallthrough]];
      case Kind::Panel:
        return scene().make<ScenePanel>();
      case Kind::Sprite:
        return scene().make<SceneSprite>();
      case Kind::BMFont:
      case Kind::TTF:
        return scene().make<SceneLabel>(blueprint.growsWithText);
      case Kind::Button:
      case Kind::PtxButton:
        // The list keeps the button as well as the tree, and the button learns the container and
        // the selector it belongs to.
        return buttons_.emplace_back(scene().make<SceneButton>(shared<SceneContainer>(), blueprint.selector));
      case Kind::Scroll:
        return scene().make<SceneScroll>();
      default:
        return scene().make();
    }
  }();
  node->edit() = blueprint.look;
  node->setTag(blueprint.tag);
  // The blueprint is kept beside the node, because `resetToLayout` and moving tracks need the
  // values as laid out. A negative index marks a node that no variable names.
  if (blueprint.variableIndex >= 0) variables_[blueprint.variableIndex] = {node, &blueprint};
  node->reserveChildren(blueprint.children.size());
  for (const Blueprint& child : blueprint.children) node->adopt(build(child));
  return node;
}

const SceneContainer::Variable* SceneContainer::variable(std::string_view name) const {
  const int index = layout_ ? layout_->variableIndex(name) : -1;
  return index < 0 ? nullptr : &variables_[index];
}

SceneNode* SceneContainer::find(std::string_view name) const {
  const Variable* found = variable(name);
  return found ? found->node.get() : nullptr;
}

void SceneContainer::complainUnlessAbsent(std::string_view what, std::string_view name) const {
  // A name that the layout lists as absent is expected to be missing, so it gives null without a
  // complaint.
  if (!layout_ || name.empty() || layout_->isAbsent(name)) return;
  scene().complain(fmt::format("{}: the {} '{}' is neither declared nor absent", layout_->path, what, name));
}

SceneNode* SceneContainer::require(std::string_view name) {
  SceneNode* node = find(name);
  if (!node) complainUnlessAbsent("variable", name);
  return node;
}

template <class T>
T* SceneContainer::require(std::string_view name, std::string_view what, std::optional<Kind> kind) {
  SceneNode* node = require(name);
  if (!node) return nullptr;
  // The class alone does not settle it, as `SceneButton` serves both button kinds: asking for an
  // image button under the name of a ptxbutton gives null and a complaint.
  if (auto* typed = dynamic_cast<T*>(node); typed && (!kind || node->look().kind == kind)) return typed;
  scene().complain(fmt::format("{}: the variable '{}' is not {}", layout_->path, name, what));
  return nullptr;
}

Label* SceneContainer::requireLabel(std::string_view name, Kind kind) {
  auto* label = require<SceneLabel>(name, "a label");
  // A label of the other kind gives null quietly; only a node that is no label at all is
  // complained about.
  return label && label->look().kind == kind ? label : nullptr;
}

Node* SceneContainer::getVarNode(std::string_view name) { return require(name); }

Sprite* SceneContainer::getVarSprite(std::string_view name) { return require<SceneSprite>(name, "a sprite"); }

Scale9Sprite* SceneContainer::getVarScale9Sprite(std::string_view name) {
  return require<ScenePanel>(name, "a panel or a bar");
}

Label* SceneContainer::getVarLabelBMFont(std::string_view name) { return requireLabel(name, Kind::BMFont); }

Label* SceneContainer::getVarLabelTTF(std::string_view name) { return requireLabel(name, Kind::TTF); }

MenuItem* SceneContainer::getVarMenuItem(std::string_view name) { return require<SceneButton>(name, "a button"); }

MenuItemImage* SceneContainer::getVarMenuItemImage(std::string_view name) {
  return require<SceneButton>(name, "an image button", Kind::Button);
}

MenuItemPtx* SceneContainer::getVarMenuItemPtx(std::string_view name) {
  return require<SceneButton>(name, "a ptxbutton", Kind::PtxButton);
}

ScrollView* SceneContainer::getVarScrollView(std::string_view name) {
  return require<SceneScroll>(name, "a scroll view");
}

void SceneContainer::setDynamicIconTex(std::string_view frame, std::string_view icon, std::string_view file) {
  // The result is not needed; the call is there to complain about a missing frame.
  require(frame);
  // Not through `setTexture`: an icon of any size is fitted to its frame.
  if (auto* sprite = require<SceneSprite>(icon, "a sprite")) sprite->edit().image = file;
}

void SceneContainer::setFrameColorByQuality(std::string_view frame, int quality) { colorByQuality(frame, quality); }

void SceneContainer::setLabelColorByQuality(std::string_view label, int quality) { colorByQuality(label, quality); }

void SceneContainer::colorByQuality(std::string_view name, int quality) {
  if (SceneNode* node = require(name)) node->setColor(scene().links().qualityColor(quality));
}

void SceneContainer::resetToLayout(std::string_view name) {
  SceneNode* node = require(name);
  if (!node) return;
  // The variable is certain to be found here, as `require` has just given its node.
  const Look& laidOut = variable(name)->blueprint->look;
  Look& look = node->edit();
  // Only these fields and the text go back. Position, rotation, opacity and the shown part stay as
  // the game or a timeline left them.
  look.visible = laidOut.visible;
  look.scaleX = laidOut.scaleX;
  look.scaleY = laidOut.scaleY;
  look.tint = laidOut.tint;
  look.image = laidOut.image;
  look.selectedImage = laidOut.selectedImage;
  if (auto* label = dynamic_cast<SceneLabel*>(node)) label->setString(laidOut.text);
}

namespace {

// The order must follow the values of `Kind`, since `draw` uses the value as the index.
constexpr std::string_view kKindNames[] = {"group", "panel",  "bar",       "sprite", "bmfont",
                                           "ttf",   "button", "ptxbutton", "scroll", "spine"};

void draw(const SceneNode& node, const SceneContainer& owner, int depth, std::vector<std::string>& lines) {
  const auto* container = dynamic_cast<const SceneContainer*>(&node);
  const SceneContainer& names = container ? *container : owner;
  std::string name;
  // An inner container can be a variable of the outer one, so the outer's name for it is tried
  // first.
  for (const SceneContainer* each : {&owner, &names}) {
    if (name.empty()) name = each->nameOf(node);
  }
  const Look& look = node.look();
  std::string line =
      fmt::format("{:{}}{} {}", "", depth * 2, name.empty() ? "-" : name, kKindNames[static_cast<int>(look.kind)]);
  if (!look.visible) {
    // A hidden node ends its branch: nothing below it is listed.
    lines.push_back(line + " hidden");
    return;
  }
  line += fmt::format(" at {:g},{:g} scale {:g},{:g}", look.position.x, look.position.y, look.scaleX, look.scaleY);
  if (look.rotation != 0) line += fmt::format(" turned {:g}", look.rotation);
  if (look.opacity != 255) line += fmt::format(" opacity {}", look.opacity);
  // An empty label shows nothing of its colour.
  const bool isLabel = look.kind == Kind::BMFont || look.kind == Kind::TTF;
  if (look.tint && (!isLabel || !look.text.empty()))
    line += fmt::format(" tint {},{},{}", +look.tint->r, +look.tint->g, +look.tint->b);
  if (!look.image.empty()) line += fmt::format(" image {}", look.image);
  if (!look.selectedImage.empty()) line += fmt::format(" selected image {}", look.selectedImage);
  if (look.shown.width != 1 || look.shown.height != 1) {
    line += fmt::format(" showing {:g},{:g}", look.shown.width, look.shown.height);
  }
  if (!look.enabled) line += " disabled";
  if (look.selected) line += " selected";
  if (!look.text.empty()) line += fmt::format(" \"{}\"", look.text);
  lines.push_back(std::move(line));
  // Below a container the names come from that container, not from the one around it.
  for (const auto& child : node.children()) draw(*child, names, depth + 1, lines);
}

}  // namespace

std::string_view SceneContainer::nameOf(const SceneNode& node) const {
  const auto found = std::ranges::find(variables_, &node, [](const Variable& each) { return each.node.get(); });
  return found == variables_.end() || !found->blueprint ? std::string_view() : found->blueprint->variable;
}

std::vector<std::string> SceneContainer::drawing() const {
  std::vector<std::string> lines;
  draw(*this, *this, 0, lines);
  return lines;
}

std::string_view SceneContainer::runningTimeline() const { return timeline_ ? timeline_->name : std::string_view(); }

void SceneContainer::runAnimation(std::string_view timeline) {
  if (!layout_) return;
  const auto found = std::ranges::find(layout_->timelines, timeline, &Timeline::name);
  // An unknown name leaves the timeline that is running as it was.
  if (found == layout_->timelines.end()) return complainUnlessAbsent("timeline", timeline);
  timeline_ = &*found;
  elapsed_ = 0;
  // Shown at once, without waiting for a frame. Tracks that show a node act only at progress 0,
  // which this call supplies.
  showTimeline(*timeline_, 0);
  wake();
}

bool SceneContainer::isMovingToAnEnd() const {
  // A looping timeline has no end to wait for, so it does not count.
  return SceneNode::isMovingToAnEnd() || (timeline_ && !timeline_->loops);
}

bool SceneContainer::advance(float seconds) {
  const bool acting = SceneNode::advance(seconds);
  // The actions have just run and may have taken the container out of the scene, in which case the
  // timeline stands still.
  if (timeline_ && isAttached()) {
    elapsed_ += seconds;
    // A timeline of no length is over at once, so the division below is never by 0.
    const bool ended = elapsed_ >= timeline_->seconds - kTimeSlack;
    showTimeline(*timeline_, ended ? 1 : elapsed_ / timeline_->seconds);
    if (ended && timeline_->loops) {
      // A loop starts again from 0 and drops the overshoot: at 1.02 s of a 1 s timeline, the extra
      // 0.02 s is not carried over.
      elapsed_ = 0;
    } else if (ended) {
      // Cleared before the event is sent, so the handler can start another timeline without it
      // being wiped afterwards. The return below then reports the new one as running.
      doneTimeline_ = std::exchange(timeline_, nullptr)->name;
      send("qelOnAnimationDone");
    }
  }
  return acting || timeline_;
}

// Every value is worked out from the layout or the track, not from the present look, so showing
// the same progress twice changes nothing more.
void SceneContainer::showTimeline(const Timeline& timeline, float progress) {
  for (const Track& track : timeline.tracks) {
    const Variable& variable = *this->variable(track.variable);
    Look& look = variable.node->edit();
    switch (track.effect) {
      case Track::Effect::Show:
        if (progress == 0) look.visible = true;
        break;
      case Track::Effect::Hide:
        // Needs exactly 1, which `advance` passes at the end in place of a quotient that may fall
        // just short.
        if (progress == 1) look.visible = false;
        break;
      case Track::Effect::Move:
        // Measured from the position as laid out: a move by 10,0 at progress 0.5 stands 5 to the
        // right of it, wherever the node was before.
        look.position = variable.blueprint->look.position + Point{track.by.x * progress, track.by.y * progress};
        break;
      case Track::Effect::Spin:
        look.rotation = std::fmod(track.degrees * progress, 360.F);
        break;
      case Track::Effect::Fade:
        look.opacity = static_cast<std::uint8_t>(255 * toFraction(std::lerp(track.from, track.to, progress)));
        break;
    }
  }
}

void ScenePage::deliverPacket(int opcode, std::string_view bytes) {
  if (!hearsPacket(opcode)) return;
  // The page must outlive its handler, because the fields are written again after it.
  const auto self = shared();
  // The outer packet is put back afterwards, so a handler that causes another delivery can still
  // read its own. The bytes are not the page's to keep: they are there for the call only.
  const int outerOpcode = std::exchange(opcode_, opcode);
  const std::string_view outerBytes = std::exchange(bytes_, bytes);
  send("qelReceivePacket");
  opcode_ = outerOpcode;
  bytes_ = outerBytes;
}

void ScenePage::deliverMessage(const GameMessage& message) {
  if (!hearsMessage(getTypeId(message))) return;
  const auto self = shared();
  // Only a pointer to the caller's message is held, and it goes back to the outer one, or to null,
  // when the handler returns.
  const GameMessage* outer = std::exchange(message_, &message);
  send("qelGameMessage");
  message_ = outer;
}

void ScenePage::deliverText(std::string_view text) {
  // Unlike a packet, the text is not put back after the event.
  typed_ = text;
  send("qelInputboxEnter");
}

void ScenePage::registerLibOS() {
  // Removing first keeps the page in the list once, and moves it to the end when it registers
  // again.
  removeLibOS();
  // A page that no shared pointer owns, as during its construction or destruction, cannot be
  // listed.
  if (!weak_from_this().expired()) scene().typists_.push_back(shared<ScenePage>());
}

void ScenePage::removeLibOS() {
  // Entries whose page is gone are swept out on the way.
  std::erase_if(scene().typists_, [this](const auto& page) { return page.expired() || page.lock().get() == this; });
}

ScenePage* ScenePage::embedder() const {
  // A page that is not embedded has no embedder, even when it lies below another page in the tree.
  if (!embedded_) return nullptr;
  for (SceneNode* at = parent(); at; at = at->parent()) {
    if (ScenePage* page = at->asPage()) return page;
  }
  return nullptr;
}

namespace {

/// The pages embedded in `node`'s tree, not those embedded in them.
void collectEmbedded(const SceneNode& node, std::vector<std::shared_ptr<ScenePage>>& pages) {
  for (const auto& child : node.children()) {
    if (ScenePage* page = child->asPage()) {
      // Shares ownership with the child but points at its page side, so the list keeps the whole
      // node alive.
      if (page->isEmbedded()) pages.emplace_back(child, page);
    } else {
      // The search goes deeper only through nodes that are not pages. An embedded page passes the
      // event on to its own.
      collectEmbedded(*child, pages);
    }
  }
}

}  // namespace

void ScenePage::passToEmbedded(std::string_view event) {
  const bool entering = event == "qelEnter";
  // Only these five lifecycle events are passed on. Packets, messages and text are not.
  if (!entering && event != "qelLoad" && event != "qelExecute" && event != "qelExit" && event != "qelUnLoad") return;
  std::vector<std::shared_ptr<ScenePage>> embedded;
  // The pages are gathered before any of them is told, because their handlers may change the tree
  // while the loop runs.
  collectEmbedded(*this, embedded);
  for (const auto& page : embedded) {
    // Its parent's handler may have taken it out meanwhile: that is the parent's to do.
    if (page->embedder() != this) continue;
    if (event == "qelExecute" || event == "qelExit") {
      // A page that never entered, or has already left, hears neither of these two.
      if (page->isEntered()) page->send(event);
    } else if (event == "qelUnLoad") {
      if (page->isLoaded()) page->unload();
    } else {
      // A page added after its parent's load has missed that event, so it is loaded first and then
      // entered.
      if (entering && !page->isLoaded()) page->send("qelLoad");
      page->send(event);
    }
  }
}

void ScenePage::unload() {
  // The handler may drop the last other owner, and the layout is still to be cleared after it.
  const auto self = weak_from_this().lock();
  // The handler runs while the layout is still in place, so it can reach its nodes one last time.
  send("qelUnLoad");
  dropLayout();
}

// Drops the handler while the row is still whole. Left to the base destructor, it would go only
// after the row's own members, and its destructor may call the row.
SceneRow::~SceneRow() { registerFunctionHandler(nullptr); }

}  // namespace qel::standin
