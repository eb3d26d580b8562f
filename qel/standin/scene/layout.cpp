// What a layout's elements and attributes mean.
#include "qel/standin/scene/layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "qel/standin/scene/flow.h"
#include "qel/standin/scene/widgets.h"
#include "qel/standin/services/words.h"

namespace qel::standin {
namespace {

/// The width of a bar, or of a label whose text is not known yet, where nothing else decides it.
constexpr float kSomeWidth = 120;
constexpr float kMostColumns = 10;

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// Relies on `fail` not returning, since there is no value to give for an unknown word. The words
// passed over are gathered on the way, so the message can list all the choices.
template <class T>
T choose(const Element& element, std::string_view word, Choices<T> choices) {
  std::string known;
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
    known.append(" ").append(name);
  }
  element.fail(fmt::format("'{}' is none of:{}", word, known));
}

// An attribute that reads as empty gets the fallback; any other word has to be among the choices.
template <class T>
T takeChoice(Element& element, std::string_view attribute, T fallback, Choices<T> choices) {
  const std::string word = element.take(attribute);
  return word.empty() ? fallback : choose(element, word, choices);
}

Role takeRole(Element& element, Role fallback) {
  using enum Role;
  return takeChoice(element, "color", fallback,
                    {{"text", Text}, {"title", Title}, {"dim", Dim}, {"gold", Gold}, {"good", Good}, {"bad", Bad}});
}

/// Words such as "top left" as fractions of a box.
std::optional<Point> takePlace(Element& element, std::string_view attribute) {
  // Stays null when no word is given, so callers can tell "no place" from "center". Otherwise each
  // word moves the point by half a box from the middle: "top left" goes from (0.5, 0.5) to (0, 1),
  // in either order of the words.
  std::optional<Point> place;
  for (const std::string& word : splitWords(element.take(attribute))) {
    const auto step = choose<Point>(
        element, word,
        {{"left", {-.5F, 0}}, {"right", {.5F, 0}}, {"top", {0, .5F}}, {"bottom", {0, -.5F}}, {"center", {}}});
    place = place.value_or(Point{.5F, .5F}) + step;
  }
  return place;
}

void takePadding(Element& element, Box& box, float fallback) {
  const auto words = splitWords(element.take("pad"));
  if (words.size() > 2) element.fail("'pad' is one number or two");
  // A single number is both the first and the last word, so it pads both directions; of two
  // numbers, the first is for the sides and the second for top and bottom.
  box.x.pad = words.empty() ? fallback : element.toNumber(words.front());
  box.y.pad = words.empty() ? fallback : element.toNumber(words.back());
}

/// Where an element stands, which decides its defaults.
struct Setting {
  Flow flow = Flow::Column;
  // From the element's own "at"; null leaves the place to the parent's flow.
  std::optional<Point> at;
};

/// What a kind of element does unless it is told otherwise.
struct Habits {
  bool wide = false;  ///< Fills the width of a column or a stack.
  bool tall = false;  ///< Fills the height of a stack.
  bool growsInRow = false;
  bool growsInColumn = false;
};

// Turns the element tree into boxes, which `arrange` then turns into the layout's blueprints.
// Variables and timelines are gathered over the whole tree, so one reader serves one layout. It
// keeps references to the layout and the translator, which must outlive it.
class Reader {
 public:
  Reader(Layout& layout, const Translator& translate) : layout_(layout), translate_(translate) {}

  void readRoot(Element& root) {
    layout_.root = arrange(read(root, Flow::Column));
    // Tracks name variables that may be declared anywhere in the tree, so the timelines wait until
    // `read` has been through all of it.
    for (Element& timeline : timelines_) readTimeline(timeline);
  }

