// Shapes as distances from their outlines, a pixel at a time.
#include "qel/standin/window/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel::standin {
namespace {

// Paints shapes by asking, for the centre of each pixel near them, how deep it lies inside the
// outline, and turns that depth into alpha for smooth edges. Each shape hands `paint` a shader,
// and `paint` blends the result over what is there, so later shapes lie on top. `roundOff` cuts
// only what has been painted before it, and `take` moves the surface out, so it comes last.
constexpr float kPi = std::numbers::pi_v<float>;

float unit(float value) { return value < 0 ? 0 : value < 1 ? value : 1; }
float length(float x, float y) { return std::sqrt(x * x + y * y); }
/// How much of a pixel is covered whose centre lies that far inside an outline.
float coverage(float depth) { return unit(depth + 0.5F); }
Rgba faded(Rgba color, float share) { return {color.r, color.g, color.b, color.a * share}; }

// The pitch is in bytes and may include padding, hence the division by the 4 bytes of a pixel.
// Nothing is checked here: callers keep x and y inside the surface.
std::uint32_t& pixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}
float alphaOf(std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; }
// The order of the bytes has to match the canvas's ARGB8888 format and `alphaOf`, which reads the
// top byte.
std::uint32_t pack(Rgba color) {
  const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lrint(unit(value) * 255)); };
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// Colours are not premultiplied by their alpha, so the mix is weighted by the upper one's part of
// the joint alpha. Half-transparent white over half-transparent black gives alpha 0.75 and a grey
// of 0.5 / 0.75, about 0.67. The early return also avoids 0 / 0 when both are transparent.
Rgba over(Rgba above, Rgba below) {
  if (above.a <= 0) return below;
  const float alpha = above.a + below.a * (1 - above.a);
  Rgba color = mix(below, above, above.a / alpha);
  color.a = alpha;
  return color;
}

// Positive inside, negative outside. In a box of 100 by 40 with radius 10, the point (5, 20) has
// `across` 5 and `down` -10, so its depth is 5, the distance to the left side. Only where both are
// positive does the rounded corner count. The radius is held to half the shorter side.
float depthInBox(float x, float y, SDL_FRect box, float radius) {
  radius = std::min({radius, box.w / 2, box.h / 2});
  const float across = std::abs(x - box.x - box.w / 2) - (box.w / 2 - radius);
  const float down = std::abs(y - box.y - box.h / 2) - (box.h / 2 - radius);
  return radius - (across > 0 && down > 0 ? length(across, down) : std::max(across, down));
}

SDL_FRect around(SDL_FPoint centre, float radius) {
  return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888))) {}

