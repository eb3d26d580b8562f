// Values that pages and the host leave for each other.
#pragma once

#include <string>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

/// A variable is a text. A number is written in decimal and a truth value as "true" or "false".
class BlackBoard : public Interface {
 public:
  virtual bool hasVarible(std::string_view key) const = 0;
  /// Adding is for a variable that does not exist, setting for one that does.
  virtual void addVarible(std::string_view key, std::string_view value) = 0;
  virtual void setVarible(std::string_view key, std::string_view value) = 0;
  /// An absent variable is ignored.
  virtual void delVarible(std::string_view key) = 0;
  /// Each reads a value of any form; an absent variable is empty, 0 and false.
  virtual std::string getVarible(std::string_view key) const = 0;
  virtual unsigned getVaribleAsUint(std::string_view key) const = 0;
  virtual bool getVaribleAsBool(std::string_view key) const = 0;

  // Read by the host's own pages when they open.
  int ToAdventruePageType = 0;
  int DisciplePageTab = 0;
  int TeamShowIndex = 0;
  int ShowTreasure = 0;
  int ShowSoul = 0;
  int ShowEquip = 0;
  int SellectHelpID = 0;  ///< The row of "TaskHelpTable.txt", from 1, that the task help popup shows.
  bool NeedChangeEquip = false;
  bool NeedChooseEquip = false;
};

}  // namespace qel
