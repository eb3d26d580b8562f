/*
 * Turns a stage's record, with its table entry if there is one, into the look of a list row.
 * Everything goes through draw, which first undoes what an earlier stage left on the row, then
 * sets the parts common to all stages. An opened stage then gets its health bar; any other gets a
 * gray mask and, last, its opening condition. The masks put on rows are remembered weakly between
 * calls, which is how a reused row can be cleaned. The health arithmetic stands apart and needs no
 * row.
 */
#include "qel/league/dungeon/stage_painter.h"

#include <algorithm>
#include <utility>

#include "qel/framework/common/numbers.h"
#include "qel/league/league.h"

namespace qel::league {
namespace {

constexpr int GRAY_TAG = 54321;
constexpr int ZORDER = 100;
constexpr int kCoverMode = 1;
constexpr int kCoverZ = 200;

// Integer division in C++ cuts toward zero, which rounds a negative quotient up; this corrects it.
// For -7 and 2 the quotient is -3 with a remainder and differing signs, so the result is -4. The
// divisor must not be 0.
std::int64_t divideDown(std::int64_t dividend, std::int64_t divisor) {
  const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
  return dividend / divisor - (roundedUp ? 1 : 0);
}

}  // namespace

BossProgress bossProgress(std::int64_t total, std::int64_t left) {
  // Beyond this, a hundred times the damage could overflow; such numbers can spare their last eight bits.
  constexpr std::int64_t kLargest = std::int64_t{1} << 55;
  // Within the bound the damage is at most 2^56 in size, and a hundred times that still fits 64
  // bits. Dividing by 256 brings even the largest 64-bit value back to 2^55 or less, and hardly
  // alters the proportion.
  if (std::max(total, left) > kLargest || std::min(total, left) < -kLargest) {
    total /= 256;
    left /= 256;
  }
  // Tested after the scaling, which can itself make a small total 0: a total of 200 beside a left
  // of 2^56 becomes 0 and would be divided by below.
  if (total == 0) return {};
  const std::int64_t damage = total - left;
  // With total 1000 and left 1, 99900 / 1000 gives 99, not 100. With total 300 and left 450 the
  // damage is -150, the quotient -50, and the clamp makes it 0.
  return {.percent = std::clamp<std::int64_t>(divideDown(damage * 100, total), 0, 100),
          .ratio = fractionOf(damage, total)};
}

void StagePainter::draw(const Row& row, const AllianceBattleItem& stage, const StageConfig* config) {
  removeGrayMask(row);
  // The page writes the count-down into the open stage's row, and only while one runs.
  row.resetToLayout({"mCD"});
  // Shown again each time because drawCondition hides it for a stage whose level is not reached,
  // and the row may have shown such a stage before.
  row.setVisible("mCareerPlanetBtn", true);
  row.setText("mStatistics", text("@LeagueBattleStatics"));
  drawPlanet(row, config);
  row.setVisible("mOpenCareer", isOpened(stage));
  row.setVisible("mNotOpenCareer", statusOf(stage) == OpenStatus::NotOpened);
  row.setVisible("mLvNotEnoughCareer", false);
  if (isOpened(stage)) return drawOpened(row, stage);
  // The host makes the mask from the row as it stands, so it comes after the pictures and the marks.
  addGrayMask(row);
  // Comes last because it may hide the planet button and the not-open mark that were set above.
  drawCondition(row, config);
}

// The reset comes first so that a stage without a config or a picture path shows the layout's own
// pictures and name, not those of the row's previous stage.
void StagePainter::drawPlanet(const Row& row, const StageConfig* config) const {
  row.resetToLayout({"mCareerPlanetPic", "mLeagueCareerBG", "mCheckPointName"});
  if (config && !config->picPath.empty()) {
    row.setImage("mCareerPlanetPic", config->picPath);
    row.setImage("mLeagueCareerBG", config->BGPicPath);
  }
  // The cover is given the planet's content size, so it is made after the picture has been set.
  if (Sprite* planet = row.sprite("mCareerPlanetPic")) {
    Engine& engine = host().engine;
    engine.creatCoverSprite(*planet, engine.createSprite(setting("CoverSpriteForLeagueCareer")),
                            {{}, planet->getContentSize()}, kCoverMode, kCoverZ);
  }
  if (config) row.setText("mCheckPointName", config->barrierName);
}

void StagePainter::drawOpened(const Row& row, const AllianceBattleItem& stage) const {
  row.setVisible({"mNeedContributionTexNode", "mNeedLevelTexNode"}, false);
  row.setVisible("mAlreadyOpenNode", true);
  row.setVisible("mGiveUpNode", layer().state<League>().LeagueBasicInfo.post != LeaguePost::Member);
  const BossProgress progress = bossProgress(stage.bosstotalblood(), stage.bossleftblood());
  // The scale below is multiplied into the current one, so it must start from the layout's. With a
  // layout scale of 0.8 and half the health gone the bar gets 0.4; a redraw without the reset
  // would make it 0.2.
  row.resetToLayout({"mExpBar"});
  if (Node* bar = row.node("mExpBar")) bar->setScaleX(bar->getScaleX() * progress.ratio);
  row.setText("mExpNum", fmt::format("{}%", progress.percent));
}

void StagePainter::drawCondition(const Row& row, const StageConfig* config) const {
  row.setVisible({"mAlreadyOpenNode", "mNeedContributionTexNode", "mNeedLevelTexNode"}, false);
  if (!config || !config->limitLevel) return;
  // Reaching the limit is enough: with a limit of 3, level 3 shows the cost and level 2 shows the
  // level needed.
  if (layer().state<League>().getBuildLevelByType(LeagueBuildType::Battle) >= *config->limitLevel) {
    // The cost is text in the table. Text that does not parse as a number is shown as it stands.
    const auto cost = toInt64(config->needBuildValue);
    row.setVisible("mNeedContributionTexNode", true);
    row.setText("mOpenConsumptionNum",
                text("@LeagueBattleNeedBuildContribution", cost ? std::to_string(*cost) : config->needBuildValue));
  } else {
    row.setVisible({"mNotOpenCareer", "mCareerPlanetBtn"}, false);
    row.setVisible({"mLvNotEnoughCareer", "mNeedLevelTexNode"}, true);
    row.setText("mOpenLevelConditions", text("@LeagueBattleLevelUnlock", *config->limitLevel));
  }
}

// Takes off only masks whose parent is this row's holder; those on other rows stay.
void StagePainter::removeGrayMask(const Row& row) {
  const Node* holder = row.node("mControlContentNode");
  if (!holder) return;
  for (const auto& held : masks_) {
    if (const auto mask = held.lock(); mask && mask->getParent() == holder) mask->removeFromParent();
  }
  // Drops entries whose mask no longer exists, so the vector does not grow with every redraw.
  std::erase_if(masks_, [](const auto& mask) { return mask.expired(); });
}

void StagePainter::addGrayMask(const Row& row) {
  Node* holder = row.node("mControlContentNode");
  const Node* area = row.node("mCareerBattleCNode");
  if (!holder || !area) return;
  auto mask = host().engine.createGrayMaskForQel(*holder, area->getContentSize());
  mask->setTag(GRAY_TAG + row.record().mID);
  // Recorded before the move below empties the pointer, and held weakly so that this list does not
  // keep a mask alive after its row lets go of it.
  masks_.push_back(mask);
  holder->addChild(std::move(mask), ZORDER);
}

}  // namespace qel::league
