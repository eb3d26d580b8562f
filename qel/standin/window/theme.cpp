// Night blue, red lacquer and gold.
#include "qel/standin/window/theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>

namespace qel::standin {
namespace {

constexpr Rgba kWhite = rgb(0xFFFFFF);
constexpr Rgba kNight = rgb(0x0B0C1E);
constexpr Rgba kGold = rgb(0xE9BE62);

constexpr Plate kPage{rgb(0x131737), rgb(0x33295C)};
constexpr Plate kPopup{rgb(0x262B57), rgb(0x171A38), 14, kGold, 3};
constexpr Plate kTitle{rgb(0xA32F35), rgb(0x561320), 0, {}, 0, 0.07F};
constexpr Plate kCard{rgb(0x3B4580, 0.94F), rgb(0x2A3163, 0.94F), 12, rgb(0x7480C4, 0.8F), 1.5F};
constexpr Plate kInset{rgb(0x07081A, 0.75F), rgb(0x0E1029, 0.65F), 10, rgb(0x4A5390, 0.6F), 1};
constexpr Plate kHighlight{rgb(0x80552B), rgb(0x4E2F26), 12, kGold, 2};
constexpr Plate kPrimary{rgb(0xF0A232), rgb(0xBD4F14), 12, rgb(0xFFE3A0), 2, 0.2F};
constexpr Plate kPlain{rgb(0x4580D4), rgb(0x244394), 12, rgb(0xA5CBFF), 2, 0.16F};
constexpr Plate kDisabled{rgb(0x62667A), rgb(0x424557), 12, rgb(0x82869B), 2, 0.06F};
constexpr Plate kTab{rgb(0x2D3466), rgb(0x1C2046), 8, rgb(0x565F9E), 1.5F};
constexpr Plate kSelectedTab{rgb(0xC8473F), rgb(0x7E1E26), 8, kGold, 2, 0.16F};
constexpr Plate kClose{rgb(0xE0564A), rgb(0x8A1A20), 999, kGold, 2.5F, 0.18F};

Rgba colorOf(Role role) {
  switch (role) {
    case Role::Text:
      return rgb(0xF6F3EA);
    case Role::Title:
      return rgb(0xFFE7A8);
    case Role::Dim:
      return rgb(0xB0B8DE);
    case Role::Gold:
      return rgb(0xFFCF48);
    case Role::Good:
      return rgb(0x74E07C);
    case Role::Bad:
      return rgb(0xFF7466);
  }
  // A role without a case above comes out white.
  return kWhite;
}

// Packs the channels as 0xRRGGBB: (255, 207, 72) becomes 0xFFCF48.
Rgba colorOf(Color3B color) { return rgb(color.r << 16 | color.g << 8 | color.b); }

/// A bright colour from around the colour wheel, which `turn` circles once from 0 to 1.
Rgba hue(float turn) {
  // Each channel is a cosine that peaks at its own third of the circle and stays between 0.24 and
  // 1, so no hue is dark. A turn of 0 gives red 1 and about 0.43 for green and blue. Turns above 1
  // wrap round, which lets callers add to them.
  const auto channel = [turn](float shift) { return 0.62F + 0.38F * std::cos(6.283F * (turn - shift)); };
  return {channel(0), channel(0.333F), channel(0.667F), 1};
}

/// Numbers from 0 to 1 that depend on a name alone, on every machine.
class NameDice {
 public:
  explicit NameDice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    engine_.seed(seed);
  }
  // The result stays below 1, at most 4095/4096, so multiplying it by an array's size and cutting
  // off the fraction gives a valid index.
  float operator()() { return static_cast<float>(engine_() % 4096) / 4096; }