 private:
  Box read(Element& element, Flow parent) {
    Box box;
    Look& look = box.blueprint.look;
    look.anchor = {.5F, .5F};
    box.blueprint.variable = element.take("var");
    // One set serves the whole layout, captions of buttons included, because `SceneContainer`
    // looks variables up by name alone.
    if (!box.blueprint.variable.empty() && !variables_.insert(box.blueprint.variable).second) {
      element.fail(fmt::format("the variable '{}' is declared twice", box.blueprint.variable));
    }
    const Setting setting{parent, takePlace(element, "at")};
    // `readKind` is an argument, so it has run before `readSizing` starts; the sizing depends on
    // that, as it uses both the habits and the kind already stored in the look.
    readSizing(element, box, setting, readKind(element, box, setting));

    look.visible = !element.takeFlag("hidden");
    look.scaleX = look.scaleY = element.takeNumber("scale").value_or(1);
    // Without an "anchor", the one that `readKind` may have chosen stays, such as the left edge of
    // a bar.
    look.anchor = takePlace(element, "anchor").value_or(look.anchor);
    box.blueprint.tag = static_cast<int>(element.takeNumber("tag").value_or(-1));
    std::ranges::move(splitWords(element.take("absent")), std::back_inserter(layout_.absent));
    // Comes after the last attribute is taken; reading of a new attribute belongs above it.
    element.finish();

    // Has to follow `readKind`, which may put a button's caption in front of the children.
    // Timelines are set aside wherever they stand, even within a scroll view, and take no room in
    // the flow.
    for (Element& child : element.children) {
      if (child.tag == "timeline") {
        timelines_.push_back(std::move(child));
      } else if (look.kind == Kind::Scroll) {
        child.fail("a scroll view is filled by its page");
      } else {
        box.children.push_back(read(child, box.flow));
      }
    }
    return box;
  }

  // Fills in the look and the least sizes for the element's tag, and returns the habits that
  // `readSizing` falls back on when the element gives no size.
  Habits readKind(Element& element, Box& box, const Setting& setting) {
    const std::string& tag = element.tag;
    Look& look = box.blueprint.look;
    if (tag == "row") return readGroup(element, box, Flow::Row);
    if (tag == "column" || tag == "panel") return readGroup(element, box, Flow::Column);
    if (tag == "stack" || tag == "node") return readGroup(element, box, Flow::Stack);
    if (tag == "label" || tag == "ttf") return readLabel(element, box, setting);
    if (tag == "button" || tag == "ptxbutton") return readButton(element, box);
    // Takes up spare room only along a row or a column; it has no least size, so in a stack it is
    // empty unless sized.
    if (tag == "space") return {.growsInRow = true, .growsInColumn = true};
    if (tag == "sprite") {
      look.kind = Kind::Sprite;
      look.image = element.take("image");
      box.x.least = kSpriteSize.width;
      box.y.least = kSpriteSize.height;
      // Without habits, a sprite keeps its least size instead of stretching with its parent.
      return {};
    }
    if (tag == "bar") {
      look.kind = Kind::Bar;
      look.role = takeRole(element, Role::Good);
      // Anchored at its left edge, so a change of horizontal scale leaves that edge where it is.
      look.anchor.x = 0;
      box.blueprint.isSprite = element.takeFlag("sprite");
      box.x.least = kSomeWidth;
      box.y.least = 20;
      return {.wide = true, .growsInRow = true};
    }
    if (tag == "scroll") {
      look.kind = Kind::Scroll;
      const float columns = element.takeNumber("columns").value_or(1);
      // Checked before the conversion, which drops any fraction: 2.5 gives two columns.
      if (columns < 1 || columns > kMostColumns) element.fail(fmt::format("'columns' is from 1 to {}", kMostColumns));
      look.columns = static_cast<int>(columns);
      box.x.least = box.y.least = 300;
      return {.wide = true, .tall = true, .growsInRow = true, .growsInColumn = true};
    }
    element.fail(fmt::format("<{}> is no element of a layout", tag));
  }

  static Habits readGroup(Element& element, Box& box, Flow flow) {
    using enum Style;
    const bool panel = element.tag == "panel";
    Look& look = box.blueprint.look;
    look.style = takeChoice(element, "style", panel ? Card : None,
                            {{"card", Card},
                             {"inset", Inset},
                             {"highlight", Highlight},
                             {"title", Title},
                             {"frame", Frame},
                             {"page", Page},
                             {"popup", Popup},
                             {"veil", Veil},
                             {"none", None}});
    // The style decides the kind, not the tag: a row with the style "card" is a panel, and a panel
    // with the style "none" is a mere group.
    look.kind = look.style == None ? Kind::Group : Kind::Panel;
    look.blocks = look.style == Page || look.style == Popup || look.style == Veil;
    takePadding(element, box, panel ? 12 : 0);
    box.flow = flow;
    // Children of a stack share the same room, so "gap" and "align" are read for rows and columns
    // only.
    if (flow != Flow::Stack) {
      const bool row = flow == Flow::Row;
      box.gap = element.takeNumber("gap").value_or(8);
      // "spread" gives null, which `placeAlong` takes as the sign to widen the gaps. The end words
      // depend on the direction, so "left" fails on a column. By default a row packs its children
      // in the middle and a column at the top.
      box.pack = takeChoice<std::optional<float>>(
          element, "align", row ? .5F : 0.F,
          {{row ? "left" : "top", 0.F}, {"center", .5F}, {row ? "right" : "bottom", 1.F}, {"spread", std::nullopt}});
    }
    return {.wide = true, .tall = true};
  }

