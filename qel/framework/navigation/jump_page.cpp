/*
 * Runs a jump in stages: a named condition may refuse it, the id is left where the target page
 * looks for it, and then the page is shown or pushed. Conditions and tab variables sit in tables
 * that are searched by name, so a new one needs only a row. The order matters: a refused jump
 * returns before anything is written to the board, and the id is in place before the page is asked
 * for. The two League pages skip the later stages and go through hooks.
 */
#include "qel/framework/navigation/jump_page.h"

#include "qel/framework/common/lookup.h"
#include "qel/framework/page/services.h"

namespace qel {
namespace {

constexpr int kArenaLevel = 5;

// The activity types with a condition of their own.
constexpr int kTimedActivity = 4;
constexpr int kFullTeamActivity = 5;
constexpr int kWorldBoss = 6;
constexpr int kFullTeam = 5;

// The unnamed int is there because every entry of JumpCondition shares one signature; only
// adventureOpen reads it.
bool canArena(const Services& services, int) { return services.player().level >= kArenaLevel; }

bool hasTeamBuff(const Services& services, int) {
  const TeamBuffItem* first = services.host().tables.teamBuffs.getTeamBuffItemByID(1);
  return first && services.player().level >= first->unlockLevel;
}

bool isOpen(const Services& services, const AdventureDefinition& activity) {
  switch (activity.adventureType) {
    case kTimedActivity: {
      // Both ends count as open: with beginTime 100 and endTime 200, the times 100 and 200 pass
      // and 201 fails.
      const auto now = services.host().procedure.getServerTime();
      return activity.beginTime <= now && now <= activity.endTime;
    }
    case kFullTeamActivity:
      return services.serverData().getBattleArraySize() >= kFullTeam;
    case kWorldBoss:
      // Without the setting the required level is 0.
      return services.player().level >= services.common().getSettingInt("WorldBossOpenLevel").value_or(0);
    default:
      return true;
  }
}

// The first listed activity of the type decides alone; a later one of the same type is not looked
// at. Items without a definition are skipped, and a type that is not listed counts as closed.
bool adventureOpen(const Services& services, int adventureType) {
  for (int index = 0; index < services.serverData().getAdventureItemInfoMapTotalNum(); ++index) {
    const auto* item = services.serverData().getAdventureItemInfoByIndex(index);
    const auto* activity = item ? services.host().tables.adventures.getAdventureItemByID(item->adventureId) : nullptr;
    if (activity && activity->adventureType == adventureType) return isOpen(services, *activity);
  }
  return false;
}

bool hasLeagua(const Services& services, int) {
  const auto& HasLeagua = services.layer().hooks().HasLeagua;
  return HasLeagua && HasLeagua();
}

// Holds while a usable slot is free. A slot without a record is as free as one whose disciple id
// is 0.
bool hasTeamPosition(const Services& services, int) {
  for (int slot = 0; slot < services.serverData().getBattleEnableSize(); ++slot) {
    const UserBattleInfo* member = services.serverData().getUserBattleInfo(slot);
    if (!member || member->discipleId == 0) return true;
  }
  return false;
}

struct Condition {
  std::string_view name;
  bool (*holds)(const Services& services, int id);
};

constexpr Condition JumpCondition[] = {
    {"canArena", canArena},   {"hasTeamBuff", hasTeamBuff},         {"adventureOpen", adventureOpen},
    {"hasLeagua", hasLeagua}, {"hasTeamPosition", hasTeamPosition},
};

struct TabVariable {
  std::string_view pageName;
  std::string_view variable;
};

constexpr TabVariable kTabVariables[] = {
    {"ArenaPage", "ArenaPageTab"},     {"BuyPropsPage", "BuyPropsPageTab"},     {"EquipPage", "SellEquip"},
    {"PackagePage", "PackagePageTab"}, {"TaskSystemPage", "TaskSystemPageTab"},
};

/// Leaves the id where the page looks for it when it opens.
void prepare(const Services& services, std::string_view pageName, int id) {
  // For TeamPage with 6 usable slots, an id of -3 becomes 6 + 2 - 3 = 5, while 2 stays 2.
  BlackBoard& board = services.blackBoard();
  if (pageName == "AdventurePage") board.ToAdventruePageType = id;
  if (pageName == "DisciplePage") board.DisciplePageTab = id;
  // Below 0 it counts back from the end of the usable slots.
  if (pageName == "TeamPage") board.TeamShowIndex = id < 0 ? services.serverData().getBattleEnableSize() + 2 + id : id;
  // Comes before jumpPage asks for the page, so the request to open follows this one.
  if (pageName == "TaskSystemPage") services.pages().popPage("popAllPage");
  if (const auto* tab = findIf(kTabVariables, [&](const auto& entry) { return entry.pageName == pageName; })) {
    services.common().setBlackBoardVariable(tab->variable, id);
  }
}

/// The League opens its own pages. Null for any other page.
const std::function<void()>* leagueOpener(const Hooks& hooks, std::string_view pageName) {
  // Gives the hook's address, not its value, so that the caller can tell a League page with an
  // unset hook from an ordinary page.
  if (pageName == "LianMengBattlePage") return &hooks.GoToLianMengBattlePage;
  if (pageName == "LianMengTotem") return &hooks.LianMeng_gotoTotem;
  return nullptr;
}

}  // namespace

bool jumpPage(FeatureLayer& layer, std::string_view pageName, int id, JumpType type, std::string_view condition,
              std::string_view failureText) {
  const Services services(layer);
  const auto* test = findIf(JumpCondition, [&](const Condition& entry) { return entry.name == condition; });
  // An empty or unknown name finds no entry, so the test is skipped and the jump goes on.
  if (test && !test->holds(services, id)) {
    services.noticeText(failureText.empty() || failureText == "none" ? services.text("@CannotJumpPage") : failureText);
    return false;
  }
  // The id and the jump type have no effect here, and the result is true even when the hook is
  // unset.
  if (const auto* open = leagueOpener(layer.hooks(), pageName)) {
    if (*open) (*open)();
    return true;
  }
  prepare(services, pageName, id);
  if (type == JumpType::ChangePage) services.pages().showPage(pageName);
  if (type == JumpType::PushPage) services.pages().pushPage(pageName);
  return true;
}

}  // namespace qel
