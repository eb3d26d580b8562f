/*
 * Reads a table of buttons when installed and keeps it inside a listener for button presses. A
 * press is compared with the entries by `ptx` and `func`, and a match logs the entry's description
 * as an event, with the press's tag added where the entry asks for it.
 */
#include "qel/framework/listeners/analytics_manager.h"

#include "qel/framework/common/config_table.h"
#include "qel/framework/page/services.h"

namespace qel {
namespace {

struct CountedButton {
  std::string ptx;
  std::string func;
  bool withTag = false;
  std::string description;
};

/// Those numbered from 1 up to the first gap.
std::vector<CountedButton> readButtons(const Host& host) {
  std::map<int, CountedButton> byIndex;
  readTableOnce(host, "AnalyticsButtonConfig.txt", byIndex, [](const TableRow& row) {
    // Just the exact text "0" turns the tag off; an empty cell turns it on.
    return CountedButton{row.text(1), row.text(2), row.text(3) != "0", row.text(4)};
  });
  std::vector<CountedButton> buttons;
  for (int index = 1; byIndex.contains(index); ++index) buttons.push_back(std::move(byIndex[index]));
  return buttons;
}

}  // namespace

void AnalyticsByDescriptionAndTag(const Host& host, std::string_view description, int tag) {
  host.libOS.analyticsLogEvent(fmt::format("{}_tag:{}", description, tag));
}

void installAnalyticsManager(FeatureLayer& layer) {
  const Host& host = layer.host();
  Services(layer).listen<MsgButtonPressed>([&host, buttons = readButtons(host)](const MsgButtonPressed& press) {
    for (const CountedButton& button : buttons) {
      // The loop goes on after a match, so two entries for the same button log two events per
      // press.
      if (button.ptx != press.ptx || button.func != press.func) continue;
      if (button.withTag) {
        AnalyticsByDescriptionAndTag(host, button.description, press.tag);
      } else {
        host.libOS.analyticsLogEvent(button.description);
      }
    }
  });
}

}  // namespace qel
