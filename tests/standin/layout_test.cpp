// The layout language, and the variables that a container answers for.
#include "tests/standin/scene_fixture.h"

namespace qel::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Layouts = SceneFixture;

// Checks the sizes and places that the layout gives, with y counted up from the bottom. The
// padding leaves 380x280; the rows of 50 and 20 and two gaps of 20 leave 170 for the stack that
// grows.
TEST_F(Layouts, BoxesFlowGrowAndAnchor) {
  const auto page = show(R"(
    <column w="400" h="300" pad="10" gap="20">
      <row h="50" gap="10"><sprite var="a" w="40" h="30"/><label var="b" h="fill"/><node var="c" grow="3" h="10" at="top"/></row>
      <stack var="rest" grow="1"><sprite var="d" w="20" h="20" at="bottom right" x="-5" y="5"/></stack>
      <row h="20" align="spread"><node w="20"/><node var="e" w="20" h="20"/></row>
    </column>)");
  EXPECT_EQ(page->getContentSize(), (Size{400, 300}));
  EXPECT_EQ(page->find("a")->worldRect(), (Rect{{10, 250}, {40, 30}}));
  EXPECT_EQ(page->find("b")->worldRect(), (Rect{{60, 240}, {80, 50}}));
  // The only child that grows takes the whole rest of the row, whatever its number: 380 - 40 - 80
  // - 2 * 10 = 240. Its top edge is the row's, at 290, so it starts at 280.
  EXPECT_EQ(page->find("c")->worldRect(), (Rect{{150, 280}, {240, 10}}));
  EXPECT_EQ(page->find("rest")->worldRect(), (Rect{{10, 50}, {380, 170}}));
  // The offsets are added after anchoring: 390 - 20 - 5 = 365 across and 50 + 5 = 55 up.
  EXPECT_EQ(page->find("d")->worldRect(), (Rect{{365, 55}, {20, 20}}));
  EXPECT_EQ(page->find("e")->worldRect(), (Rect{{370, 10}, {20, 20}}));
}

TEST_F(Layouts, FragmentsTakeParametersChildrenAndCounters) {
  layouts["Box"] = R"(<fragment n="2" title="">
    <row absent="m{n+1}"><label if="{title}" var="mTitle" text="{title}"/><sprite repeat="{n}" var="m{i}"/><slot/></row>
  </fragment>)";
  const auto page =
      show(R"(<Box n="3" title="@T" var="mBox" absent="mStar*"><button repeat="9..10" as="k" on="on{k:02}"/></Box>)");
  // The counter of a repeat starts at 1, so three sprites are m1 to m3.
  EXPECT_TRUE(page->getVarNode("mBox") && page->getVarSprite("m3"));
  // Both names are declared absent, m4 by the sum 3 + 1 and mStar7 by the wildcard, so asking for
  // them gives null without a complaint. The fixture would fail the test on one.
  EXPECT_FALSE(page->getVarNode("m4") || page->getVarNode("mStar7"));
  EXPECT_EQ(page->getVarLabelBMFont("mTitle")->getString(), "text of @T");
  for (const auto& button : page->buttons()) button->tap();
  EXPECT_THAT(events, ElementsAre("on09", "on10"));
  EXPECT_FALSE(show("<Box/>")->find("mTitle"));
}

TEST_F(Layouts, MistakesNameTheirFileAndLine) {
  layouts["Loop"] = "<fragment><Loop/></fragment>";
  layouts["Sized"] = "<fragment w=''>\n\n<node w='{w}'/></fragment>";
  const std::pair<std::string, std::string> cases[] = {
      {"<label text=oops/>", "attribute"},
      {"<lable/>", "<lable> is no element"},
      {"<label colour='gold'/>", "no attribute 'colour'"},
      {"<label color='pink'/>", "'pink' is none of"},
      {"<node w='nan'/>", "'nan' is not a number"},
      {"<node var='m' repeat='2'/>", "declared twice"},
      {"<node var='m{j}'/>", "names no parameter"},
      {"<node repeat='999999'/>", "too many"},
      {"<Missing/>", "no fragment 'Missing'"},
      {"<Loop/>", "too deeply"},
      {"<Sized w='wide'/>", "(in Sized.xml:3)"},
      {"<timeline name='T'><show var='m'/></timeline>", "no variable 'm'"},
  };
  for (const auto& [xml, why] : cases) {
    const auto page = show("<column>\n" + xml + "\n</column>");
    EXPECT_THAT(complaints.take(), ElementsAre(AllOf(StartsWith(page->name() + ".xml:2: "), HasSubstr(why)),
                                               HasSubstr("cannot be loaded")));
  }
}

TEST_F(Layouts, AVariableAnswersOnlyAsItsKind) {
  const auto page = show(R"(<row><ttf var="t"/><ptxbutton var="p"/><bar var="b"/><bar var="s" sprite="1"/></row>)");
  EXPECT_TRUE(page->getVarLabelTTF("t") && page->getVarMenuItem("p") && page->getVarMenuItemPtx("p"));
  EXPECT_TRUE(page->getVarScale9Sprite("b") && page->getVarSprite("s"));
  EXPECT_FALSE(page->getVarLabelBMFont("t"));
  // A BMFont asked of a ttf variable gives null but is no complaint, unlike the three mismatches
  // below.
  EXPECT_TRUE(complaints.empty());

  // Each call has to give null for the next to run, which also fixes the order of the complaints.
  EXPECT_FALSE(page->getVarMenuItemImage("p") || page->getVarSprite("b") || page->getVarNode("x"));
  EXPECT_THAT(complaints.take(),
              ElementsAre(HasSubstr("'p' is not"), HasSubstr("'b' is not"), HasSubstr("'x' is neither")));
}

TEST_F(Layouts, ABarShrinksToItsLeftAndIsReset) {
  const auto page = show(R"(<row w="200" h="20"><bar var="b"/></row>)");
  page->getVarNode("b")->setScaleX(0.25F);
  page->setFrameColorByQuality("b", 2);
  // A quarter of 200 is 50, and the origin stays at 0, so the bar shrinks towards its left edge.
  EXPECT_EQ(page->find("b")->worldRect(), (Rect{{}, {50, 20}}));
  page->resetToLayout("b");
  EXPECT_EQ(page->find("b")->worldRect().size.width, 200);
  EXPECT_FALSE(page->find("b")->look().tint);
}

TEST_F(Layouts, ARowCanBeSizedByItsLabel) {
  const auto row = show(R"(<column w="100" h="40"><label var="t" size="20" lines="any"/></column>)");
  Label& label = *row->getVarLabelBMFont("t");
  label.setString("一二三四五六\n七");
  const float height = label.getContentSize().height;
  // At 20 a character five fit into the width of 100, so the sixth wraps, and the line break adds
  // a third line.
  EXPECT_FLOAT_EQ(height, 3 * 20 * kLineHeight);
  label.setPosition({label.getPosition().x, height});
  // The label hangs from its position: set at its own height, it reaches down to exactly 0.
  EXPECT_EQ(row->find("t")->worldRect(), (Rect{{}, {100, height}}));
}

}  // namespace
}  // namespace qel::standin
