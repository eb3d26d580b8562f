/*
 * Damages a protobuf message in place through reflection, with every choice drawn from the
 * caller's `Chance`. `spoil` starts a walk in which `spoilAt` picks fields and `spoilField`
 * clears, overwrites, lengthens or enters them; nested messages lead back to `spoilAt`. One
 * `Spoiler` passes through the whole walk, so all depths share the random sequence and the budget
 * of huge values. An added, removed or reordered draw changes what a seed produces from there on.
 */
#include "tests/fuzz/hostile.h"

#include <climits>
#include <cmath>
#include <vector>

#include <google/protobuf/descriptor.h>

namespace qel::fuzz {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// From this depth on, a picked list or submessage is cleared instead of grown, which ends the
// recursion for message types that contain themselves.
constexpr int kDeepest = 4;
// Also the threshold in `lengthen` from which the added rows get no new nested content.
constexpr int kVeryLong = 3000;

// The casts to a field's type cut the 64-bit limits down: in an int32 field INT64_MAX arrives as
// -1 and INT64_MIN as 0.
constexpr std::int64_t kNumbers[] = {
    0,     -1,    1,     2,    3,     4,     5,       7,           9,       11,          101,       1001,     1002,
    11001, 61000, 70000, 1000, 86400, -1000, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, INT64_MAX, INT64_MIN};

// clang-format off
constexpr const char* kTexts[] = {
    "", " ", "0", "-1", "7", "1.5", "1e999", "nan", "2147483648", "9223372036854775807", "99999999999999999999",
    "\xff\xfe", "\xe4\xb8", "😀", "青云门", "abcd1234", "外挂", "@NoSuchKey", "#v1##v2#", "{}%s%n", "\n\n",
    "#", "_", ",", "a_b#c__#", "11001_1001_-5,,61000_0_0", "51000_1100_2147483647,1_2", "1:2:3,x",
    "[]", "null", "{", R"({"c":1e308,"1":1})", R"({"c":-1,"s":-1e30,"id":1e30})", R"({"c":"3","s":[],"id":null})",
    R"({"c":9,"s":9999999,"id":1,"1":1,"2":0})"};
// clang-format on

struct Spoiler {
  Chance& chance;
  // Null rules out the huge lists and texts. Otherwise the counts are the caller's own and stay
  // reduced after the call.
  Excess* excess;
};

bool isInteger(const FieldDescriptor* field) {
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_UINT64:
      return true;
    default:
      return false;
  }
}

/// Of a singular integer field.
std::int64_t integerIn(const Message& message, const FieldDescriptor* field) {
  const auto& access = *message.GetReflection();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return access.GetInt32(message, field);
    case FieldDescriptor::CPPTYPE_INT64:
      return access.GetInt64(message, field);
    case FieldDescriptor::CPPTYPE_UINT32:
      return access.GetUInt32(message, field);
    case FieldDescriptor::CPPTYPE_UINT64:
      // From 2^63 up the result is negative. `setInteger` casts it back to the same bits, but
      // `crossNumbers` ranks it below zero.
      return static_cast<std::int64_t>(access.GetUInt64(message, field));
    default:
      return 0;
  }
}

/// Wrapped, as the field's own type would.
void setInteger(Message& message, const FieldDescriptor* field, std::int64_t value) {
  const auto& access = *message.GetReflection();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return access.SetInt32(&message, field, static_cast<std::int32_t>(value));
    case FieldDescriptor::CPPTYPE_INT64:
      return access.SetInt64(&message, field, value);
    case FieldDescriptor::CPPTYPE_UINT32:
      return access.SetUInt32(&message, field, static_cast<std::uint32_t>(value));
    case FieldDescriptor::CPPTYPE_UINT64:
      return access.SetUInt64(&message, field, static_cast<std::uint64_t>(value));
    default:
      return;
  }
}

/// A number next to the one that the field holds, as where a count passes its limit by one.
std::int64_t near(const Message& message, const FieldDescriptor* field, Chance& chance) {
  if (!isInteger(field)) return hostileNumber(chance);
  // In unsigned arithmetic, which wraps.
  const auto held = static_cast<std::uint64_t>(integerIn(message, field));
  // With 0 held, `held - 1` comes back as -1. Halving ignores the sign: -10 gives
  // 9223372036854775803 in an int64 field, yet -5 once cut to an int32.
  const std::uint64_t nearby[] = {held + 1, held - 1, held * 2, held * 100, held / 2, 0 - held};
  return static_cast<std::int64_t>(chance.pick(nearby));
}

