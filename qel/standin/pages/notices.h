// Notices that show for a moment above everything.
#pragma once

#include <memory>

#include "qel/host/message_box_page.h"
#include "qel/standin/export.h"
#include "qel/standin/scene/scene_node.h"
#include "qel/standin/services/journal.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT Notices final : public MessageBoxPage {
 public:
  explicit Notices(Stage& stage);

  void Msg_Box(std::string_view text, std::optional<Color3B> color = std::nullopt) override;
  void Msg_Box_Lan(std::string_view key) override { Msg_Box(key); }

  Journal shown;  ///< As they were given.

 private:
  Stage& stage_;
  std::shared_ptr<SceneNode> holder_;
};

}  // namespace qel::standin