 private:
  std::minstd_rand engine_;
};

void paintStars(Canvas& canvas, NameDice& dice) {
  // One star for each 5000 square pixels: a canvas of 1000 by 500 gets 100.
  for (auto stars = static_cast<int>(canvas.width() * canvas.height() / 5000); stars > 0; --stars) {
    canvas.disc({dice() * canvas.width(), dice() * canvas.height() * 0.8F}, dice(), rgb(0xFFFFFF, 0.45F), 1.5F);
  }
}

void paintPage(Canvas& canvas) {
  // The fixed name makes pages of the same size look alike each time they are painted.
  NameDice dice("page");
  canvas.box(kPage);
  paintStars(canvas, dice);
  canvas.ridge(canvas.height() - 150, 70, 0.4F, rgb(0x221F4A));
  canvas.ridge(canvas.height() - 60, 50, 2, rgb(0x151533));
}

void paintPopup(Canvas& canvas) {
  canvas.box(kPopup);
  canvas.box({{}, {}, 9, rgb(0xE9BE62, 0.3F), 1}, 6);
  for (const float x : {11.F, canvas.width() - 11}) canvas.jewel({x, canvas.height() - 11}, 9, 4, 0.5F, kGold);
}

void paintTitle(Canvas& canvas) {
  const float width = canvas.width();
  const float height = canvas.height();
  if (width <= 48) return canvas.box(kClose);  // Too small for a title: a badge.
  // Only a title narrower than the screen gets rounded corners.
  const float radius = width < kScreen.width ? 12 : 0;
  canvas.box(kTitle);
  // The lattice is laid out from the middle of the width and starts at least a height to the left,
  // so that slanted lines also fill the left edge. For 100 by 40 it starts at 2 - 48 = -46; the
  // line from -22 is the first to reach the canvas.
  for (float x = std::fmod(width / 2, 24.F) - 24 * std::ceil(height / 24); x < width; x += 24) {
    canvas.line({x, 0}, {x + height, height}, 1, rgb(0xFFD890, 0.06F));
    canvas.line({x + height, 0}, {x, height}, 1, rgb(0xFFD890, 0.06F));
  }
  canvas.box({{}, {}, radius, kGold, 2});
  // This comes last because the slanted lines run right into the corners.
  canvas.roundOff(radius);
}

void paintBar(Canvas& canvas, Rgba color) {
  canvas.box({color, mix(color, kNight, 0.45F), 7, mix(color, kWhite, 0.3F), 1, 0.25F});
}

void paintFrame(Canvas& canvas, const Look& look, std::optional<Color3B> accent) {
  const Rgba color = accent ? colorOf(*accent) : rgb(0x8F98C8);
  const bool lit = look.selected || look.pressed;
  canvas.box({mix(color, kWhite, lit ? 0.8F : 0.25F), lit ? kGold : mix(color, kNight, 0.3F), 12, kNight, 1});
  canvas.box({mix(color, kNight, 0.88F), mix(color, kNight, 0.65F), 7, kNight, 1}, 5);
}

void paintButton(Canvas& canvas, const Look& look, Plate box) {
  // A tab shows whether it is selected and never takes the disabled plate; the other buttons take
  // it whatever plate was passed in.
  if (look.style == Style::Tab) {
    if (look.selected) box = kSelectedTab;
  } else if (!look.enabled) {
    box = kDisabled;
  }
  if (look.pressed || (look.selected && look.style != Style::Tab)) {
    // Built from five values only, so the sixth, such as the 0.2 of kPrimary, falls back to its
    // default while the button is pressed.
    box = {mix(box.bottom, kNight, 0.25F), mix(box.top, kNight, 0.15F), box.radius, box.edge, box.edgeWidth};
  }
  canvas.box({kNight, kNight, box.radius + 1});
  canvas.box(box, 1.5F);
}

void paintClose(Canvas& canvas, const Look& look) {
  paintButton(canvas, look, kClose);
  const float x = canvas.width() / 2;
  const float y = canvas.height() / 2;
  const float arm = std::min(x, y) * 0.33F;
  // The sign of `way` mirrors the stroke. On a button of 60 by 60 the arm is 9.9, and the strokes
  // run from (39.9, 20.1) to (20.1, 39.9) and from (20.1, 20.1) to (39.9, 39.9).
  for (const float way : {-arm, arm}) canvas.line({x - way, y - arm}, {x + way, y + arm}, 5, colorOf(Role::Title));
}

void paintLandscape(Canvas& canvas, NameDice& dice) {
  const float turn = dice();
  const float height = canvas.height();
  const Rgba sky = mix(hue(turn), kNight, 0.7F);
  const Rgba horizon = mix(hue(turn + 0.15F), rgb(0xFFC890), 0.45F);
  canvas.box({sky, horizon});
  paintStars(canvas, dice);
  const float moon = std::min(canvas.width(), height) * 0.13F;
  const SDL_FPoint centre{canvas.width() * (0.2F + 0.6F * dice()), height * 0.33F};
  // The faint, wide disc goes first, so that the solid moon covers its middle.
  canvas.disc(centre, moon, rgb(0xFFF4D0, 0.35F), moon * 2);
  canvas.disc(centre, moon, rgb(0xFFF4D0));
  // From far to near, since each ridge is painted over the one before. At a height of 200 they are
  // placed at about 129, 155 and 180, and their colour moves from the horizon's towards a darkened
  // sky.
  for (const float nearness : {0.35F, 0.65F, 0.95F}) {
    canvas.ridge(height * (0.5F + 0.42F * nearness), height * 0.2F, dice() * 9,
                 mix(horizon, mix(sky, kNight, 0.5F), nearness));
  }
  canvas.box({{}, {}, 10, rgb(0xE9BE62, 0.6F), 1.5F});
}

// Setting the bit 0x20 makes ASCII capitals small and leaves digits alone, so "Gold" matches
// "gold". The word itself is compared as it stands and must be in small letters; an underscore in
// it would never match.
bool mentions(std::string_view name, std::string_view word) {
  return !std::ranges::search(name, word, {}, [](char letter) { return char(letter | ' '); }).empty();
}

// Each disc is smaller than the last and covers its middle, so the order makes the rim and the
// rings.
void paintCoin(Canvas& canvas, SDL_FPoint centre, float radius, Rgba metal) {
  canvas.disc(centre, radius, mix(metal, kNight, 0.45F));
  canvas.disc(centre, radius * 0.9F, mix(metal, kWhite, 0.35F));
  canvas.disc(centre, radius * 0.74F, mix(metal, kNight, 0.12F));
  canvas.jewel(centre, radius * 0.45F, 4, 0.6F, mix(metal, kNight, 0.4F));
}

// Size and shape choose the kind of picture, and the image's name seeds its details. Each call of
// the dice takes the next number, so adding, dropping or moving one changes every picture that
// draws on the numbers after it.
void paintImage(Canvas& canvas, const Look& look, std::optional<Color3B> accent) {
  struct Cut {
    int corners;
    float waist;
  };
  constexpr std::array<Cut, 9> kCuts{
      {{3, 0.7F}, {4, 0.4F}, {4, 0.71F}, {5, 0.5F}, {5, 0.81F}, {6, 0.58F}, {6, 0.87F}, {8, 0.6F}, {8, 0.92F}}};

  NameDice dice(look.image);
  const float width = canvas.width();
  const float height = canvas.height();
  const float side = std::min(width, height);
  if (height <= 36 && width > 4 * height) return paintBar(canvas, hue(dice()));
  // 300 by 220 is a landscape for its size, 120 by 60 for its shape, while 64 by 64 goes on to
  // become a tile. Round images are never landscapes.
  if (!look.round && (side > 200 || (side > 48 && width > 1.8F * height))) {
    paintLandscape(canvas, dice);
    return canvas.roundOff(10);
  }

  const SDL_FPoint centre{width / 2, height / 2};
  const bool bare = side <= 48;  // A mark beside a text has no tile.
  const float radius = side * (bare ? 0.46F : 0.37F);
  const float turn = dice();
  if (!bare) {
    const Rgba ground = hue(turn + 0.1F + 0.3F * dice());
    canvas.box({mix(ground, kNight, 0.62F), mix(ground, kNight, 0.85F), look.round ? side : 6, rgb(0xFFFFFF, 0.2F), 1});
    canvas.disc(centre, 0, mix(hue(turn), kWhite, 0.5F), side * 0.7F);
  }
  // Names are tested before a cut is thrown for, and gold before silver, so a name with both is
  // gold. Coins ignore the accent.
  if (mentions(look.image, "gold") || mentions(look.image, "value1001")) {
    paintCoin(canvas, centre, radius, colorOf(Role::Gold));
  } else if (mentions(look.image, "silver") || mentions(look.image, "value1002")) {
    paintCoin(canvas, centre, radius, rgb(0xC9D3E4));
  } else {
    // A throw of 0.5 gives 4.5 and so the fifth cut.
    const Cut cut = kCuts[static_cast<std::size_t>(dice() * kCuts.size())];
    canvas.jewel(centre, radius, cut.corners, cut.waist, accent ? colorOf(*accent) : hue(turn));
  }
  if (!bare) canvas.roundOff(look.round ? side : 6);
}

}  // namespace

