// The bases of the league's pages: the shared state, and the bottom bar.
#pragma once

#include <string_view>

#include "qel/framework/page/common_page.h"
#include "qel/league/league.h"

namespace qel::league {

/// A blackboard variable that exists while the league home lies straight above the main page.
inline constexpr std::string_view kIsReturnMainPage = "IsReturnMainPage";

enum class ChatButton { Opens, Unhandled };

template <class Base>
class WithLeague : public Base {
 protected:
  using Base::Base;

  League& league() const { return this->layer().template state<League>(); }
  OwnLeague& ownLeague() const { return league().LeagueBasicInfo; }

  /// Opens another page in this one's place. Does nothing when it is this page.
  void replaceWith(std::string_view pageName) {
    if (pageName == this->name()) return;
    this->pages().pushPage(pageName);
    this->close();
  }

  /// For a page that is about to put the league home straight above the main page.
  void markReturnToMainPage() const {
    if (!this->blackBoard().hasVarible(kIsReturnMainPage)) this->blackBoard().addVarible(kIsReturnMainPage, "true");
  }

  /// A selector that the page has wired before keeps its own handler.
  void wireBottomBar(ChatButton chat) {
    this->onButton("onManage", [this] { this->pages().pushPage("LeagueManagerPage"); });
    this->onButton("onMem", [this] { replaceWith("LeagueMemberPage"); });
    this->onButton("onDynamic", [this] { replaceWith("LeagueMessagePage"); });
    this->onButton("onBack", [this] { replaceWith("LeagueHomePage"); });
    if (chat == ChatButton::Opens) this->onButton("onMsg", [this] { this->pages().pushPage("ChatPage"); });
  }

  /// The bar has one form for the league home and one for the pages behind it.
  void showBottomBar() const {
    const bool home = this->name() == "LeagueHomePage";
    this->view().setVisible("mMainBtnNode1", home);
    this->view().setVisible("mMainBtnNode2", !home);
  }
};

/// A league page with a dispatcher of its own. It logs its creation.
class LeaguePage : public WithLeague<Page> {
 protected:
  LeaguePage(const PageContext& context, std::string_view layout) : WithLeague(context, layout) { logCreation(); }
};

using LeagueCommonPage = WithLeague<CommonPage>;

}  // namespace qel::league
