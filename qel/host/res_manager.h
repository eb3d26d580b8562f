// The item catalogue.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qel/host/node.h"

namespace qel {

/// The coarse kind of a resource type. The host may answer with others.
enum class ResMainType {
  USER_PROPERTY_TYPE = 10,
  DISCIPLE_TYPE = 31,
  SOUL_TYPE = 32,
  DISCIPLE_BOOK = 33,
  SKILL_TYPE = 41,
  SKILL_BOOK = 42,
  EQUIP_TYPE = 50,
  TOOLS_TYPE = 60,
  DRAGON_SOUL_TYPE = 70,
  TREASURE_TYPE = 80,
};

/// The player's values as rewards: their resource type and their item ids.
inline constexpr int USER_PROPERTY = 11001;
inline constexpr int USER_PROPERTY_GOLD_COINS = 1001;
inline constexpr int USER_PROPERTY_SILVER_COINS = 1002;

/// How an item is shown.
struct ResInfo {
  int type = 0;
  int itemId = 0;
  std::int64_t count = 0;
  int quality = 0;
  std::string name;
  std::string icon;
  std::string typeName;
  std::string describe;
};

class ResManager : public Interface {
 public:
  /// Nothing for an item that the catalogue does not know.
  virtual std::optional<ResInfo> getResInfoByTypeAndId(int type, int itemId, std::int64_t count,
                                                       int partId = 0) const = 0;
  /// Maps a main type to itself.
  virtual ResMainType getResMainType(int type) const = 0;
  /// The entries of a resource bag text, from 0.
  virtual int getResInfoListByResBagStrCount(std::string_view bag) const = 0;
  virtual std::optional<ResInfo> getResInfoListByResBagStrByIndex(std::string_view bag, int index) const = 0;

  /// An attribute's name with its colon, its name and value, and its value alone.
  virtual std::string attrToString(int type) const = 0;
  virtual std::string attrToString(int type, double value) const = 0;
  virtual std::string attrValToString(int type, double value) const = 0;

  /// The images of an item frame, and the badge, of a quality.
  virtual std::string getFrameNormalSpirte(int quality) const = 0;
  virtual std::string getFrameSelectedSpirte(int quality) const = 0;
  virtual std::string getQualityImageFile(int quality) const = 0;

  /// Shows the tab of that number, from 1, as selected and the others as not. A tab may be null.
  virtual void setTabLabelAdapte(std::span<MenuItem* const> tabs, int selected) = 0;
};

}  // namespace qel