/// Where a number outgrows its limit, which is most often the next number beside it that is as large or larger: what
/// is left of a total, a count of its most, a score of the one needed.
void crossNumbers(Message& message, Chance& chance) {
  // An unset field takes part with its default value, so a limit may be a field that the message
  // never carried.
  std::vector<const FieldDescriptor*> numbers;
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const FieldDescriptor* field = message.GetDescriptor()->field(i);
    if (!field->is_repeated() && isInteger(field)) numbers.push_back(field);
  }
  if (numbers.empty()) return;
  const FieldDescriptor* number = chance.pick(numbers);
  const std::int64_t value = integerIn(message, number);
  const FieldDescriptor* limit = nullptr;
  for (const FieldDescriptor* other : numbers) {
    const std::int64_t above = integerIn(message, other);
    // Keeps the smallest value that is not below the chosen one; on a tie the field declared first
    // stays. With 3, 10 and 5, and 3 chosen, the limit is 5.
    if (other != number && above >= value && (!limit || above < integerIn(message, limit))) limit = other;
  }
  if (!limit) return;
  const std::int64_t most = integerIn(message, limit);
  // Half the time the two trade places: 3 beside a limit of 5 becomes 6 beside 3. Both values were
  // read beforehand, so this write cannot disturb the next.
  if (chance.oneIn(2)) setInteger(message, limit, value);
  // The test avoids signed overflow at INT64_MAX. A full int32 limit still gets its one more,
  // which wraps to INT_MIN in an int32 field.
  setInteger(message, number, most < INT64_MAX ? most + 1 : most);
}

/// Sets a singular field, or adds to a repeated one.
void putScalar(Message& message, const FieldDescriptor* field, Spoiler& how) {
  Chance& chance = how.chance;
  using Access = google::protobuf::Reflection;
  // `Value` is deduced from the setter and the adder together, so both must take the same type.
  const auto put = [&]<class Value>(void (Access::*set)(Message*, const FieldDescriptor*, Value) const,
                                    void (Access::*add)(Message*, const FieldDescriptor*, Value) const, auto value) {
    (message.GetReflection()->*(field->is_repeated() ? add : set))(&message, field, static_cast<Value>(value));
  };
  // A repeated field has no single held value for `near` to read, so it takes a listed number.
  const std::int64_t number =
      field->is_repeated() || chance.oneIn(2) ? hostileNumber(chance) : near(message, field, chance);
  const double real = chance.oneIn(4) ? (chance.oneIn(2) ? NAN : INFINITY) : static_cast<double>(number);
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return put(&Access::SetInt32, &Access::AddInt32, number);
    case FieldDescriptor::CPPTYPE_INT64:
      return put(&Access::SetInt64, &Access::AddInt64, number);
    case FieldDescriptor::CPPTYPE_UINT32:
      return put(&Access::SetUInt32, &Access::AddUInt32, number);
    case FieldDescriptor::CPPTYPE_UINT64:
      return put(&Access::SetUInt64, &Access::AddUInt64, number);
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return put(&Access::SetDouble, &Access::AddDouble, real);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return put(&Access::SetFloat, &Access::AddFloat, real);
    case FieldDescriptor::CPPTYPE_BOOL:
      return put(&Access::SetBool, &Access::AddBool, chance.oneIn(2));
    case FieldDescriptor::CPPTYPE_ENUM:
      return put(&Access::SetEnum, &Access::AddEnum,
                 field->enum_type()->value(chance.below(field->enum_type()->value_count())));
    case FieldDescriptor::CPPTYPE_STRING:
      return put(&Access::SetString, &Access::AddString, hostileText(chance, how.excess));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return;
  }
}

void spoilAt(Message& message, Spoiler& how, int rarity, int depth);

