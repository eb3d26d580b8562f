// A row view that a refill binds to another row shows exactly what a view made for that row shows.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "qel/framework/common/text.h"
#include "qel/framework/lists/recycling_list.h"
#include "qel/game/game.h"
#include "qel/protocol/codec.h"
#include "qel/standin/pages/stage.h"
#include "qel/standin/scene/containers.h"
#include "qel/standin/scene/recycling_list.h"
#include "qel/standin/scene/scene.h"
#include "qel/standin/scene/scroll_view.h"
#include "qel/standin/server/script.h"
#include "tests/fuzz/page_visit.h"
#include "tests/game/page_in_game.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

namespace pb = google::protobuf;
using standin::Packet;
using standin::SceneNode;

// Variations of a reply. Each changes the rows of every list in it, at any depth, but most leave their first field,
// which is most often their key, so that a row of another state comes to lie where a row lay before. One takes the
// next row whole, for the lists whose first field is a kind or a state.

/// Changes a field of a row, the next row being given, and the row's place.
using Change = void (*)(pb::Message& row, const pb::FieldDescriptor& field, const pb::Message& next, int place);

/// The next row's value, of any type: the next row stripped of its other fields is merged in.
void takeNext(pb::Message& row, const pb::FieldDescriptor& field, const pb::Message& next, int /*place*/) {
  const pb::Reflection& reflection = *row.GetReflection();
  if (!reflection.HasField(next, &field)) return reflection.ClearField(&row, &field);
  std::unique_ptr<pb::Message> one(next.New());
  one->CopyFrom(next);
  std::vector<const pb::FieldDescriptor*> others;
  reflection.ListFields(*one, &others);
  for (const auto* other : others) {
    if (other != &field) reflection.ClearField(one.get(), other);
  }
  reflection.ClearField(&row, &field);
  row.MergeFrom(*one);
}

void unset(pb::Message& row, const pb::FieldDescriptor& field, const pb::Message& /*next*/, int /*place*/) {
  row.GetReflection()->ClearField(&row, &field);
}

/// A number moved by that much, or the other truth.
template <int By>
void move(pb::Message& row, const pb::FieldDescriptor& field, const pb::Message& /*next*/, int /*place*/) {
  const pb::Reflection& reflection = *row.GetReflection();
  switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32:
      return reflection.SetInt32(&row, &field, reflection.GetInt32(row, &field) + By);
    case pb::FieldDescriptor::CPPTYPE_INT64:
      return reflection.SetInt64(&row, &field, reflection.GetInt64(row, &field) + By);
    case pb::FieldDescriptor::CPPTYPE_UINT32:
      return reflection.SetUInt32(&row, &field, reflection.GetUInt32(row, &field) + By);
    case pb::FieldDescriptor::CPPTYPE_BOOL:
      return reflection.SetBool(&row, &field, !reflection.GetBool(row, &field));
    default:
      return;
  }
}

/// The next state in every other field, and unset in the others, which the next row has the other way round.
void checkered(pb::Message& row, const pb::FieldDescriptor& field, const pb::Message& next, int place) {
  (field.index() + place) % 2 == 1 ? move<1>(row, field, next, place) : unset(row, field, next, place);
}

