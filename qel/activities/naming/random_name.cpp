/*
 * Builds a name by drawing one word from each list of a table and joining the words without a
 * space. The player's sex picks the table: the shared adjectives plus that sex's own, and that
 * sex's given names. Seeding comes first and the draws follow in a fixed order, so the clock and
 * the sex together decide the result.
 */
#include "qel/activities/naming/random_name.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "qel/framework/common/text.h"

namespace qel::activities {
namespace {

// Adjacent literals join into one string, so a line that another follows ends in a space; without
// it two words would fuse into one.
constexpr std::string_view kAdjectives =
    "勇敢的 快乐的 聪明的 善良的 神秘的 沉默的 孤独的 骄傲的 冷静的 热情的 机智的 幸运的 自由的 执着的 淡定的 "
    "迷糊的 天真的 认真的 坚强的 乐观的 忧郁的 倔强的 从容的 正直的 好奇的 慵懒的 敏捷的 诚实的 开朗的 低调的 "
    "传奇的 无畏的 逍遥的";
constexpr std::string_view kMenAdjectives =
    "英俊的 威武的 豪爽的 潇洒的 强壮的 刚毅的 霸气的 憨厚的 彪悍的 儒雅的 粗犷的 稳重的 狂野的 不羁的 魁梧的 "
    "冷峻的";
constexpr std::string_view kWomenAdjectives =
    "美丽的 温柔的 可爱的 优雅的 娇俏的 文静的 甜美的 灵巧的 端庄的 妩媚的 清纯的 俏皮的 婉约的 高贵的 娴静的 "
    "明媚的";

constexpr std::string_view kMenNames =
    "杰克 汤姆 约翰 彼得 大卫 亨利 乔治 保罗 马克 凯文 艾伦 亚当 亚瑟 比尔 鲍勃 布鲁 卡尔 查理 克里 科林 丹尼 迪恩 "
    "埃文 菲利 加里 格林 哈里 雨果 伊恩 伊万 雅各 杰森 杰夫 杰瑞 吉姆 乔伊 基思 肯特 凯尔 拉里 里奥 路易 卢克 马丁 "
    "麦克 尼尔 尼克 诺亚 欧文 奥托 昆廷 雷恩 罗宾 罗杰 罗伊 瑞安 山姆 肖恩 西蒙 泰德 托尼 托比 文森 韦德 威廉 扎克 "
    "汉斯 安德鲁 安东尼 阿诺德 奥斯汀 本杰明 布兰登 布莱恩 布鲁斯 卡梅伦 查尔斯 克拉克 丹尼尔 丹尼斯 唐纳德 爱德华 "
    "埃里克 菲利普 弗兰克 弗雷德 加百列 杰拉德 哈罗德 霍华德 詹姆斯 贾斯汀 约瑟夫 约书亚 朱利安 劳伦斯 伦纳德 "
    "卢卡斯 马库斯 马修斯 迈克尔 纳尔逊 奥利弗 奥斯卡 帕特里 雷蒙德 理查德 罗伯特 罗纳德 塞缪尔 斯科特 斯坦利 "
    "史蒂文 托马斯 蒂莫西 维克多 文森特 沃尔特 威尔逊 阿尔文 巴纳德 卡洛斯 达尔文 埃德加 费迪南 赫伯特 伊萨克 "
    "杰弗里 马里奥 罗密欧 西奥多 奥兰多 亚历山大 阿尔伯特 道格拉斯 尼古拉斯 弗朗西斯 克里斯托 富兰克林 吉尔伯特";

constexpr std::string_view kWomenNames =
    "安娜 艾米 艾达 艾玛 安妮 艾娃 贝拉 贝蒂 邦妮 卡拉 凯西 辛迪 黛西 黛比 朵拉 艾拉 艾莉 伊娃 菲比 吉娜 汉娜 海伦 "
    "海蒂 荷莉 艾琳 艾薇 珍妮 杰西 琼安 乔伊 朱迪 朱莉 凯伦 凯特 凯莉 凯蒂 劳拉 莉娜 莉莉 琳达 丽莎 露西 露娜 玛丽 "
    "玛姬 曼迪 米娅 米拉 茉莉 南希 妮可 妮娜 诺拉 佩姬 佩妮 波莉 瑞秋 丽塔 罗丝 露比 莎莉 桑迪 莎拉 雪莉 苏菲 苏珊 "
    "蒂娜 翠西 薇拉 温蒂 温妮 佐伊 黛娜 菲娜 洛拉 玛雅 梅根 娜拉 宝拉 塔拉 薇琪 伊芙 尤娜 希拉 琪拉 蕾娜 爱丽丝 "
    "阿曼达 安吉拉 安妮塔 奥黛丽 芭芭拉 布兰达 卡米拉 卡罗尔 凯瑟琳 夏洛特 克莱尔 克拉拉 辛西娅 黛安娜 多萝西 "
    "多丽丝 伊迪丝 伊莲娜 艾米丽 艾丽卡 菲奥娜 弗洛拉 格蕾丝 爱丽莎 艾瑞丝 杰奎琳 珍妮特 珍妮弗 杰西卡 乔安娜 "
    "朱莉娅 朱丽叶 金伯莉 莉莲娜 莉迪亚 路易莎 玛利亚 玛蒂娜 梅丽莎 米歇尔 米兰达 莫妮卡 娜塔莉 娜塔莎 奥菲娅 "
    "帕梅拉 丽贝卡 蕾切尔 萨曼莎 桑德拉 赛琳娜 索菲亚 斯黛拉 苏珊娜 特蕾莎 蒂芙尼 瓦妮莎 薇薇安 尤兰达 阿黛尔 "
    "阿丽娜 贝琳达 比安卡 坎蒂丝 达芙妮 埃莉诺 芙蕾雅 吉赛尔 海伦娜 伊薇特 卡琳娜 露易丝 玛格达 娜迪娅 罗莎琳 "
    "赛西莉 西尔维 伊丽莎白 维多利亚 玛格丽特 奥利维亚 伊莎贝拉 卡罗琳娜 克里斯蒂 斯蒂芬妮 安吉丽娜 塞西莉亚 "
    "维罗妮卡 阿德莱德 格洛丽亚";

constexpr int kMale = 1;

using Words = std::vector<std::string_view>;

/// The words of a name in their order. An empty list adds none.
struct NameTable {
  Words Begin;
  Words Family;
  Words Middle;
  Words Back;
};

NameTable nameTable(std::string_view ownAdjectives, std::string_view givenNames) {
  // The words are views into the constants above, which last as long as the program, so the table
  // can be returned without copying text.
  NameTable table{.Begin = Split(kAdjectives, " "), .Family = Split(givenNames, " ")};
  std::ranges::copy(Split(ownAdjectives, " "), std::back_inserter(table.Begin));
  return table;
}

NameTable NameTableMan() { return nameTable(kMenAdjectives, kMenNames); }
NameTable NameTableWoman() { return nameTable(kWomenAdjectives, kWomenNames); }

/// The clock's last six digits, reversed, so that neighbouring seconds give seeds far apart.
std::uint32_t seedAt(std::int64_t seconds) {
  // A clock of 1700000123 reverses to 3210000071 and gives seed 321000; one second later it gives
  // 421000. Seeds repeat after a million seconds.
  constexpr std::size_t kDigits = 6;
  auto digits = std::to_string(seconds);
  std::ranges::reverse(digits);
  return static_cast<std::uint32_t>(toInt(digits.substr(0, kDigits)).value_or(0));
}

// Positions are drawn from 1, hence the - 1. An empty list returns before the generator is asked,
// which keeps the range from becoming 1 to 0.
std::string_view draw(Random& random, const Words& words) {
  return words.empty() ? std::string_view() : words[random.between(1, static_cast<int>(words.size())) - 1];
}

}  // namespace

std::string getRandomName(const Host& host) {
  // A player whose sex is not set counts as male; a set value other than 1 takes the women's
  // table.
  const bool male = host.serverData.getUserBasicInfo().sex.value_or(kMale) == kMale;
  const NameTable table = male ? NameTableMan() : NameTableWoman();
  Random& random = host.random;
  random.seed(seedAt(host.clock.now()));
  // This draw precedes the words, so moving or dropping it shifts the later draws and changes the
  // name that a given second yields.
  const bool wantsMiddle = random.between(1, 10) % 2 == 1;
  std::string name(draw(random, table.Begin));
  name += draw(random, table.Family);
  if (wantsMiddle) name += draw(random, table.Middle);
  name += draw(random, table.Back);
  return name;
}

}  // namespace qel::activities