  Habits readLabel(Element& element, Box& box, const Setting& setting) const {
    using enum Align;
    Look& look = box.blueprint.look;
    look.kind = element.tag == "ttf" ? Kind::TTF : Kind::BMFont;
    look.text = element.take("text");
    // Must come before the text is measured below, so that the box fits the translated words. The
    // translator gets the text with its "@".
    if (look.text.starts_with('@')) look.text = translate_(look.text);
    look.fontSize = std::clamp(element.takeNumber("size").value_or(look.fontSize), 6.F, 200.F);
    look.role = takeRole(element, Role::Text);
    look.style = takeChoice(element, "style", Style::None, {{"inset", Style::Inset}});
    // Text leans towards the side where the label stands: "at" with "right" gives 1 and so aligns
    // right. Without "at", it is centered in a stack and starts at the left elsewhere.
    const float across = setting.at ? setting.at->x : setting.flow == Flow::Stack ? .5F : 0;
    const Align usual = across < .5F ? Left : across > .5F ? Right : Center;
    look.align = takeChoice(element, "align", usual, {{"left", Left}, {"center", Center}, {"right", Right}});

    const std::string lines = element.take("lines");
    look.wraps = !lines.empty();
    // "lines" has three cases: left out, the text does not wrap; a number reserves the height of
    // that many lines; "any" wraps and lets the label grow with its text.
    box.blueprint.growsWithText = lines == "any";
    // Held by its top left corner, a label that grows does so downwards and leaves its first line
    // in place.
    if (box.blueprint.growsWithText) look.anchor = {0, 1};
    const bool counted = look.wraps && !box.blueprint.growsWithText;
    const bool variable = !box.blueprint.variable.empty();
    const Size text = measureText(look.text, look.fontSize);
    const float line = look.fontSize * kLineHeight;
    // A variable without text has nothing to measure yet, and wrapped text has no width of its
    // own, so both start from the stock width. Rounding up keeps measured text from being cut
    // short by a fraction.
    box.x.least = look.wraps || (variable && look.text.empty()) ? kSomeWidth : std::ceil(text.width);
    box.y.least = std::ceil(counted ? line * element.toNumber(lines) : std::max(line, text.height));
    return {.wide = true, .growsInRow = variable || look.wraps};
  }

  static Habits readButton(Element& element, Box& box) {
    using enum Style;
    const bool ptx = element.tag == "ptxbutton";
    Look& look = box.blueprint.look;
    look.kind = ptx ? Kind::PtxButton : Kind::Button;
    look.style = takeChoice(
        element, "style", ptx ? Frame : Primary,
        {{"primary", Primary}, {"plain", Plain}, {"tab", Tab}, {"close", Close}, {"frame", Frame}, {"none", None}});
    look.image = element.take("image");
    look.enabled = !element.takeFlag("disabled");
    look.selected = element.takeFlag("selected");
    box.blueprint.selector = element.take("on");
    if (look.style != None) {
      // The height is set first because square buttons copy it: "frame" is 88 by 88, "close" 56 by
      // 56, and the others 160 by 56. With "none" the caption and other children decide the size.
      box.y.least = look.style == Frame ? 88 : 56;
      box.x.least = look.style == Frame || look.style == Close ? box.y.least : 160;
    }
    takePadding(element, box, look.style == None ? 0 : 8);

    // The caption becomes an ordinary label child, so `read` gives it the same defaults and checks
    // as a written one. The button's "label" is the caption's variable, while its own "var" names
    // the button.
    Element caption{.tag = "label", .place = element.place, .includer = element.includer};
    caption.attributes = {
        {"text", element.take("text")}, {"var", element.take("label")}, {"size", element.take("size")}};
    if (!caption.attributes["text"].empty() || !caption.attributes["var"].empty()) {
      // Goes in front, so the button's written children come after it in order.
      element.children.insert(element.children.begin(), std::move(caption));
    }
    return {.growsInRow = look.style == Tab};
  }

