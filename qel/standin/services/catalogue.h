// The item catalogue, made from the sample's tables.
#pragma once

#include <map>
#include <utility>

#include "qel/host/res_manager.h"
#include "qel/standin/export.h"
#include "qel/standin/services/sample.h"

namespace qel::standin {

// Describes items, attributes and reward bags from tables that are read once, in the constructor.
// After that the lookups are const and work on the two maps alone.
class QEL_STANDIN_EXPORT Catalogue final : public ResManager {
 public:
  // The sample is needed only during this call; no reference to it is kept.
  explicit Catalogue(const Sample& sample);

  std::optional<ResInfo> getResInfoByTypeAndId(int type, int itemId, std::int64_t count, int partId = 0) const override;
  ResMainType getResMainType(int type) const override;
  /// "type:itemId:count", parted by commas.
  int getResInfoListByResBagStrCount(std::string_view bag) const override;
  // The index counts from 0; one out of range, a malformed entry or an unknown item gives nothing.
  std::optional<ResInfo> getResInfoListByResBagStrByIndex(std::string_view bag, int index) const override;
  std::string attrToString(int type) const override;
  std::string attrToString(int type, double value) const override;
  std::string attrValToString(int type, double value) const override;
  std::string getFrameNormalSpirte(int quality) const override;
  std::string getFrameSelectedSpirte(int quality) const override;
  std::string getQualityImageFile(int quality) const override;
  void setTabLabelAdapte(std::span<MenuItem* const> tabs, int selected) override;

 private:
  struct Attribute {
    std::string name;
    std::string unit;
  };

  // Keyed by main kind and item id, not by the full type number.
  std::map<std::pair<ResMainType, int>, ResInfo> items_;
  std::map<int, Attribute> attributes_;
};

}  // namespace qel::standin
