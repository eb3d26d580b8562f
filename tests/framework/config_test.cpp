// The configuration loaders and the activity text cache.
#include "qel/framework/common/activity_text_cache.h"
#include "qel/framework/config/config_manager.h"
#include "qel/framework/config/table_manager.h"
#include "qel/framework/feature_layer.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct Config : PageTest {
  // Hands out the one manager kept in the layer's state, so what one call has loaded is there for
  // the next.
  ConfigManager& config() { return layer().state<ConfigManager>(); }
};

TEST_F(Config, ToolsAreReadByColumnAndACellThatIsNoNumberIsEmpty) {
  // The header's letters match no field: cells are found by their position. "free" stands in the
  // price column and gives no value, while the cell 1:2:3 fills both include fields.
  setTable("Tools.txt",
           "itemID\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\tn\to\tp\n"
           "7\tname\ttext\tfree\t4\t5\tpage\tuse\ticon\tbody\t10\t11\t12\t1:2:3\t14\t15\n");
  const ToolRecord& tool = layer().state<TableManagerForQel>().ToolsList.at(0);
  EXPECT_THAT((std::array{tool.itemID, tool.price, tool.priceType, tool.operationType, tool.originPrice, tool.pageID,
                          tool.buyCountLimit, tool.isStone, tool.showInBag}),
              ElementsAre(7, std::nullopt, 4, 5, 10, 11, 12, 14, 15));
  EXPECT_THAT((Lines{tool.name, tool.describe, tool.jumpPage, tool.buttonString, tool.iconPic, tool.bodyPic,
                     tool.namePic, tool.includeStr, tool.includeOther}),
              ElementsAre("name", "text", "page", "use", "icon", "body", "none", "1:2:3", "1:2:3"));
}

TEST_F(Config, AReferHelpRowHasALineForEachOpenWishOfKnownDisciples) {
  // Rows 101 and 103 are open, with 1 and 2, and row 102 is not, with 0. Row 104 wishes for 999,
  // whom no one knows, and row x has no numeric key, so two lines remain.
  setTable("WishingTreeList.txt",
           "from\ta\tb\tc\td\topen\n101\t1:102:3:4\t1:x\t\t\t1\n102\t1:103:1\t\t\t\t0\n"
           "103\t1:101:1\t\t\t\t2\n104\t1:999:1\t\t\t\t1\nx\t1:101:1\t\t\t\t1\n");
  setTable("WishingTreeHelp.txt", "kind\ttitle\tcontent\n1\tA\t#v1#\nx\tB\tskipped\n3\tC\t#v1#>#v2#\n");
  // The row of kind 1 keeps its placeholder as written, the row of kind 3 is repeated for each
  // wish, and the row without a numeric kind is left out.
  EXPECT_EQ(config().getWishingTreeHelpInfo(), (HelpRows{{"A", "#v1#"}, {"C", "凌云霄>苏映雪\n岳千山>凌云霄"}}));
  // An item takes three numbers and ignores a fourth; reading stops at the first part that is no
  // number, so 1:x keeps only its 1.
  EXPECT_THAT(config().getWishingTreeCfg().at(101).options,
              ElementsAre(ConfigItem{1, 102, 3}, ConfigItem{1}, ConfigItem{}, ConfigItem{}));
}

TEST_F(Config, ATableIsReadOnce) {
  setTable("Exchanges.txt", "id\tfrom\tadd\tto\ttype\n5\t1:2:3\t4:5:6;7:8:9\t1:1:1\t2\n");
  const Exchange& exchange = config().getExchanges().at(5);
  EXPECT_THAT(exchange, testing::FieldsAre(ConfigItem{1, 2, 3}, ElementsAre(ConfigItem{4, 5, 6}, ConfigItem{7, 8, 9}),
                                           ElementsAre(ConfigItem{1, 1, 1}), 2));
  // With the table gone a second read would find nothing; the equal address shows that the first
  // result is handed out again and references to it stay good.
  sample().removeTable("Exchanges.txt");
  EXPECT_EQ(&config().getExchanges().at(5), &exchange);
}

TEST_F(Config, ARecordWithoutAKeyGoesUnderItsRow) {
  setTable("Some.txt", "id\tname\n9\tnine\nx\tother\n");
  using Records = ConfigManager::Records;
  // The last argument names the key column. Its 9 becomes a key, but x is no number, so that
  // record goes under its row, 2. Without a key column all records are numbered by row, from 1.
  EXPECT_EQ(config().loadCfg("Some.txt", {{"name", 1}}, 0),
            (Records{{2, {{"name", "other"}}}, {9, {{"name", "nine"}}}}));
  EXPECT_EQ(config().loadCfg("Some.txt", {{"id", 0}}), (Records{{1, {{"id", "9"}}}, {2, {{"id", "x"}}}}));
}

// The keys name the stored texts of activity 22, and held stands for what a page has in memory.
struct TextCache : PageTest {
  ActivityTextCache cache{host()};
  ActivityTextCache::Keys keys = ActivityTextCache::makeKeys(22);
  ActivityTexts held;
};

TEST_F(TextCache, AsksUntilEveryCachedNameIsStored) {
  // A result of 1 means there is still something to ask for, 0 that all names in the keys are
  // stored.
  EXPECT_EQ(cache.loadTexts(keys, held), 1);
  EXPECT_EQ(held.version, 1);
  cache.saveTexts(keys, held, {.help = "help", .head = "head", .version = 7}, SaveForm::Everything);
  EXPECT_EQ(host().userDefault.getString("AdventureHead_22"), "head");

  ActivityTexts later{.tail = "kept"};
  // No tail has been stored yet, so the page still has to ask. The load fills what it finds and
  // leaves the given tail alone.
  EXPECT_EQ(cache.loadTexts(keys, later), 1);
  EXPECT_THAT(later, testing::FieldsAre("help", "head", "kept", 7));
  EXPECT_EQ(cache.loadTexts(ActivityTextCache::makeKeys(22, CachedNames::HelpAndVersion), later), 0);
  EXPECT_EQ(cache.loadTexts(ActivityTextCache::makeKeys(2, CachedNames::HelpAndVersion), later), 1);
  cache.saveTexts(keys, held, {.tail = "tail"}, SaveForm::OnlyChanged);
  EXPECT_EQ(cache.loadTexts(keys, later), 0);

  set("default.AdventureVersion_22", "spoilt");
  EXPECT_EQ(cache.loadTexts(keys, later), 1);
  // A stored version that is no number counts as missing, and the 7 from the load before stays.
  EXPECT_EQ(later.version, 7);
}

TEST_F(TextCache, TheFormsDifferInWhatTheyDoWithAnUnchangedReply) {
  const struct {
    SaveForm form;
    const char* stored;
    // The cases run on one store that starts empty, so they go from the form that writes least to
    // the one that writes most. The reply equals what is held: the first form writes nothing, the
    // second skips only the help, and the third writes all three and flushes twice.
    std::size_t flushes;
  } cases[] = {
      {SaveForm::OnlyChanged, "", 0}, {SaveForm::ChangedHelp, "head3", 1}, {SaveForm::Everything, "helphead3", 2}};
  held = {.help = "help", .head = "head", .version = 3};
  for (const auto& [form, stored, flushes] : cases) {
    cache.saveTexts(keys, held, {.help = "help", .head = "head", .version = 3}, form);
    const UserDefault& store = host().userDefault;
    EXPECT_EQ(store.getString(keys.help) + store.getString(keys.head) + store.getString(keys.version), stored);
    EXPECT_EQ(calls(), Lines(flushes, "flush"));
  }
}

}  // namespace
}  // namespace qel
