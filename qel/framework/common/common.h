// The small helpers that pages of every feature share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel/framework/common/quality.h"
#include "qel/framework/common/text.h"
#include "qel/framework/export.h"
#include "qel/framework/page/view.h"
#include "qel/host/host.h"

namespace qel {

/// Holds nothing but the host, so it is made wherever it is needed.
class QEL_FRAMEWORK_EXPORT Common {
 public:
  using LabelTexts = std::initializer_list<std::pair<std::string_view, TextArg>>;

  explicit Common(const Host& host) : host_(host) {}

  /// As `View::setText`, but a label that the layout lacks is logged.
  void setStringForLabel(const View& view, LabelTexts texts) const;
  void setStringForTTFLabel(const View& view, LabelTexts texts) const;

  // Settings.
  std::string getSettingVar(std::string_view key) const { return host_.settings.getSetting(key); }
  /// A setting that is no such number is logged and gives nothing.
  std::optional<int> getSettingInt(std::string_view key) const;
  std::optional<double> getSettingReal(std::string_view key) const;
  /// The length of an action: from 0, which also stands for no number, to an hour.
  float getSettingSeconds(std::string_view key) const;
  Color3B getColorFromSetting(std::string_view key) const;
  /// The colour of exactly that quality, not brought into range.
  Color3B getQualityColor(int quality) const;
  std::string getImageFileLargeQuality(int quality) const;
  std::string getMemBgImageFileQuality(int quality) const;
  std::string getQualityMaskImageFile(int quality) const;

  /// Sets the variable, or adds it.
  void setBlackBoardVariable(const TextArg& key, const TextArg& value) const;
  std::optional<std::string> getBlackBoardVariable(std::string_view key) const;
  /// Nothing when the variable is absent or no number.
  std::optional<int> getBlackBoardInt(std::string_view key) const;

  /// 0 when the host holds no activity under the tag.
  int getAdventureIdByTag(int tag) const;

  // Texts.
  template <class... Values>
  std::string getLanguageString(std::string_view key, const Values&... values) const {
    return fill(host_.language.getString(key), {TextArg(values)...});
  }
  /// Wraps each line by itself; no width, or one below 0, leaves the text as it is.
  std::string stringAutoReturn(std::string_view text, std::optional<int> width) const;

  // Times. Seconds below 0 count as 0.
  /// From the largest unit needed down to the seconds: 1D0H1M1S.
  std::string second2DateString(std::int64_t seconds) const;
  /// Its days and hours alone; empty below an hour.
  std::string second2DateHourString(std::int64_t seconds) const;
  /// The two largest units that are not 0, or "@TimeEnd".
  std::string secondToDateXXYY(std::int64_t seconds) const;
  /// "@ActivityDescribe", the days, and the hours, minutes and seconds in two digits each.
  std::string activityTimeText(std::int64_t seconds) const;
  static void appendTimePart(std::vector<std::string>& parts, std::int64_t value, std::string_view unit,
                             bool allowZero = false);
  bool isCrossDay(std::optional<std::int64_t> lastTime) const;
  bool isDifferendDay(std::int64_t time1, std::int64_t time2) const;

  // Nodes. The first three log a node that is missing.
  void setQualityColor(Node* node, int quality) const;
  void setFrameQuality(MenuItemImage* button, int quality) const;
  /// A disciple's picture is small, and takes three times the scale.
  void setScaleByResInfoType(Node* icon, int itemType, float scale = 0.4F) const;
  static void setNodeVisible(Node* node, bool visible);

 private:
  template <class Number>
  std::optional<Number> loggedSetting(std::string_view key, std::optional<Number> (*read)(std::string_view)) const;

  const Host& host_;
};

}  // namespace qel