/// Whether it changed anything. The fields of a row from `first` on are changed.
bool vary(pb::Message& message, Change change, int first) {
  const pb::Descriptor& type = *message.GetDescriptor();
  const pb::Reflection& reflection = *message.GetReflection();
  bool changed = false;
  for (int f = 0; f < type.field_count(); ++f) {
    const pb::FieldDescriptor& list = *type.field(f);
    if (list.cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
    if (!list.is_repeated()) {
      if (reflection.HasField(message, &list)) {
        changed |= vary(*reflection.MutableMessage(&message, &list), change, first);
      }
      continue;
    }
    const int count = reflection.FieldSize(message, &list);
    if (count == 0) continue;
    std::vector<std::unique_ptr<pb::Message>> before;
    for (int r = 0; r < count; ++r) before.emplace_back(reflection.GetRepeatedMessage(message, &list, r).New());
    for (int r = 0; r < count; ++r) before[r]->CopyFrom(reflection.GetRepeatedMessage(message, &list, r));
    for (int r = 0; r < count; ++r) {
      pb::Message& row = *reflection.MutableRepeatedMessage(&message, &list, r);
      const pb::Descriptor& rowType = *row.GetDescriptor();
      for (int c = first; c < rowType.field_count(); ++c) {
        const pb::FieldDescriptor& field = *rowType.field(c);
        if (!field.is_repeated()) change(row, field, *before[(r + 1) % count], r);
      }
      vary(row, change, first);
      changed |= row.SerializePartialAsString() != before[r]->SerializePartialAsString();
    }
  }
  return changed;
}

struct Reply {
  std::string name;
  Packet packet;
};

/// The reply as it came and those of its variations that differ from it and from each other.
std::vector<Reply> variationsOf(const standin::Server& server, const Packet& reply) {
  std::vector<Reply> replies{{"as sent", reply}};
  const auto message = server.newMessage(reply.opcode);
  if (!message || !protocol::parse(reply.bytes, *message)) return replies;
  const struct {
    const char* name;
    Change change;
    int first;
  } variations[] = {{"swapped", &takeNext, 1}, {"rotated", &takeNext, 0}, {"unset", &unset, 1},
                    {"one on", &move<1>, 1},   {"far on", &move<7>, 1},   {"checkered", &checkered, 1}};
  for (const auto& [name, change, first] : variations) {
    std::unique_ptr<pb::Message> varied(message->New());
    varied->CopyFrom(*message);
    if (!vary(*varied, change, first)) continue;
    Packet packet{reply.opcode, varied->SerializePartialAsString()};
    if (std::ranges::find(replies, packet, &Reply::packet) == replies.end()) replies.push_back({name, packet});
  }
  return replies;
}

/// Each ordered pair of distinct numbers below `count` once, as neighbours in one walk from 0 back to 0.
std::vector<int> everyPairInTurn(int count) {
  std::vector<std::vector<int>> unused(count);
  for (int from = 0; from < count; ++from) {
    for (int to = 0; to < count; ++to) {
      if (to != from) unused[from].push_back(to);
    }
  }
  std::vector<int> open{0};
  std::vector<int> walk;
  while (!open.empty()) {
    auto& next = unused[open.back()];
    if (next.empty()) {
      walk.push_back(open.back());
      open.pop_back();
    } else {
      open.push_back(next.back());
      next.pop_back();
    }
  }
  std::ranges::reverse(walk);
  return walk;
}

/// A row view by its list, in the page's drawing order, and its row's key and place.
using RowPlace = std::tuple<int, int, float, float>;
using Rows = std::map<RowPlace, std::vector<std::string>>;

void gatherScrolls(SceneNode& node, std::vector<standin::SceneScroll*>& found) {
  if (auto* scroll = dynamic_cast<standin::SceneScroll*>(&node)) found.push_back(scroll);
  for (const auto& child : node.children()) gatherScrolls(*child, found);
}

/// The tabs that are not chosen on opening: buttons of that style in the page's own layout.
std::vector<std::string> tabsOf(const standin::ScenePage& page) {
  std::vector<std::string> tabs;
  for (const auto& button : page.buttons()) {
    const standin::Look& look = button->look();
    if (look.style == standin::Style::Tab && !look.selected && !button->selector().empty()) {
      tabs.push_back(button->selector());
    }
  }
  return tabs;
}

/// The page in a game that plays its tour; `recycles` chooses whether the views of a list are bound to other rows, by
/// a build or a scroll, or each row has a view made for it at each build.
class Side : public PageInGame {
 public:
  Side(const standin::Sample& sample, const standin::SampleFile& tour, std::string page, bool recycles)
      : PageInGame(sample, tour, std::move(page)) {
    game().layer().state<RowViewReuse>() = {.on = recycles, .everyRow = !recycles};
  }

  standin::ScenePage* page() {
    auto pages = game().standIn().stage().scene.pages();
    const auto found = std::ranges::find(pages | std::views::reverse, page_, &standin::ScenePage::name);
    return found == (pages | std::views::reverse).end() ? nullptr : found->get();
  }

  /// Opens the page with the replies that its tour gave it, and then chooses the tab.
  void open(const std::string& tab) {
    visit_.open();
    if (!tab.empty() && page() && game().page(page_).canTap(tab)) game().page(page_).tap(tab);
    game().stillFrames();
  }

  void close() { visit_.close(); }

  /// Drags every list in sight on by the length of its view, as far as it goes; whether any of them moved.
  bool scrollOn() {
    bool moved = false;
    for (standin::SceneScroll* scroll : listsInSight()) {
      const Point before = scroll->getContentOffset();
      const Size view = scroll->getViewSize();
      scroll->dragBy({-view.width, view.height});
      moved |= scroll->getContentOffset() != before;
    }
    game().standIn().settle();
    return moved;
  }

  std::vector<Point> offsets() {
    std::vector<Point> found;
    for (const standin::SceneScroll* scroll : listsInSight()) found.push_back(scroll->getContentOffset());
    return found;
  }

  void scrollBack(const std::vector<Point>& offsets) {
    const auto lists = listsInSight();
    for (std::size_t i = 0; i < lists.size() && i < offsets.size(); ++i) lists[i]->setContentOffset(offsets[i]);
    game().standIn().settle();
  }

  /// The drawing of every row view that is bound to a row, in the lists in sight.
  Rows rows() {
    Rows found;
    standin::ScenePage* shown = page();
    if (!shown) return found;
    std::vector<standin::SceneScroll*> scrolls;
    gatherScrolls(*shown, scrolls);
    for (int list = 0; list < static_cast<int>(scrolls.size()); ++list) {
      if (!isInSight(*scrolls[list])) continue;
      for (const auto& child : SceneNode::of(scrolls[list]->getContainer()).children()) {
        const auto* view = dynamic_cast<const standin::SceneRow*>(child.get());
        const UixReViSvItemData* row = view ? view->getItemDate() : nullptr;
        if (row) found[{list, row->mID, row->m_ptPosition.x, row->m_ptPosition.y}] = view->drawing();
      }
    }
    return found;
  }

 private:
  static bool isInSight(const standin::SceneScroll& scroll) { return scroll.list() && scroll.isShown(); }

  std::vector<standin::SceneScroll*> listsInSight() {
    std::vector<standin::SceneScroll*> scrolls;
    if (standin::ScenePage* shown = page()) gatherScrolls(*shown, scrolls);
    std::erase_if(scrolls, [](const auto* scroll) { return !isInSight(*scroll); });
    return scrolls;
  }
};

/// The first line in which the two differ, side by side.
std::optional<std::pair<std::string, std::string>> firstDifference(const std::vector<std::string>& recycled,
                                                                   const std::vector<std::string>& fresh) {
  const auto [a, b] = std::ranges::mismatch(recycled, fresh);
  if (a == recycled.end() && b == fresh.end()) return std::nullopt;
  return std::pair{a == recycled.end() ? "nothing" : *a, b == fresh.end() ? "nothing" : *b};
}

/// The replies of the sample's rules and of the page's tour that the page hears, each with its variations. Only those
/// whose rows can be varied.
std::vector<std::vector<Reply>> repliesFor(Side& side, const std::vector<Packet>& scripted) {
  std::vector<std::vector<Reply>> replies;
  for (const Packet& reply : heardReplies(*side.page(), side.itsReplies(), scripted)) {
    auto varied = variationsOf(side.game().standIn().stage().server, reply);
    if (varied.size() > 1) replies.push_back(std::move(varied));
  }
  return replies;
}

/// Every page with a scroll view, in QEL_ROWS_PARTS parts.
struct RecycledRows : EveryPage {};

// Each page, on each of its tabs, is given the replies that fill its rows, varied, one after another so that each
// variation of a reply follows each other once. After each step, every row view must show what a view made for its row
// shows in a game that took the same steps.
TEST_P(RecycledRows, ShowWhatViewsMadeForTheirRowsShow) {
  const auto scripted = standin::scriptedPackets(projectSample());
  std::map<std::string, std::string> faults;  // The first of each page's lists and variables.
  std::set<std::string> pagesWithRows;
  int index = 0;
  for (const auto& [name, tour] : fuzz::pagesToCheck(projectSample())) {
    if (index++ % QEL_ROWS_PARTS != GetParam()) continue;
    Side recycled(projectSample(), *tour, name, true);
    recycled.open("");
    std::vector<standin::SceneScroll*> scrolls;
    if (recycled.page()) gatherScrolls(*recycled.page(), scrolls);
    if (scrolls.empty()) continue;
    const auto varied = repliesFor(recycled, scripted);
    std::vector<std::string> tabs = tabsOf(*recycled.page());
    tabs.insert(tabs.begin(), "");
    recycled.close();
    Side fresh(projectSample(), *tour, name, false);
    fresh.open("");
    fresh.close();
    const auto both = [&](auto step) {
      step(recycled);
      step(fresh);
    };

    const auto compare = [&](const std::string& tab, const std::string& step) {
      const Rows made = fresh.rows();
      for (const auto& [place, drawn] : recycled.rows()) {
        pagesWithRows.insert(name);
        const auto other = made.find(place);
        const auto difference =
            firstDifference(drawn, other == made.end() ? std::vector<std::string>{} : other->second);
        if (!difference) continue;
        const int list = std::get<0>(place);
        const auto line = trim(difference->first);
        faults.try_emplace(fmt::format("{} {} {}", name, list, line.substr(0, line.find(' '))),
                           fmt::format("{}{}{}, {}: the view of row {} in list {} shows\n{}\nwhere a view made for it "
                                       "shows\n{}",
                                       name, tab.empty() ? "" : " on ", tab, step, std::get<1>(place), list,
                                       difference->first, difference->second));
      }
    };
    // A list longer than its view is also scrolled through, and then back to where it was.
    const auto compareScrolled = [&](const std::string& tab, const std::string& step) {
      compare(tab, step);
      const auto start = recycled.offsets();
      constexpr int kMostViews = 50;
      for (int views = 1; views <= kMostViews; ++views) {
        const bool moved = recycled.scrollOn();
        fresh.scrollOn();
        if (!moved) break;
        compare(tab, fmt::format("{}, scrolled on by {} views", step, views));
      }
      recycled.scrollBack(start);
      fresh.scrollBack(start);
      compare(tab, step + ", scrolled back");
    };
    for (const auto& tab : tabs) {
      both([&](Side& side) { side.open(tab); });
      compareScrolled(tab, "opened");
      for (const auto& replies : varied) {
        const auto walk = everyPairInTurn(static_cast<int>(replies.size()));
        for (std::size_t step = 0; step < walk.size(); ++step) {
          const Reply& reply = replies[walk[step]];
          both([&](Side& side) { side.deliver(reply.packet); });
          compareScrolled(tab, fmt::format("reply {} {}{}", reply.packet.opcode, reply.name,
                                           step == 0 ? "" : " after it " + replies[walk[step - 1]].name));
        }
      }
      both([](Side& side) { side.close(); });
    }
  }
  for (const auto& [where, fault] : faults) ADD_FAILURE() << fault;
  if (!fuzz::checksOnePage()) {
    EXPECT_THAT(pagesWithRows, Not(IsEmpty()));
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, RecycledRows, testing::Range(0, QEL_ROWS_PARTS));

}  // namespace
}  // namespace qel
