// The fixture of the soul pages' tests: four kinds of soul, and a player who holds none.
#pragma once

#include <utility>

#include <fmt/core.h>

#include "qel/dragonsoul/install.h"
#include "qel/standin/services/sample.h"
#include "qel/standin/services/services.h"
#include "tests/support/page_test.h"

namespace qel {

/// Item n is of quality n, and its level k needs 100 k exp. Item 5 has no icon and a broken first attribute; items 6
/// and 7 have qualities outside the four.
struct SoulTest : PageTest {
  SoulTest() : PageTest(dragonsoul::install) {
    setTable("DragonSouls.txt",
             "itemID\tname\tquality\tqualityLevel\tmaxLevel\torder\texchangePrice\tofferExp\tlevelExp\tattributes\t"
             "growth\tdynamicPic\n"
             "1\tS-soul\t1\t15\t5\t1\t201\t5000\t100\t2:40_5:4\t2:10\tSoulIcon7001\n"
             "2\tA-soul\t2\t12\t5\t3\t200\t150\t100\t1:300\t1:70\tSoulIcon7002\n"
             "3\tB-soul\t3\t8\t5\t2\t80\t30\t100\t1:1_2:2_3:3\t\tSoulIcon7003\n"
             "4\tC-soul\t4\t5\t5\t4\t0\t20\t100\t3:20\t\tSoulIcon7004\n"
             "5\tOdd\t4\t5\t5\t5\t0\t20\t100\tx:1_3:20\t\tnone\n"
             "6\tNo-soul\t0\t1\t5\t6\t0\t20\t100\t3:20\t\tSoulIcon7004\n"
             "7\tX-soul\t5\t1\t5\t7\t0\t20\t100\t3:20\t\tSoulIcon7004\n");
  }

  standin::PlayerStore& store() {
    if (!std::exchange(emptied_, true)) {
      standIn().services().serverData.dragonSouls.clear();
      standIn().services().dragonSouls.wearers.clear();
    }
    return standIn().services().serverData;
  }

  void hold(int id, int itemId, int level = 1, int exp = 0) { store().dragonSouls[id] = {id, itemId, level, exp}; }
  /// Exactly the souls 1 to `count`.
  void holdMany(int count) {
    store().dragonSouls.clear();
    for (int id = 1; id <= count; ++id) hold(id, 4);
  }
  void wear(int id, int battleIndex) { standIn().services().dragonSouls.wearers[id] = battleIndex; }
  std::string held() { return host().dragonSouls.store.getUserDragonSoulIds(); }
  std::string board(std::string_view variable) { return host().blackBoard.getVarible(variable); }
  ScrollView& scrollView(std::string_view variable) { return dynamic_cast<ScrollView&>(node(variable)); }
  Color3B qualityColor(int quality) {
    return host().converter.parseColor3B(host().settings.getSetting(fmt::format("FrameColor_Quality{}", quality)));
  }
  /// One label of every row, in reading order.
  Lines column(std::string_view label) {
    Lines texts;
    for (const int key : rowKeys()) texts.push_back(row(key).text(label));
    return texts;
  }

 private:
  bool emptied_ = false;
};

}  // namespace qel
