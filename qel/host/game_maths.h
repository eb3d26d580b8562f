// The host's text, time and number functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qel/host/node.h"

namespace qel {

class GameMaths : public Interface {
 public:
  /// "hh:mm:ss", the hours not reduced to a day.
  virtual std::string formatSecondsToTime(std::int64_t seconds) const = 0;
  /// A time as the server gives it, as its date, a blank and its time of day.
  virtual std::string formatTimeToDate(std::int64_t time) const = 0;
  /// Inserts line feeds so that no line is wider than `width` Chinese characters.
  virtual std::string stringAutoReturnForQel(std::string_view text, int width, int offset = 0) const = 0;
  /// The text with its placeholder, or its two, filled. What a placeholder looks like is the host's business.
  virtual std::string replaceStringOneForQel(std::string_view text, std::string_view value) const = 0;
  virtual std::string replaceStringTwoForQel(std::string_view text, std::string_view first,
                                             std::string_view second) const = 0;
  /// Whether a character takes four bytes.
  virtual bool isStringHasUTF8mb4(std::string_view text) const = 0;
  /// Characters, not bytes.
  virtual int calculateStringCharacters(std::string_view text) const = 0;
};

class StringConverter : public Interface {
 public:
  /// Silver as the game writes it.
  virtual std::string toString(std::int64_t silver) const = 0;
  /// White for a text that is no colour.
  virtual Color3B parseColor3B(std::string_view text) const = 0;
};

class ScriptMathToQel : public Interface {
 public:
  /// Takes the player's new silver total.
  virtual void modifySilverCoins(std::int64_t total) = 0;
  /// Keeps touches on the list from reaching what lies beneath.
  virtual void setSwallowsTouches(ScrollView& view) = 0;
  /// Opens the host's view of a player's line-up.
  virtual void showTeamBattleView(int playerId, int battleType, bool isNpc) = 0;
};

}  // namespace qel
