// How a soul is shown: its colour, letter, badge, icon and attributes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "qel/framework/page/view.h"
#include "qel/host/host.h"

namespace qel::dragonsoul {

/// Fragments are shown in its colour.
inline constexpr int kBestQuality = 1;
inline constexpr int kWorstQuality = 4;
inline constexpr int kMaxAttributes = 2;

struct SoulAttribute {
  int type = 0;
  double value = 0;
};

using SoulAttributes = std::array<std::optional<SoulAttribute>, kMaxAttributes>;

/// Reads "2:40_1:200". An entry that is not two numbers leaves its place empty; more than two entries give none.
SoulAttributes readAttributes(std::string_view text);
/// How many of the entries that would be shown are not two numbers.
int countBadAttributes(std::string_view text);

/// A text in the colour of exactly that soul quality.
void setSoulText(const Host& host, const View& view, std::string_view label, std::string_view text, int quality);

/// Draws one soul into one layout. Not to be kept.
class SoulLook {
 public:
  SoulLook(const Host& host, const View& view, const DragonSoulData& soul) : host_(host), view_(view), soul_(soul) {}

  void name(std::string_view label) const { setSoulText(host_, view_, label, soul_.name(), soul_.quality()); }
  void letter(std::string_view label) const;
  void stars() const;
  /// Replaces the button's face, even by none, as a recycled view needs.
  void icon(std::string_view button) const;
  /// Leaves the button as it is when the soul has no icon.
  void iconIfAny(std::string_view button) const;
  /// The names go into the labels of that prefix, the values into "mAttributeNum1" and "mAttributeNum2". False, with
  /// nothing drawn, when one of the four is missing.
  bool attributePairs(std::string_view namePrefix) const;

  /// All that the rows of the bag, the equip page and the exchange have in common.
  void row() const;
  /// A cell of either grid.
  void cell() const;

 private:
  const Host& host_;
  View view_;
  const DragonSoulData& soul_;
};

}  // namespace qel::dragonsoul
