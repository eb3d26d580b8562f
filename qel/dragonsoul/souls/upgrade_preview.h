// The upgrade page's preview: the exp, levels and attributes that the chosen souls would give.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel/framework/page/view.h"
#include "qel/host/host.h"

namespace qel::dragonsoul {

/// Draws into the upgrade page's layout, where every gain blinks. Not to be kept.
class UpgradePreview {
 public:
  UpgradePreview(const Host& host, const View& view, const DragonSoulData& target)
      : host_(host), view_(view), target_(target) {}

  void show(std::int64_t getExp) const;

 private:
  int updateExpBar(std::int64_t getExp) const;
  void updateLevel(std::int64_t getLevel) const;
  void updateAttribute(std::int64_t getLevel) const;
  void setBlinking(std::string_view variable, bool blinking) const;

  const Host& host_;
  View view_;
  const DragonSoulData& target_;
};

}  // namespace qel::dragonsoul