  static void readSizing(Element& element, Box& box, const Setting& setting, Habits habits) {
    const auto readExtent = [&](Extent& extent, const char* length, const char* shift, float at, bool usuallyFills) {
      const std::string text = element.take(length);
      if (!text.empty() && text != "fill") extent.fixed = std::max(element.toNumber(text), 0.F);
      // A length that is given always wins over the habit: a number fixes it, with negative ones
      // raised to 0, and "fill" fills.
      extent.fills = text == "fill" || (text.empty() && usuallyFills);
      extent.shift = element.takeNumber(shift).value_or(0);
      extent.at = at;
    };
    const bool row = setting.flow == Flow::Row;
    const bool column = setting.flow == Flow::Column;
    // An element with an "at" does not fill by habit across its parent, since a child as long as
    // the room leaves nothing for `at` to share out. An explicit "fill" still applies.
    const bool free = !setting.at;
    // In a row only a scroll view is as tall as the row by habit; groups keep their natural height
    // there.
    const bool tall = habits.tall && free && (!row || box.blueprint.look.kind == Kind::Scroll);
    const Point at = setting.at.value_or(Point{.5F, .5F});
    readExtent(box.x, "w", "x", at.x, row ? habits.growsInRow : habits.wide && free);
    readExtent(box.y, "h", "y", at.y, column ? habits.growsInColumn : tall);
    // To fill along a row or a column is to grow.
    box.grow = std::max(element.takeNumber("grow").value_or((row ? box.x : box.y).fills ? 1.F : 0.F), 0.F);
  }

  void readTimeline(Element& element) {
    Timeline timeline{element.take("name"), element.takeNumber("seconds").value_or(0), element.takeFlag("loop")};
    element.finish();
    // The search covers only the timelines read so far, which is enough, as each is checked before
    // it is added.
    if (timeline.name.empty() || std::ranges::count(layout_.timelines, timeline.name, &Timeline::name) > 0) {
      element.fail("a timeline needs a name of its own");
    }
    for (Element& child : element.children) {
      using enum Track::Effect;
      // All attributes are read whatever the effect, with defaults of one full turn and a fade
      // from 1 to 0. The reference holds only until the next track is added, as the vector may
      // move its contents.
      const Track& track = timeline.tracks.emplace_back(
          Track{.effect = choose<Track::Effect>(
                    child, child.tag, {{"show", Show}, {"hide", Hide}, {"move", Move}, {"spin", Spin}, {"fade", Fade}}),
                .variable = child.take("var"),
                .by = {child.takeNumber("x").value_or(0), child.takeNumber("y").value_or(0)},
                .degrees = child.takeNumber("degrees").value_or(360),
                .from = child.takeNumber("from").value_or(1),
                .to = child.takeNumber("to").value_or(0)});
      child.finish();
      if (!variables_.contains(track.variable)) child.fail(fmt::format("there is no variable '{}'", track.variable));
    }
    layout_.timelines.push_back(std::move(timeline));
  }

  Layout& layout_;
  const Translator& translate_;
  std::set<std::string> variables_;
  std::vector<Element> timelines_;  ///< Read last, when all variables are known.
};

}  // namespace

// An entry ending in "*" matches by its beginning: "btn*" covers "btnClose" and "btn" itself.
// Others must match in full.
bool Layout::isAbsent(std::string_view wanted) const {
  return std::ranges::any_of(absent, [&](std::string_view entry) {
    return entry.ends_with('*') ? wanted.starts_with(entry.substr(0, entry.size() - 1)) : wanted == entry;
  });
}

// The index counts variables, not nodes; -1 means that the layout has no such variable.
int Layout::variableIndex(std::string_view variable) const {
  const auto found = variables.find(variable);
  return found == variables.end() ? -1 : found->second;
}

// Fragments are expanded first, so the reader sees a single tree and its check for repeated
// variables covers them too.
Layout parseLayout(std::string_view name, const LayoutSource& source, const LayoutFinder& fragments,
                   const Translator& translate) {
  Layout layout{.name = std::string(name), .path = source.path};
  Element root = expandLayout(source, fragments);
  Reader(layout, translate).readRoot(root);
  // Numbers the variables from 0, parents before children and siblings in order. The names are
  // unique by now, so the map grows by one each time and its size is the next free index. The
  // lambda is passed to itself because it cannot call itself by name.
  const auto number = [&](const auto& self, Blueprint& blueprint) -> void {
    if (!blueprint.variable.empty()) {
      blueprint.variableIndex = static_cast<int>(layout.variables.size());
      layout.variables.emplace(blueprint.variable, blueprint.variableIndex);
    }
    for (Blueprint& child : blueprint.children) self(self, child);
  };
  // Runs on the finished tree, since `arrange` builds the blueprints' children anew.
  number(number, layout.root);
  return layout;
}

}  // namespace qel::standin
