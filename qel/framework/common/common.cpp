/*
 * Helpers that turn settings, blackboard variables, language texts and seconds into what a page
 * shows. They reach the host through `host_` and keep no state of their own between calls. Number
 * settings go through `loggedSetting`, which parses and logs, and quality settings are read under
 * a key made from the number. The time texts split their seconds with `TimeParts` and take their
 * unit names from the language table.
 */
#include "qel/framework/common/common.h"

#include <algorithm>

#include <fmt/core.h>

namespace qel {
namespace {

struct TimeParts {
  explicit TimeParts(std::int64_t time) : total(std::max<std::int64_t>(time, 0)) {}

  // Must stay declared before the parts, which are initialised from it in order of declaration.
  // Only the days are unbounded; the others are remainders: 90061 splits into 1 day, 1 hour, 1
  // minute and 1 second.
  std::int64_t total;
  std::int64_t days = total / (24 * 3600);
  std::int64_t hours = total / 3600 % 24;
  std::int64_t minutes = total / 60 % 60;
  std::int64_t seconds = total % 60;
};

}  // namespace

void Common::setStringForLabel(const View& view, LabelTexts texts) const {
  for (const auto& [name, text] : texts) {
    if (Label* label = view.label(name)) {
      label->setString(text.view());
    } else {
      // A missing label costs only its own text; the loop goes on with the next pair.
      host_.log.write(fmt::format("common:setStringForLabel====>{}", name));
    }
  }
}

void Common::setStringForTTFLabel(const View& view, LabelTexts texts) const {
  for (const auto& [name, text] : texts) {
    // Looked up among the container's own TTF label variables, not through `View::label`.
    if (Label* label = view.container().getVarLabelTTF(name)) {
      label->setString(text.view());
    } else {
      host_.log.write(fmt::format("common:setStringForTTFLabel====>{}", name));
    }
  }
}

// Defined here and not in the header, so it can be instantiated only in this file. The parser
// passed as `read` fixes `Number`.
template <class Number>
std::optional<Number> Common::loggedSetting(std::string_view key,
                                            std::optional<Number> (*read)(std::string_view)) const {
  const auto number = read(getSettingVar(key));
  if (!number) host_.log.write(fmt::format("The setting {} is not a number", key));
  return number;
}

std::optional<int> Common::getSettingInt(std::string_view key) const { return loggedSetting(key, toInt); }

std::optional<double> Common::getSettingReal(std::string_view key) const { return loggedSetting(key, toReal); }

float Common::getSettingSeconds(std::string_view key) const {
  constexpr double kLongest = 3600;
  // Clamped while still a double, then narrowed: -2 gives 0, 7200 gives 3600.
  return static_cast<float>(std::clamp(getSettingReal(key).value_or(0), 0.0, kLongest));
}

Color3B Common::getColorFromSetting(std::string_view key) const {
  return host_.converter.parseColor3B(getSettingVar(key));
}

Color3B Common::getQualityColor(int quality) const {
  return getColorFromSetting(numbered("FrameColor_Quality", quality));
}

std::string Common::getImageFileLargeQuality(int quality) const {
  return getSettingVar(numbered("ImageFileLargeQuality", quality));
}

std::string Common::getMemBgImageFileQuality(int quality) const {
  return getSettingVar(numbered("MemBgImageFileQuality", quality));
}

std::string Common::getQualityMaskImageFile(int quality) const {
  return getSettingVar(numbered("ImageFileQualityMask", quality));
}

void Common::setBlackBoardVariable(const TextArg& key, const TextArg& value) const {
  if (host_.blackBoard.hasVarible(key.view())) {
    host_.blackBoard.setVarible(key.view(), value.view());
  } else {
    host_.blackBoard.addVarible(key.view(), value.view());
  }
}

std::optional<std::string> Common::getBlackBoardVariable(std::string_view key) const {
  if (!host_.blackBoard.hasVarible(key)) return std::nullopt;
  return host_.blackBoard.getVarible(key);
}

std::optional<int> Common::getBlackBoardInt(std::string_view key) const {
  return toInt(getBlackBoardVariable(key).value_or(""));
}

int Common::getAdventureIdByTag(int tag) const {
  const auto* item = host_.serverData.getAdventureItemInfoByID(tag);
  return item ? item->adventureId : 0;
}

std::string Common::stringAutoReturn(std::string_view text, std::optional<int> width) const {
  if (!width || *width < 0) return std::string(text);
  std::string wrapped;
  // Each wrapped line gets a newline, and the last one is dropped below, so "a" and "b" join with
  // a single break between them. `pop_back` needs at least one line from `Split`.
  for (const auto line : Split(text, "\n")) wrapped += host_.maths.stringAutoReturnForQel(line, *width, 0) + '\n';
  wrapped.pop_back();
  return wrapped;
}

std::string Common::second2DateString(std::int64_t seconds) const {
  const TimeParts time(seconds);
  auto text = second2DateHourString(seconds);
  // Tests the total and not the minutes, so that a 0 inside the text is kept: 3605 gives 1 hour, 0
  // minutes, 5 seconds, while 45 gives the seconds alone.
  if (time.total >= 60) text += std::to_string(time.minutes) + getLanguageString("@Minute");
  return text + std::to_string(time.seconds) + getLanguageString("@Second");
}

std::string Common::second2DateHourString(std::int64_t seconds) const {
  const TimeParts time(seconds);
  std::string text;
  if (time.days > 0) text += std::to_string(time.days) + getLanguageString("@Days");
  // The total again: exactly one day, 86400, still shows 0 hours after its 1 day.
  if (time.total >= 3600) text += std::to_string(time.hours) + getLanguageString("@Hour");
  return text;
}

std::string Common::secondToDateXXYY(std::int64_t seconds) const {
  const TimeParts time(seconds);
  std::vector<std::string> parts;
  appendTimePart(parts, time.days, getLanguageString("@Days"));
  appendTimePart(parts, time.hours, getLanguageString("@Hour"));
  appendTimePart(parts, time.minutes, getLanguageString("@Minute"));
  appendTimePart(parts, time.seconds, getLanguageString("@Second"));
  if (parts.empty()) return getLanguageString("@TimeEnd");
  // Parts that are 0 were never appended, so the two need not be neighbouring units: 86405 gives 1
  // day and 5 seconds, while 3661 gives 1 hour and 1 minute and loses its second.
  return parts.size() == 1 ? parts[0] : parts[0] + parts[1];
}

std::string Common::activityTimeText(std::int64_t seconds) const {
  const TimeParts time(seconds);
  return fmt::format("{}{}{}{:02}{}{:02}{}{:02}{}", getLanguageString("@ActivityDescribe"), time.days,
                     getLanguageString("@Day"), time.hours, getLanguageString("@Hour"), time.minutes,
                     getLanguageString("@Minute"), time.seconds, getLanguageString("@Second"));
}

void Common::appendTimePart(std::vector<std::string>& parts, std::int64_t value, std::string_view unit,
                            bool allowZero) {
  // A negative value is left out even with `allowZero`.
  if (value > 0 || (allowZero && value == 0)) parts.push_back(fmt::format("{}{}", value, unit));
}

bool Common::isCrossDay(std::optional<std::int64_t> lastTime) const {
  // Without a last time there is no day to have crossed, so the answer is false.
  return lastTime && isDifferendDay(*lastTime, host_.procedure.getServerTime());
}

bool Common::isDifferendDay(std::int64_t time1, std::int64_t time2) const {
  const auto dateOf = [this](std::int64_t time) {
    const auto text = host_.maths.formatTimeToDate(time);
    // Keeps what stands before the first space, the date. With no space, `find` gives `npos` and
    // the whole text is compared.
    return text.substr(0, text.find(' '));
  };
  return dateOf(time1) != dateOf(time2);
}

void Common::setQualityColor(Node* node, int quality) const {
  if (!node) return host_.log.write("Error in common:setQualityColor==> node is nil");
  // `getQualityColor` takes the number as it is, so it is brought into range first: 0 or 9 becomes
  // 4.
  node->setColor(getQualityColor(getQuality(quality)));
}

void Common::setFrameQuality(MenuItemImage* button, int quality) const {
  if (!button) return host_.log.write("Error in common:setFrameQuality==> node is nil");
  button->setNormalImage(host_.resources.getFrameNormalSpirte(getQuality(quality)));
  button->setSelectedImage(host_.resources.getFrameSelectedSpirte(getQuality(quality)));
}

void Common::setScaleByResInfoType(Node* icon, int itemType, float scale) const {
  if (!icon) return host_.log.write("node is Null for set scale");
  const ResMainType kind = host_.resources.getResMainType(itemType);
  // The picture and the book of a disciple are both enlarged; with the default scale they get 1.2
  // in place of 0.4.
  const bool disciple = kind == ResMainType::DISCIPLE_TYPE || kind == ResMainType::DISCIPLE_BOOK;
  icon->setScale(disciple ? scale * 3 : scale);
}

void Common::setNodeVisible(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace qel
