// The values that tests and tours set and read by name.
#include <functional>
#include <utility>

#include "qel/framework/common/text.h"
#include "qel/standin/services/services.h"

namespace qel::standin {
namespace {

// Lets values be read and written as text under a name. `Services::get` and `Services::set` look
// the name up afresh with `valueNamed`, which returns a pair of closures over the live services,
// and then call one of them. Fixed names are tried first; after that a name without a dot means a
// field of the player, and one with a dot an entry found by key or number. The closures hold
// references, and some a view of the name, so they are meant to be used at once.
struct Value {
  std::function<std::string()> get;
  std::function<bool(std::string_view)> set;
};

template <class Number = int, class Get, class Set>
Value numeric(Get get, Set set) {
  // Both closures copy `get` and `set`, since the returned value outlives this call.
  return {[=] { return std::to_string(get()); },
          [=](std::string_view text) {
            const auto number = toInt64(text);
            // Refuses what `Number` cannot hold instead of cutting it down: 3000000000 is no
            // `int`, so the old value stays.
            if (!number || !std::in_range<Number>(*number)) return false;
            set(static_cast<Number>(*number));
            return true;
          }};
}

template <class Get, class Set>
Value textual(Get get, Set set) {
  return {get, [=](std::string_view text) {
            set(text);
            return true;
          }};
}

// `Number` is the field's own type, so the range check follows the field. The field is held by
// reference and must outlive the value.
template <class Number>
Value field(Number& number) {
  return numeric<Number>([&number] { return number; }, [&number](Number value) { number = value; });
}

Value field(std::string& text) {
  return textual([&text] { return text; }, [&text](std::string_view value) { text = value; });
}

// Takes "1", "true", "0" and "false" but reads back as "1" or "0". Any other text is refused and
// leaves the flag alone.
Value field(bool& flag) {
  return {[&flag] { return flag ? "1" : "0"; },
          [&flag](std::string_view text) {
            const bool on = text == "1" || text == "true";
            if (!on && text != "0" && text != "false") return false;
            flag = on;
            return true;
          }};
}

std::optional<Value> playerValue(UserBasicInfo& player, std::string_view name) {
  using P = UserBasicInfo;
  // One table can hold only members of one type, here `int`; the other fields are matched one by
  // one below.
  static constexpr std::pair<std::string_view, int P::*> kNumbers[] = {
      {"playerId", &P::playerId},
      {"level", &P::level},
      {"exp", &P::exp},
      {"viplevel", &P::viplevel},
      {"rechargenum", &P::rechargenum},
      {"goldcoins", &P::goldcoins},
      {"power", &P::power},
      {"maxpower", &P::maxpower},
      {"vitality", &P::vitality},
      {"maxvitality", &P::maxvitality},
      {"fightValue", &P::fightValue},
      {"heroSoul", &P::heroSoul},
      {"SoulJade", &P::SoulJade},
      {"dragonSoulFragment", &P::dragonSoulFragment},
      {"allianceId", &P::allianceId},
      {"personalAllianceContribution", &P::personalAllianceContribution},
  };
  for (const auto& [known, member] : kNumbers) {
    if (known == name) return field(player.*member);
  }
  if (name == "name") return field(player.name);
  if (name == "silvercoins") return field(player.silvercoins);
  if (name == "servertime") return field(player.servertime);
  if (name == "sex") {
    // A sex that is not set reads as 0, and writing, even 0, makes it set.
    return numeric([&player] { return player.sex.value_or(0); }, [&player](int sex) { player.sex = sex; });
  }
  return std::nullopt;
}

// Reads the first entry with this ID but writes to every one. Without an entry, writing changes
// nothing, so `numberedValue` offers this name only for an activity that is there.
Value tipCount(PlayerStore& store, int id) {
  const auto get = [&store, id] {
    const auto* item = store.getAdventureItemByAdventureId(id);
    return item ? item->tipCount : 0;
  };
  return numeric(get, [&store, id](int count) {
    for (auto& item : store.activities) {
      if (item.adventureId == id) item.tipCount = count;
    }
  });
}

Value activityOffered(PlayerStore& store, int id) {
  return numeric([&store, id] { return store.hasAdventureId(id) ? 1 : 0; },
                 [&store, id](int offered) {
                   // An activity already offered is left as it is, so setting 1 again does not
                   // reset its tip count.
                   if (offered && !store.hasAdventureId(id)) store.activities.push_back({id, id, 1});
                   if (!offered) std::erase_if(store.activities, [id](auto& item) { return item.adventureId == id; });
                 });
}

// A tool that the player does not hold reads as 0, and setting 0 removes it.
Value toolCount(PlayerStore& store, int id) {
  const auto get = [&store, id] {
    const auto* tool = store.getUserToolInfoByItemId(id);
    return tool ? tool->count : 0;
  };
  return numeric(get, [&store, id](int count) { store.setToolCount(id, count); });
}

Value lineUpSlot(PlayerStore& store, int slot) {
  const auto get = [&store, slot] {
    const auto* member = store.getUserBattleInfo(slot);
    return member ? member->discipleId : 0;
  };
  return numeric(get, [&store, slot](int discipleId) {
    // Makes room up to the slot; any slots added before it hold default members.
    if (slot >= store.getBattleArraySize()) store.lineUp.resize(slot + 1);
    store.lineUp[slot].discipleId = discipleId;
  });
}

/// "kind.number" or "kind.number.part".
std::optional<Value> numberedValue(PlayerStore& store, std::string_view name) {
  // Keeps a large number in a name from growing the line-up: slots 0 to 99 are accepted.
  static constexpr int kMostSlots = 100;
  const auto parts = Split(name, ".");
  const auto id = parts.size() == 2 || parts.size() == 3 ? toInt(parts[1]) : std::nullopt;
  if (!id) return std::nullopt;
  // A two-part name counts as having an empty part, so "bag.1" fits neither "size" nor "capacity",
  // and "tool.5.x" is no tool.
  const auto is = [&](std::string_view kind, std::string_view part = {}) {
    return parts[0] == kind && part == (parts.size() == 3 ? parts[2] : std::string_view());
  };
  if (is("tool")) return toolCount(store, *id);
  // Looking up a bag by name creates it if need be, even for reading. The new entry equals the
  // `Bag{}` that `bagOf` gives for a missing one.
  if (is("bag", "size")) return field(store.bags[*id].size);
  if (is("bag", "capacity")) return field(store.bags[*id].capacity);
  if (is("vipgift")) return field(store.vipGiftsBought[*id]);
  if (is("activity")) return activityOffered(store, *id);
  if (is("activity", "tips") && store.hasAdventureId(*id)) return tipCount(store, *id);
  if (is("lineup") && *id >= 0 && *id < kMostSlots) return lineUpSlot(store, *id);
  return std::nullopt;
}

/// "kind.key", where the key may hold further dots.
std::optional<Value> keyedValue(Services& s, std::string_view name) {
  // Cuts at the first dot only: "board.a.b" has the key "a.b". The key is a view into `name`.
  const auto key = name.substr(name.find('.') + 1);
  if (name.starts_with("board.")) {
    return textual([&s, key] { return s.blackBoard.getVarible(key); },
                   [&s, key](std::string_view text) { s.blackBoard.put(key, text); });
  }
  if (name.starts_with("default.")) {
    return textual([&s, key] { return s.userDefault.getString(key); },
                   [&s, key](std::string_view text) { s.userDefault.setString(key, text); });
  }
  if (name.starts_with("timer.")) {
    return numeric<std::int64_t>([&s, key] { return s.timers.getTimeLeft(key); },
                                 [&s, key](std::int64_t seconds) { s.timers.createTimeCalcultor(key, seconds); });
  }
  return numberedValue(s.serverData, name);
}

// Moves the clock by the difference in minutes and keeps the seconds. At 10:20:15, setting 45 adds
// 1500 seconds and gives 10:45:15; setting 75 runs on to 11:15:15.
Value minuteOfHour(TestClock& clock) {
  const auto get = [&clock] { return clock.localTime(clock.now()).minute; };
  return numeric(get, [&clock, get](int minute) { clock.set(clock.now() + (std::int64_t{minute} - get()) * 60); });
}

std::optional<Value> valueNamed(Services& s, std::string_view name) {
  if (name == "wechat") return field(s.libOS.weChatInstalled);
  if (name == "channel") return field(s.libOS.channel);
  if (name == "payment") return field(s.serverData.paymentStarts);
  // The dotted names here must come before the general rule for dots, which would look for a
  // number after "lineup." and find none.
  if (name == "lineup.slots") return field(s.serverData.lineUpSlots);
  if (name == "fragment.merges") return field(s.serverData.fragmentMerges);
  if (name == "fragment.books") return field(s.serverData.fragmentBooks);
  if (name == "minute") return minuteOfHour(s.clock);
  if (name == "time") {
    return numeric<std::int64_t>([&s] { return s.clock.now(); }, [&s](std::int64_t time) { s.clock.set(time); });
  }
  return name.find('.') == std::string_view::npos ? playerValue(s.serverData.player, name) : keyedValue(s, name);
}

}  // namespace

// False both for an unknown name and for a text that the value refuses.
bool Services::set(std::string_view name, std::string_view value) {
  const auto named = valueNamed(*this, name);
  return named && named->set(value);
}

std::optional<std::string> Services::get(std::string_view name) {
  const auto named = valueNamed(*this, name);
  return named ? std::optional(named->get()) : std::nullopt;
}

}  // namespace qel::standin
