// Navigation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qel/host/host.h"

namespace qel {

/// Each operation posts a message, which the host carries out after the calling handler has returned.
class PageManager {
 public:
  explicit PageManager(const Host& host) : host_(host) {}

  void showPage(std::string_view name, bool popAll = true) const {
    post(MsgMainFrameChangePage{std::string(name), popAll});
  }
  void pushPage(std::string_view name) const { post(MsgMainFramePushPage{std::string(name)}); }
  void popPage(std::string_view name) const { post(MsgMainFramePopPage{std::string(name)}); }
  void refreshPage(std::string_view name) const { post(MsgMainFrameRefreshPage{std::string(name)}); }
  void showCover(std::string_view name) const { post(MsgMainFrameCoverShow{std::string(name)}); }
  void hideCover(std::string_view name) const { post(MsgMainFrameCoverHide{std::string(name)}); }

  /// The activity jump: changes to the hub, opened at the activity of that type.
  void showAdventure(int adventureType) const {
    host_.blackBoard.ToAdventruePageType = adventureType;
    showPage("AdventurePage");
  }

  /// Has the hub drop the entry of that activity tag.
  void removeAdventure(std::optional<int> tag) const {
    if (tag) post(MsgAdventureRemoveItem{*tag});
  }

  /// For a fight that an activity starts: the host rebuilds the hub when the battle scene has ended.
  void returnToHubAfterFight() const { host_.scenes.addRebuildPages("AdventurePage", RebuildMode::Base); }

  void showFight(std::string_view bytes, bool playback) const {
    host_.fight.setMessage(bytes);
    if (playback) host_.fight.setFightType(FightType::FT_Playback);
    showCover("FightPage");
  }

 private:
  void post(GameMessage message) const { host_.messages.sendMessageForScript(std::move(message)); }

  const Host& host_;
};

}  // namespace qel
