// The names under which the host's main frame may open our pages. Pages inside the activity hub or inside another
// page need no entry. A name added here is counted with the others; a feature may instead pass its page's name to
// `registerScriptPage` in its own `install`.
#pragma once

#include <array>
#include <string_view>

namespace qel {

inline constexpr auto IncScriptPage = std::to_array<std::string_view>({
    // Common popups.
    "GoodsShowListPage",
    "GoodsShowSinglePage",
    "CommonHelpPage",
    "SimpleMessagePage",
    "MessageBoxPopupPage",
    "CommonPopupPageConfirmAndClose",
    // Contest popups.
    "TournamentRewardPage",
    "TournamentRankPage",
    // Login and growth activities.
    "AccumulationLogin",
    "GrowthRewardPage",
    "LevelUpRewardPage",
    "ContinueCheckinLoginPage",
    "OnlineRewardPage",
    // Rankings, rewards, sales and draws.
    "AdventureRank",
    "RechargeFeedback",
    "RewardViewPage",
    "GroupBuyPage",
    "TimeCardsRecruitResPage",
    "AddCountPage",
    "LimitSalePage",
    "AstrologyPage",
    "AstrologyRewardPage",
    "BlackMarketPopup",
    "MonthCard2",
    "OpenServicePrivilegePage",
    // The lost connection.
    "ConnectFailedPage",
    // The treasure hunt.
    "SeekingTreasurePage",
    // The League.
    "LeagueApplyPage",
    "LeagueCreatePage",
    "LeagueHomePage",
    "LeagueListPage",
    "LeagueMemberPage",
    "LeagueWorshipPage",
    "LeagueManagerPage",
    "LeagueNoticeWritePage",
    "LeagueDeclarationPage",
    "LeagueSecretPage",
    "LeagueDissolutionPage",
    "LeagueRewardsShowPage",
    "LeagueChatPage",
    "LeagueBuildPage",
    "LeagueMessagePage",
    "LeagueMemOperationPage",
    "LeagueKickPage",
    "LeagueBuildLevelupPage",
    "LeagueShopPage",
    "LeagueAuctionPopUpPage",
    "LeagueShopDecisionPage",
    "LeagueBattlePage",
    "LeagueAuctionPopPage",
    "LeagueAuctionAbadonPage",
    "LeagueBattleAbandonPage",
    "LeagueBattleOpenBattlePage",
    "LeagueBattleRewardPage",
    "LeagueBattleStaticsPage",
    // Treasure hunts, the trial and plunder.
    "MirelTreasurePopupNotice",
    "PlanetTreasureGetPopup",
    "PlanetTreasureShowRewardPopup",
    "PlanetTreasureSeekPopup",
    "PlanetTreasureSeekPopupOne",
    "PlanetTreasureSeekPopupTen",
    "HellTrialPage",
    "HellTrialYesterdayAttr",
    "HelTrialRankPage",
    "PlanetPlunderPopUpPage",
    "PlanetPlunderFightReport",
    "HellTrialHundengNotEnough",
    "WarriorChallengeRefreshConfirmDialog",
    // Naming.
    "InstructionChooseName",
    "NewChangeNamePage",
    // The trial and the Wishstone collection.
    "HellTrialAddAttributePage",
    "RankingShowPage",
    "WishstoneCollectedRewardPage",
    "HellTrialMysteryConfirm",
    // Dragon souls.
    "DragonSoulPage",
    "DragonSoulUpgrade",
    "DragonSoulContainer",
    "DragonSoulExchange",
    "DragonSoulHelpPage",
    "DragonSoulExplainPage",
    "DragonSoulEquip",
    "DragonMultiSelectPage",
    "DragonSoulCommonInfo",
    "DragonSoulCommonInfoWithUpgrade",
    "DragonSoulGetPopup",
    "DragonSoulGetTenPopup",
    // The activity list, the shops and loading.
    "AdventurePopupPage",
    "MarketNavPage",
    "CommonLoadingPage",
});

}  // namespace qel