template <class Shader>
void Canvas::paint(SDL_FRect area, Shader shader) {
  const auto within = [](float value, float limit) { return static_cast<int>(std::clamp(value, 0.F, limit)); };
  // The extra 1 makes up for the cast, which cuts off fractions: an area from 2.5 to 5.5 covers
  // the pixels 2 to 5.
  const int right = within(area.x + area.w + 1, width());
  const int bottom = within(area.y + area.h + 1, height());
  for (int y = within(area.y, height()); y < bottom; ++y) {
    for (int x = within(area.x, width()); x < right; ++x) {
      const Rgba color = shader(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
      if (color.a <= 0) continue;
      auto& pixel = pixelAt(*surface_, x, y);
      pixel = pack(over(color, rgb(pixel, alphaOf(pixel))));
    }
  }
}

void Canvas::box(const Plate& box, float margin) {
  const SDL_FRect area{margin, margin, width() - 2 * margin, height() - 2 * margin};
  paint(area, [&](float x, float y) {
    const float down = (y - area.y) / area.h;
    const float depth = depthInBox(x, y, area, box.radius);
    Rgba color = mix(box.top, box.bottom, down);
    if (down < 0.48F) color = over(rgb(0xFFFFFF, box.gloss * (1 - down)), color);
    // With an edge 2 wide, the edge colour is full at depth 1.5, half at 2 and gone at 2.5. The
    // outline's own coverage comes last, so that it softens shade, gloss and edge together.
    if (box.edgeWidth > 0) color = over(faded(box.edge, coverage(box.edgeWidth - depth)), color);
    return faded(color, coverage(depth));
  });
}

void Canvas::line(SDL_FPoint from, SDL_FPoint to, float thickness, Rgba color) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const SDL_FRect area{std::min(from.x, to.x) - thickness, std::min(from.y, to.y) - thickness,
                       std::abs(dx) + 2 * thickness, std::abs(dy) + 2 * thickness};
  paint(area, [&](float x, float y) {
    // The nearest point of the line, as a share of its length. Holding it between 0 and 1 rounds
    // the ends, and the small addend keeps a line of no length from dividing by zero.
    const float along = unit(((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy + 0.001F));
    return faded(color, coverage(thickness / 2 - length(x - from.x - along * dx, y - from.y - along * dy)));
  });
}

void Canvas::disc(SDL_FPoint centre, float radius, Rgba color, float softness) {
  paint(around(centre, radius + softness), [&](float x, float y) {
    // With radius 10 and softness 4, a pixel 12 from the centre has the share 0.5 and, squared, a
    // quarter of the alpha.
    const float share = unit(1 - (length(x - centre.x, y - centre.y) - radius) / softness);
    return faded(color, share * share);
  });
}

void Canvas::jewel(SDL_FPoint centre, float radius, int corners, float waist, Rgba color) {
  // The outline of one facet runs from a corner, at the angle 0, to the waist, at the angle `facet`.
  const float facet = kPi / static_cast<float>(corners);
  const float dx = waist * std::cos(facet) - 1;
  const float dy = waist * std::sin(facet);
  const float side = length(dx, dy);
  paint(around(centre, radius + 3), [&](float x, float y) {
    const float distance = length(x - centre.x, y - centre.y);
    // Clockwise from straight up. The full turn added keeps it positive, which `index` below
    // relies on.
    const float angle = std::atan2(x - centre.x, centre.y - y) + 2 * kPi;
    // Folds all facets onto the one described above, so a single edge serves the whole stone: with
    // five corners, 80 degrees becomes 8.
    const float turn = std::abs(std::remainder(angle, 2 * facet));
    const float depth = ((radius - distance * std::cos(turn)) * dy + distance * std::sin(turn) * dx) / side;
    const int index = static_cast<int>(angle / facet);
    // One shade for a whole facet, brightest towards the upper left; the alternating part sets
    // neighbours apart. Above 0 it mixes in white, below 0 the dark colour.
    float light = 0.3F * std::cos((static_cast<float>(index) + 0.5F) * facet + kPi / 4) + (index % 2 ? 0.14F : -0.14F);
    // A stone with a high waist gets a flat top in its middle, lighter towards the upper side; a
    // star keeps its facets up to the centre.
    if (waist > 0.65F && depth > radius * 0.3F) light = 0.35F + (centre.y - y) / radius * 0.5F;
    const Rgba face = mix(color, rgb(light > 0 ? 0xFFFFFF : 0x100820), std::abs(light));
    return over(faded(face, coverage(depth)), rgb(0x100820, 0.6F * coverage(depth + 1.2F)));
  });
}

// The bends of the absolute sines lie at their lowest values, which are the highest points as y
// grows downwards: hence sharp peaks and round valleys. The fastest sine roughens the line.
void Canvas::ridge(float level, float amplitude, float phase, Rgba color) {
  for (int column = 0; column < surface_->w; ++column) {
    const auto x = static_cast<float>(column);
    const float along = x / (amplitude * 2.6F + 1) + phase;
    const float crest = level + amplitude * (std::abs(std::sin(along)) + 0.5F * std::abs(std::sin(along * 2.3F + 1)) -
                                             1 + 0.06F * std::sin(along * 11));
    // A width of 0 still paints one column, because `paint` adds 1 at the right.
    paint({x, crest - 1, 0, height()}, [&](float, float y) { return faded(color, coverage(y - crest)); });
  }
}

void Canvas::glyphs(const SDL_Surface& glyphs, int left, int top, bool bold) {
  const auto ink = [&](int x, int y) {
    return x < 0 || y < 0 || x >= glyphs.w || y >= glyphs.h ? 0 : alphaOf(pixelAt(glyphs, x, y));
  };
  // Leaves room for the outline, which reaches one pixel up and to the sides and two down.
  const SDL_Rect area{left - 1, top - 1, glyphs.w + 3, glyphs.h + 3};
  paint({float(area.x), float(area.y), float(area.w), float(area.h)}, [&](float across, float down) {
    // The cast comes before the subtraction: with `left` at 10, pixel 9 gives -1, whereas casting
    // 9.5 - 10 would give 0 and repeat the first column.
    const int x = static_cast<int>(across) - left;
    const int y = static_cast<int>(down) - top;
    const float outline = unit(ink(x - 1, y) + ink(x + 1, y) + ink(x, y + 1) + ink(x, y - 1) + ink(x - 1, y - 2));
    const float fill = unit(ink(x, y) * 1.15F + (bold ? 0.7F * ink(x - 1, y) : 0));
    return over(rgb(0xFFFFFF, fill), rgb(0x000000, 0.7F * outline));
  });
}

void Canvas::roundOff(float radius) {
  for (int y = 0; y < surface_->h; ++y) {
    for (int x = 0; x < surface_->w; ++x) {
      const float kept = coverage(depthInBox(float(x) + 0.5F, float(y) + 0.5F, {0, 0, width(), height()}, radius));
      auto& pixel = pixelAt(*surface_, x, y);
      // Only alpha is scaled; fully kept pixels are left untouched.
      if (kept < 1) pixel = pack(rgb(pixel, alphaOf(pixel) * kept));
    }
  }
}

}  // namespace qel::standin
