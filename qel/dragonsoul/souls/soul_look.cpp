/*
 * Turns a soul's quality and its attribute text into labels, images and visibility on a view.
 * Qualities go through one fixed table and attribute texts through one parser, so the rows, the
 * cells and the upgrade page agree on what counts as readable. A quality or an attribute that
 * cannot be read is never an error: its part is hidden or left as it was. The composite methods,
 * row and cell, are built from the single-part ones.
 */
#include "qel/dragonsoul/souls/soul_look.h"

#include <algorithm>
#include <array>
#include <string>

#include "qel/framework/common/common.h"
#include "qel/framework/common/lookup.h"

namespace qel::dragonsoul {
namespace {

struct QualityLook {
  std::string_view letter;
  std::string_view badge;
  std::string_view stars;
};

// Quality 1 gives the first entry, "S", and 4 the last, "C"; any other gives null, which callers
// must test. The subtraction is done in 64 bits so that an extreme quality cannot overflow.
const QualityLook* lookOf(int quality) {
  static constexpr std::array<QualityLook, kWorstQuality> kLooks{{{"S", "person/u_qA.png", "mStar5"},
                                                                  {"A", "person/u_qB.png", "mStar4"},
                                                                  {"B", "person/u_qC.png", "mStar3"},
                                                                  {"C", "person/u_qD.png", "mStar2"}}};
  return elementAt(kLooks, std::int64_t{quality} - kBestQuality);
}

// "2:40" gives type 2 and value 40. "2" alone has no value and gives nothing; fields after the
// second are ignored.
std::optional<SoulAttribute> readAttribute(std::string_view entry) {
  const auto fields = SplitEx(entry, ":");
  const auto type = toInt(fields.front());
  const auto value = fields.size() > 1 ? toReal(fields[1]) : std::nullopt;
  return type && value ? std::optional(SoulAttribute{*type, *value}) : std::nullopt;
}

}  // namespace

SoulAttributes readAttributes(std::string_view text) {
  SoulAttributes attributes;
  const auto entries = SplitEx(text, "_");
  // The size test also guards the array: transform writes one place per entry, and a third would
  // land past the end. With a single entry the second place stays empty.
  if (entries.size() <= attributes.size()) std::ranges::transform(entries, attributes.begin(), readAttribute);
  return attributes;
}

int countBadAttributes(std::string_view text) {
  const auto entries = SplitEx(text, "_");
  // More than two entries are not shown at all, so none is counted as bad. "2:40_x" counts one.
  if (std::ssize(entries) > kMaxAttributes) return 0;
  return static_cast<int>(std::ranges::count_if(entries, [](auto entry) { return !readAttribute(entry); }));
}

void setSoulText(const Host& host, const View& view, std::string_view label, std::string_view text, int quality) {
  view.setText(label, text);
  view.setColor(label, Common(host).getQualityColor(quality));
}

// An unknown quality still sets the colour but leaves the text.
void SoulLook::letter(std::string_view label) const {
  view_.setColor(label, Common(host_).getQualityColor(soul_.quality()));
  if (const QualityLook* look = lookOf(soul_.quality())) view_.setText(label, look->letter);
}

// Shows one node and hides none, so stars shown earlier on the same view stay.
void SoulLook::stars() const {
  if (const QualityLook* look = lookOf(soul_.quality())) view_.setVisible(look->stars, true);
}

void SoulLook::icon(std::string_view button) const {
  if (MenuItemPtx* item = view_.container().getVarMenuItemPtx(button)) {
    item->setPtxFile(host_.ptx.loadPtxFileNew(soul_.dynamicPic()));
  }
}

void SoulLook::iconIfAny(std::string_view button) const {
  const std::string layout = soul_.dynamicPic();
  MenuItemPtx* item = view_.container().getVarMenuItemPtx(button);
  // Empty and "none" both mean that the soul has no icon. A layout that fails to load also leaves
  // the old face.
  if (!item || layout.empty() || layout == "none") return;
  if (auto face = host_.ptx.loadPtxFileNew(layout)) item->setPtxFile(std::move(face));
}

bool SoulLook::attributePairs(std::string_view namePrefix) const {
  // All four labels are tested before the first is written, so a false result never leaves the
  // view half drawn.
  for (int number = 1; number <= kMaxAttributes; ++number) {
    if (!view_.label(numbered(namePrefix, number)) || !view_.label(numbered("mAttributeNum", number))) return false;
  }
  for (int number = 0; const auto& attribute : readAttributes(soul_.getAttribute())) {
    const std::string nameLabel = numbered(namePrefix, ++number);
    const std::string valueLabel = numbered("mAttributeNum", number);
    view_.setVisible({nameLabel, valueLabel}, attribute.has_value());
    if (!attribute) continue;
    std::string typeName = host_.resources.attrToString(attribute->type);
    std::erase(typeName, ':');
    view_.setText(nameLabel, typeName);
    view_.setText(valueLabel, host_.resources.attrValToString(attribute->type, attribute->value));
  }
  return true;
}

void SoulLook::row() const {
  view_.setText("mDSoulLevel", soul_.level());
  icon("mDSoulPic");
  name("mDSoulName");
  const QualityLook* look = lookOf(soul_.quality());
  // Hidden as well as shown, because a recycled row may still carry the badge of another soul.
  view_.setVisible("mDSoulQuality", look != nullptr);
  if (look) view_.setImage("mDSoulQuality", look->badge);
  view_.setText("mGradeValue", soul_.qualityLevel());
  // The number rises for empty places too, so an attribute keeps its own label: "x_1:200" hides
  // mDSoulExplain1 and fills mDSoulExplain2.
  for (int number = 0; const auto& attribute : readAttributes(soul_.getAttribute())) {
    const std::string label = numbered("mDSoulExplain", ++number);
    view_.setVisible(label, attribute.has_value());
    if (attribute) view_.setText(label, host_.resources.attrToString(attribute->type, attribute->value));
  }
}

void SoulLook::cell() const {
  name("mItemName");
  icon("mDragonSoulContent");
}

}  // namespace qel::dragonsoul
