/*
 * Fills the trial's tables from their text files and looks after the pages embedded in its
 * screens. Those pages are held by weak pointers, so each use locks the pointer first and skips a
 * page that is already gone.
 */
#include "helltrial/trial_state.h"

#include <utility>

#include "framework/common/config_table.h"

namespace qel::helltrial {

void TrialTables::loadLocalData(const Host& host) {
  readTableOnce(host, "DisTrialStageConfig.txt", itemStageData, [](const TableRow& row) { return row.text(3); });
  readTableOnce(host, "DisTrialNpcConfig.txt", stageIconData, [](const TableRow& row) {
    return Guardian{row.text(1), row.text(2)};
  });
  readTableOnce(host, "DisTrialAttributeConfig.txt", DisTrialAttributeConfig, [](const TableRow& row) {
    // A cell that holds no number becomes 0.
    return BonusOffer{row.real(1).value_or(0), row.real(2).value_or(0), row.real(3).value_or(0)};
  });
  readTableOnce(host, "DisTrialHideConfig.txt", hideStageConfig, [](const TableRow& row) {
    return Guest{row.text(1), row.number(3)};
  });
}

void TrialScreens::leaveFightScreen(Node& container) {
  // The embedded pages are unloaded while the container still holds its children; removing those
  // first could destroy the pages before `unload` reaches them.
  unload(redNode);
  for (auto& lamp : soulLight) unload(lamp);
  unload(mysteryAnimationNode);
  container.removeAllChildren();
}

void emptyHolder(const View& view, std::string_view holder) {
  if (Node* node = view.node(holder)) node->removeAllChildren();
}

void unload(std::weak_ptr<Page>& embedded) {
  // The caller's pointer is emptied first, so a second call does nothing.
  if (const auto page = std::exchange(embedded, {}).lock()) page->container().unload();
}

void play(const std::weak_ptr<Page>& embedded, std::string_view timeline) {
  if (const auto page = embedded.lock()) page->view().runAnimation(timeline);
}

}  // namespace qel::helltrial
