/*
 * Fills the four lookup tables by id from the host's configuration files; a later call skips the
 * tables that already have rows.
 */
#include "qel/helltrial/trial_tables.h"

#include "qel/framework/common/config_table.h"

namespace qel::helltrial {

void TrialTables::loadLocalData(const Host& host) {
  readTableOnce(host, "DisTrialStageConfig.txt", itemStageData, [](const TableRow& row) { return row.text(3); });
  readTableOnce(host, "DisTrialNpcConfig.txt", stageIconData, [](const TableRow& row) {
    return Guardian{row.text(1), row.text(2)};
  });
  readTableOnce(host, "DisTrialAttributeConfig.txt", DisTrialAttributeConfig, [](const TableRow& row) {
    // A percentage that cannot be read counts as 0.
    return BonusOffer{row.real(1).value_or(0), row.real(2).value_or(0), row.real(3).value_or(0)};
  });
  readTableOnce(host, "DisTrialHideConfig.txt", hideStageConfig, [](const TableRow& row) {
    // The group stays optional, so a guest without one is told apart from a guest of group 0.
    return Guest{row.text(1), row.number(3)};
  });
}

}  // namespace qel::helltrial
