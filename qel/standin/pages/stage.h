// The parts of the stand-in that open pages and carry messages and packets to them.
#pragma once

#include <string_view>

#include "qel/standin/export.h"
#include "qel/standin/pages/connection.h"
#include "qel/standin/pages/fights.h"
#include "qel/standin/pages/harshness.h"
#include "qel/standin/pages/host_pages.h"
#include "qel/standin/pages/hub.h"
#include "qel/standin/pages/late_answers.h"
#include "qel/standin/pages/main_page.h"
#include "qel/standin/pages/message_bus.h"
#include "qel/standin/pages/notices.h"
#include "qel/standin/pages/page_stack.h"
#include "qel/standin/pages/popups.h"
#include "qel/standin/pages/ptx_pages.h"
#include "qel/standin/pages/text_input.h"
#include "qel/standin/scene/scene.h"
#include "qel/standin/server/server.h"
#include "qel/standin/services/services.h"

namespace qel {
class FeatureLayer;
}

namespace qel::standin {

/// The children of the scene's root, from the bottom.
enum Depth { kMainDepth, kStackDepth, kCoverDepth, kBlockerDepth, kInputDepth, kNoticeDepth };

class QEL_STANDIN_EXPORT Stage {
 public:
  Stage(const Sample& data, Services& backing, Server& peer, Scene& screen);

  /// Queues the closing of what is in front: the text input, a cover, a stacked page or any main page but the host's.
  void back();
  /// Queues an action of a menu entry or a host page's button, such as "push RechargePage"; see docs/sample_data.md.
  void perform(std::string_view action);

  const Harshness& harshness() const { return harshness_; }
  /// Answers already held back stay so until their time or their release.
  void setHarshness(const Harshness& harshness);

  const Sample& sample;
  Services& services;
  Server& server;
  Scene& scene;
  FeatureLayer* layer = nullptr;  ///< Set before the first page opens.
  bool inBackground = false;      ///< The app is, and its pages are away from the player.

  MessageBus bus{*this};
  PageStack stack{*this};
  Connection connection{*this};
  LateAnswers late{*this};
  Notices notices{*this};
  TextInput input{*this};
  MainPage mainPage{*this};
  Hub hub{*this};
  HostPages hostPages{*this};
  Popups popups{*this};
  PtxPages ptx{*this};
  Fights fights{*this};

 private:
  Harshness harshness_;
};

}  // namespace qel::standin