void paintFace(Canvas& canvas, const Look& look, std::optional<Color3B> accent) {
  // A bar is settled by its kind before its style is looked at, and takes its colour from its
  // role, not from the accent.
  if (look.kind == Kind::Bar) return paintBar(canvas, colorOf(look.role));
  switch (look.style) {
    case Style::None:
      return paintImage(canvas, look, accent);
    case Style::Page:
      return paintPage(canvas);
    case Style::Popup:
      return paintPopup(canvas);
    case Style::Title:
      return paintTitle(canvas);
    case Style::Card:
      return canvas.box(kCard);
    case Style::Inset:
      return canvas.box(kInset);
    case Style::Highlight:
      return canvas.box(kHighlight);
    case Style::Veil:
      return;
    case Style::Primary:
      return paintButton(canvas, look, kPrimary);
    case Style::Plain:
      return paintButton(canvas, look, kPlain);
    case Style::Tab:
      return paintButton(canvas, look, kTab);
    case Style::Close:
      return paintClose(canvas, look);
    case Style::Frame:
      return paintFrame(canvas, look, accent);
  }
}

Color3B textColor(const Look& look) {
  Rgba color = look.tint ? colorOf(*look.tint) : colorOf(look.role);
  const float brightness = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
  // Mixing in a share t of white lifts a brightness b to b + (1 - b) * t, and this t makes that
  // 0.55. Pure blue has 0.11, so t is about 0.49 and the result about (126, 126, 255). The divisor
  // cannot be 0, as b is below 0.55 here.
  if (brightness < 0.55F) color = mix(color, kWhite, (0.55F - brightness) / (1 - brightness));
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
  return {byte(color.r), byte(color.g), byte(color.b)};
}

}  // namespace qel::standin
