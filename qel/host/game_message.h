// The messages of the host's bus.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace qel {

/// The host's numbering.
enum class GMsg {
  MSG_LOADINGFRAME_ENTERGAME = 0,
  MSG_MAINFRAME_CHANGEPAGE = 1,
  MSG_MAINFRAME_PUSHPAGE = 2,
  MSG_MAINFRAME_POPPAGE = 3,
  MSG_MAINFRAME_COVERSHOW = 4,
  MSG_MAINFRAME_COVERHIDE = 5,
  MSG_MAINFRAME_MSGSHOW = 6,
  MSG_CAREER_CHANGEPAGE = 7,
  MSG_FRIENDSPAGE_CHANGEPAGE = 8,
  MSG_LEAVEMSG_RECIEVEMSG = 9,
  MSG_FRIEND_DETAIL_RECICEVEMSG = 10,
  MSG_BUY_PROP_POPUPMSG = 11,
  MSG_FRIEND_DETAIL_DISPOSE = 12,
  MSG_CONTINUE_LOGIN_FLIPCARD = 13,
  MSG_ADVENTURE_PAGECHANGE = 14,
  MSG_SEVERINFO_UPDATE = 15,
  MSG_MAINFRAME_REFRESH = 16,
  MSG_ADVENTURE_REMOVEITEM = 17,
  MSG_ADVENTURE_TEACHEXPINIT = 18,
  MSG_PACKPREVIEW_SOURCE_MSG = 19,
  MSG_INSTRUCTION_NEXT = 20,
  MSG_FIGHT_END = 21,
  MSG_BUTTON_PRESSED = 22,
  MSG_TO_TAB = 23,
  MSG_FIGHTROUND_LOADSKILL = 24,
  MSG_RECHARGE_SUCCESS = 25,
  // Known by name only: a host maps these to its own numbers.
  MSG_ADVENTUREPAGE_HASCHANGE,
  MSG_UPDATE_LEAGUA_CONTRIBUTION,
  MSG_TITLE_STATUS_CHANGE,
  MSG_GOTO_PRIVATECHAT_FROM_LEAGUE,
};

/// The page replaces the main page.
struct MsgMainFrameChangePage {
  static constexpr GMsg id = GMsg::MSG_MAINFRAME_CHANGEPAGE;
  std::string pageName;
  bool needPopAllPage = true;  ///< The stacked pages close first.
};

/// The page opens on top.
struct MsgMainFramePushPage {
  static constexpr GMsg id = GMsg::MSG_MAINFRAME_PUSHPAGE;
  std::string pageName;
};

/// The page closes, and then subscribers hear of it. "popAllPage" closes every stacked page.
struct MsgMainFramePopPage {
  static constexpr GMsg id = GMsg::MSG_MAINFRAME_POPPAGE;
  std::string pageName;
};

/// Goes to every subscriber, which decides for itself whether the name concerns it.
struct MsgMainFrameRefreshPage {
  static constexpr GMsg id = GMsg::MSG_MAINFRAME_REFRESH;
  std::string pageName;
};

struct MsgMainFrameCoverShow {
  static constexpr GMsg id = GMsg::MSG_MAINFRAME_COVERSHOW;
  std::string pageName;
};

struct MsgMainFrameCoverHide {
  static constexpr GMsg id = GMsg::MSG_MAINFRAME_COVERHIDE;
  std::string pageName;
};

/// The activity hub drops the entry with this tag.
struct MsgAdventureRemoveItem {
  static constexpr GMsg id = GMsg::MSG_ADVENTURE_REMOVEITEM;
  int index = 0;
};

/// The activity hub has switched to the entry with this tag.
struct MsgAdventurePageHasChange {
  static constexpr GMsg id = GMsg::MSG_ADVENTUREPAGE_HASCHANGE;
  int index = 0;
};

struct MsgButtonPressed {
  static constexpr GMsg id = GMsg::MSG_BUTTON_PRESSED;
  std::string ptx;   ///< The button's layout file.
  std::string func;  ///< Its selector.
  int tag = 0;
};

struct MsgUpdateLeaguaContribution {
  static constexpr GMsg id = GMsg::MSG_UPDATE_LEAGUA_CONTRIBUTION;
  int leftContribution = 0;
  int totalContribution = 0;
};

struct MsgGoToPrivateChatPageFromLeague {
  static constexpr GMsg id = GMsg::MSG_GOTO_PRIVATECHAT_FROM_LEAGUE;
  std::string pageName;
};

/// Tells the pack preview page where its records come from.
struct MsgPackPreviewSourceMsg {
  static constexpr GMsg id = GMsg::MSG_PACKPREVIEW_SOURCE_MSG;
  int index = 0;
};

/// The title bar redraws from the player's record.
struct MsgTitleStatusChange {
  static constexpr GMsg id = GMsg::MSG_TITLE_STATUS_CHANGE;
};

/// The new player's guide goes on.
struct MsgInstructionNext {
  static constexpr GMsg id = GMsg::MSG_INSTRUCTION_NEXT;
};

struct MsgFightEnd {
  static constexpr GMsg id = GMsg::MSG_FIGHT_END;
};

struct MsgRechargeSuccess {
  static constexpr GMsg id = GMsg::MSG_RECHARGE_SUCCESS;
};

using GameMessage =
    std::variant<MsgMainFrameChangePage, MsgMainFramePushPage, MsgMainFramePopPage, MsgMainFrameRefreshPage,
                 MsgMainFrameCoverShow, MsgMainFrameCoverHide, MsgAdventureRemoveItem, MsgAdventurePageHasChange,
                 MsgButtonPressed, MsgUpdateLeaguaContribution, MsgGoToPrivateChatPageFromLeague,
                 MsgPackPreviewSourceMsg, MsgTitleStatusChange, MsgInstructionNext, MsgFightEnd, MsgRechargeSuccess>;

inline GMsg getTypeId(const GameMessage& message) {
  return std::visit([](const auto& held) { return held.id; }, message);
}

/// The message as an `M`, or null when it is of another class.
template <class M>
const M* getTrueType(const GameMessage& message) {
  return std::get_if<M>(&message);
}

}  // namespace qel
