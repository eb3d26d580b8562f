// The readers of outside texts: reward and gift strings, help texts, JSON statuses and numbers.
#include <cstdint>
#include <string>

#include "qel/framework/common/json.h"
#include "qel/framework/page/services.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built at the first input and kept for all later ones, so state can carry over.
  static qel::standin::Driver game(qel::fuzz::fuzzSample(), {});
  const std::string text(data, data + size);
  const qel::Services services(game.layer());

  services.rewards().showResInfoByRewardContent(text, 1);
  // The argument of `value_or` is evaluated in any case, so both readers see every text.
  services.rewards().onShowRewardInfo(qel::getGiftContent(text).value_or(qel::getResTable(text)), {});
  services.popups().goHelpPage(text);
  if (const auto object = qel::json::decode(text)) object->number("c");
  // The text serves as pattern and as argument. `substr` from 0 is valid even for an empty text.
  qel::fill(text, {text.substr(0, 16), qel::toInt64(text).value_or(0), qel::stringToInt(text)});
  qel::toReal(text);

  // Pages that this input opened must not pile up under the next.
  game.close("popAllPage");
  qel::fuzz::abortOnFault(game);
  for (const auto take : {&qel::standin::Driver::log, &qel::standin::Driver::messages, &qel::standin::Driver::calls}) {
    (game.*take)();
  }
  return 0;
}
