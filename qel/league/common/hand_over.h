// The end of handing the league to another member.
#pragma once

#include "qel/framework/page/page.h"
#include "qel/league/league.h"

namespace qel::league {

/// For the popup that hears the reply: the former leader is an ordinary member at once, before any push.
inline void finishHandOver(Page& popup) {
  popup.layer().state<League>().LeagueBasicInfo.post = LeaguePost::Member;
  popup.notice("@LeagueAbdicateSuccess");
  popup.close();
  popup.pages().refreshPage("LeagueMemberPage");
}

}  // namespace qel::league
