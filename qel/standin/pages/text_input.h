// The system's text input.
#pragma once

#include <memory>
#include <string>

#include "qel/standin/export.h"
#include "qel/standin/scene/containers.h"

namespace qel::standin {

class Stage;

class QEL_STANDIN_EXPORT TextInput {
 public:
  explicit TextInput(Stage& stage) : stage_(stage) {}

  bool isOpen() const { return box_ != nullptr; }
  /// With an empty draft.
  void open();
  /// Sends nothing.
  void close();
  const std::string& draft() const { return draft_; }
  void setDraft(std::string text);
  /// Closes, and queues the draft for the page that listens.
  void confirm();

 private:
  Stage& stage_;
  std::shared_ptr<SceneContainer> box_;
  std::string draft_;
};

}  // namespace qel::standin
