// Line breaking for Chinese and Latin text, and fitting it into a box.
#include "qel/standin/window/typesetter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <utf8.h>

#include "qel/standin/window/theme.h"

namespace qel::standin {
namespace {

constexpr int kSmallest = 10;
constexpr int kLargest = 96;
constexpr int kBoldFrom = 26;
/// Text beyond these limits is left out.
constexpr std::size_t kMostBytes = 16'000;
constexpr int kWidest = 2048;
constexpr int kTallest = 8000;

struct Line {
  std::u32string_view text;
  int width = 0;
};

// Adding up single advances matches a rendered line only because `font` turns kerning off. A
// failed lookup adds nothing, as the advance starts at 0.
int widthOf(TTF_Font& font, std::u32string_view text) {
  int width = 0;
  for (const char32_t letter : text) {
    int advance = 0;
    TTF_GlyphMetrics32(&font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    width += advance;
  }
  return width;
}

/// Not inside a Latin word or a number, and not before a closing mark.
bool canBreakBetween(char32_t before, char32_t after) {
  const auto latin = [](char32_t letter) { return letter > ' ' && letter < 0x7F; };
  return !(latin(before) && latin(after)) &&
         std::u32string_view(U"，。、；：！？）》】”…").find(after) == std::u32string_view::npos;
}

// Fills each line as far as it goes, then steps back to the last allowed break. With letters 10
// wide and a width of 50, "ab cdef" overflows at the "e" and splits into "ab " and "cdef".
std::vector<Line> breakLines(TTF_Font& font, std::u32string_view text, int width) {
  std::vector<Line> lines;
  while (!text.empty()) {
    std::size_t end = 0;
    std::size_t lastBreak = 0;
    for (int used = 0; end < text.size() && text[end] != '\n'; ++end) {
      if (end > 0 && canBreakBetween(text[end - 1], text[end])) lastBreak = end;
      used += widthOf(font, text.substr(end, 1));
      // A line takes at least one letter, however narrow the width; otherwise nothing would be
      // removed and the outer loop would not end.
      if (used > width && end > 0) {
        if (lastBreak > 0) end = lastBreak;
        break;
      }
    }
    lines.push_back({text.substr(0, end), widthOf(font, text.substr(0, end))});
    // The newline that ended a line is dropped with it, so "a\n" is one line, while "a\n\nb" has
    // an empty one in the middle.
    text.remove_prefix(end + (end < text.size() && text[end] == '\n'));
  }
  return lines;
}

std::u32string lettersOf(std::string_view text) {
  // The cut may fall inside a character of several bytes. Replacing invalid bytes first keeps
  // utf8to32 from throwing on the broken end.
  auto letters = utf8::utf8to32(utf8::replace_invalid(std::string(text.substr(0, kMostBytes))));
  std::ranges::replace_if(
      letters, [](char32_t letter) { return letter < ' ' && letter != '\n'; }, U' ');
  return letters;
}

int pitchOf(int size) { return static_cast<int>(static_cast<float>(size) * kLineHeight); }
/// A side of no length sets no limit.
int roomOf(float side, int most) { return side >= 1 && side < float(most) ? static_cast<int>(side) : most; }

}  // namespace

Typesetter::Typesetter() {
  if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
}

Typesetter::~Typesetter() {
  // Fonts must be closed before TTF_Quit, and the member's own destructor would run only after it.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font& Typesetter::font(int size) {
  auto& font = fonts_[size];
  // If opening throws, the null entry stays in the map and the next call tries again.
  if (!font) {
    font.reset(made(TTF_OpenFont(QEL_FONT, size)));
    TTF_SetFontKerning(font.get(), 0);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  }
  return *font;
}

Surface Typesetter::set(const Look& label) {
  const auto letters = lettersOf(label.text);
  const int roomAcross = roomOf(label.size.width, kWidest);
  const int roomDown = roomOf(label.size.height, kTallest);

  // A font size below 1 counts as unset and starts at 96; one of 5 is raised to 10.
  int size = std::max(roomOf(label.fontSize, kLargest), kSmallest);
  std::vector<Line> lines;
  int width = 0;
  int height = 0;
  // The text is broken anew at each size, as smaller letters change where lines end. The smallest
  // size is taken even if it does not fit.
  for (;; --size) {
    lines = breakLines(font(size), letters, label.wraps ? roomAcross : kWidest);
    // An empty text has no lines, and the maximum of an empty range is undefined.
    width = lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
    height = static_cast<int>(lines.size()) * pitchOf(size);
    const int leading = label.wraps ? 0 : pitchOf(size) - size;  // That of a centred text may stick out.
    if (size == kSmallest || (width <= roomAcross && height - leading <= roomDown)) break;
  }

  Canvas canvas(width + 2 * kMargin, std::min(height, kTallest) + 2 * kMargin);
  if (label.style == Style::Inset) canvas.box(kTextBacking);
  int top = kMargin + (pitchOf(size) - TTF_FontHeight(&font(size))) / 2;
  for (const Line& line : lines) {
    const auto text = utf8::utf32to8(std::u32string(line.text));
    // A line that renders to nothing is skipped, but `top` still moves on, so the lines below keep
    // their places.
    if (const Surface glyphs{TTF_RenderUTF8_Blended(&font(size), text.c_str(), {255, 255, 255, 255})}) {
      canvas.glyphs(*glyphs, kMargin + (width - line.width) * static_cast<int>(label.align) / 2, top,
                    size >= kBoldFrom);
    }
    top += pitchOf(size);
  }
  return canvas.take();
}

}  // namespace qel::standin
