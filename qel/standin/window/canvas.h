// A picture that is painted once, with smooth edges, to become a texture.
#pragma once

#include <cstdint>

#include "qel/standin/window/sdl.h"

namespace qel::standin {

/// Each channel runs from 0 to 1.
struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

constexpr Rgba rgb(std::uint32_t hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Rgba mix(Rgba from, Rgba to, float share) {
  const auto channel = [share](float a, float b) { return a + (b - a) * share; };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// A rounded rectangle, shaded from top to bottom.
struct Plate {
  Rgba top;
  Rgba bottom;
  float radius = 0;
  Rgba edge;
  float edgeWidth = 0;
  float gloss = 0;  ///< How much light lies on the upper half.
};

/// Starts transparent. Its y grows downwards.
class Canvas {
 public:
  Canvas(int width, int height);

  float width() const { return static_cast<float>(surface_->w); }
  float height() const { return static_cast<float>(surface_->h); }
  Surface take() { return std::move(surface_); }

  /// Fills the canvas, but for a margin.
  void box(const Plate& box, float margin = 0);
  void line(SDL_FPoint from, SDL_FPoint to, float thickness, Rgba color);
  /// Fades out over the `softness` beyond its radius.
  void disc(SDL_FPoint centre, float radius, Rgba color, float softness = 1);
  /// A cut stone. Between its corners the outline dips to `waist` of the radius: a low one makes a star.
  void jewel(SDL_FPoint centre, float radius, int corners, float waist, Rgba color);
  /// Mountains about the height `level`, down to the bottom.
  void ridge(float level, float amplitude, float phase, Rgba color);
  /// White glyphs, in a dark outline that keeps them legible on anything.
  void glyphs(const SDL_Surface& glyphs, int left, int top, bool bold);
  void roundOff(float radius);

 private:
  template <class Shader>
  void paint(SDL_FRect area, Shader shader);

  Surface surface_;
};

}  // namespace qel::standin