// Depth 0 means the lists of the root message, depth 1 those of the messages directly inside it;
// deeper lists gain at most 6 rows.
int longerBy(Spoiler& how, int depth) {
  Chance& chance = how.chance;
  if (depth > 1) return 1 + chance.below(6);
  if (how.excess && how.excess->lists > 0 && chance.oneIn(20)) {
    --how.excess->lists;
    return kHugeList;
  }
  return chance.oneIn(200) ? kVeryLong : 1 + chance.below(14);
}

/// Only the outermost lists grow very long: lists of lists would multiply.
void lengthen(Message& message, const FieldDescriptor* field, Spoiler& how, int depth) {
  const auto& access = *message.GetReflection();
  // Taken before any row is added, so that `i % held` copies only original rows: with 2 held and 5
  // more, rows 0, 1, 0, 1, 0. The originals themselves stay as they were.
  const int held = access.FieldSize(message, field);
  const int more = longerBy(how, depth);
  for (int i = 0; i < more; ++i) {
    if (!field->message_type()) {
      putScalar(message, field, how);
      continue;
    }
    Message& added = *access.AddMessage(&message, field);
    if (held > 0) added.CopyFrom(access.GetRepeatedMessage(message, field, i % held));
    // A blank row has nothing to damage yet, so half its fields are picked, against one in six of
    // a copy. Rows of a very long list start at the depth limit, or each could grow lists of its
    // own.
    spoilAt(added, how, held > 0 ? 6 : 2, more >= kVeryLong ? kDeepest : depth + 1);
  }
}

void spoilField(Message& message, const FieldDescriptor* field, Spoiler& how, int depth) {
  const auto& access = *message.GetReflection();
  if (how.chance.oneIn(4) || (depth >= kDeepest && (field->is_repeated() || field->message_type()))) {
    access.ClearField(&message, field);
  } else if (field->is_repeated()) {
    lengthen(message, field, how, depth);
  } else if (field->message_type()) {
    // Creates the submessage if it is absent, unlike the walk in `spoilAt`.
    spoilAt(*access.MutableMessage(&message, field), how, 2, depth + 1);
  } else {
    putScalar(message, field, how);
  }
}

void spoilAt(Message& message, Spoiler& how, int rarity, int depth) {
  Chance& chance = how.chance;
  const auto& access = *message.GetReflection();
  // Comes before the loop, while the numbers of this message still stand in their original
  // relation.
  if (chance.oneIn(2)) crossNumbers(message, chance);
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const FieldDescriptor* field = message.GetDescriptor()->field(i);
    if (chance.oneIn(rarity)) {
      spoilField(message, field, how, depth);
    } else if (field->message_type() && field->is_repeated()) {
      for (int k = 0; k < access.FieldSize(message, field); ++k) {
        spoilAt(*access.MutableRepeatedMessage(&message, field, k), how, rarity, depth + 1);
      }
    } else if (field->message_type() && access.HasField(message, field)) {
      spoilAt(*access.MutableMessage(&message, field), how, rarity, depth + 1);
    }
  }
}

}  // namespace

std::int64_t hostileNumber(Chance& chance) { return chance.pick(kNumbers); }

std::string hostileText(Chance& chance, Excess* excess) {
  // The budget is tested first, so without one no number is drawn here.
  if (excess && excess->texts > 0 && chance.oneIn(100)) {
    --excess->texts;
    static constexpr std::string_view kRepeated[] = {"9", "#v1#", "😀", "青云 ", "\n"};
    const std::string_view piece = chance.pick(kRepeated);
    std::string huge;
    // Only whole pieces are added, so no character is cut in two. The 7 bytes of "青云 " fit 149796
    // times, which makes 1048572 bytes, 4 short of the limit.
    huge.reserve(kHugeText);
    while (huge.size() + piece.size() <= kHugeText) huge += piece;
    return huge;
  }
  // The literal's closing zero byte counts as a fifth choice, so some of these texts are 3000 zero
  // bytes.
  return chance.oneIn(40) ? std::string(3000, chance.pick("9#,[")) : chance.pick(kTexts);
}

// `rarity` must be at least 1, as `Chance` divides by it; at 1 every field of the root is picked.
// Required fields may end up unset, so the result needs the partial serializing calls.
void spoil(Message& message, Chance& chance, int rarity, Excess* excess) {
  Spoiler how{chance, excess};
  spoilAt(message, how, rarity, 0);
}

}  // namespace qel::fuzz
