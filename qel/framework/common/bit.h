// Bit operations on 32 bits. An operand below 0 counts as 0, and one beyond 32 bits as all ones.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>

namespace qel::bit {

/// The most significant digit first.
using BitList = std::array<bool, 32>;

/// The place values of a bit list.
inline constexpr auto data32 = [] {
  std::array<std::uint32_t, 32> values{};
  for (int shift = 32; auto& value : values) value = 1U << --shift;
  return values;
}();

constexpr std::uint32_t operand(std::int64_t number) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(number, 0, UINT32_MAX));
}

constexpr BitList d2b(std::int64_t number) {
  BitList bits{};
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = (operand(number) & data32[i]) != 0;
  return bits;
}

constexpr std::uint32_t b2d(const BitList& bits) {
  std::uint32_t number = 0;
  for (const bool digit : bits) number = number * 2 + digit;
  return number;
}

constexpr std::uint32_t band(std::int64_t a, std::int64_t b) { return operand(a) & operand(b); }
constexpr std::uint32_t bor(std::int64_t a, std::int64_t b) { return operand(a) | operand(b); }
constexpr std::uint32_t bxor(std::int64_t a, std::int64_t b) { return operand(a) ^ operand(b); }
constexpr std::uint32_t bnot(std::int64_t a) { return ~operand(a); }

/// Both give 0 unless they shift by 1 to 31 places.
constexpr std::uint32_t brshift(std::int64_t a, int n) { return n >= 1 && n <= 31 ? operand(a) >> n : 0; }
constexpr std::uint32_t blshift(std::int64_t a, int n) { return n >= 1 && n <= 31 ? operand(a) << n : 0; }

/// The digits as one line.
inline void print(std::ostream& out, const BitList& bits) {
  for (const bool digit : bits) out << (digit ? '1' : '0');
  out << '\n';
}

}  // namespace qel::bit
