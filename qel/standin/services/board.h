// The blackboard.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "qel/host/black_board.h"
#include "qel/standin/export.h"

namespace qel::standin {

/// As strict as the contract allows: adding keeps a variable that exists, and setting makes none.
class QEL_STANDIN_EXPORT Board final : public BlackBoard {
 public:
  bool hasVarible(std::string_view key) const override { return values_.contains(key); }
  void addVarible(std::string_view key, std::string_view value) override { values_.emplace(key, value); }
  void setVarible(std::string_view key, std::string_view value) override;
  void delVarible(std::string_view key) override;
  std::string getVarible(std::string_view key) const override { return std::string(valueOf(key)); }
  unsigned getVaribleAsUint(std::string_view key) const override;
  bool getVaribleAsBool(std::string_view key) const override { return getVaribleAsUint(key) != 0; }

  /// Adds or sets.
  void put(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }

 private:
  std::string_view valueOf(std::string_view key) const;

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace qel::standin
