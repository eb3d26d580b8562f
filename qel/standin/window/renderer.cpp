// The walk over the node tree.
#include "qel/standin/window/renderer.h"

#include <algorithm>
#include <cmath>

#include "qel/standin/window/theme.h"

namespace qel::standin {
namespace {

// Clears the target and walks the node tree, painting each node before its children so that they
// lie on top. A `Pen`, passed by value, carries the origin, scale, opacity and clip gathered from
// the ancestors, so siblings do not affect each other. Faces and texts come as textures from
// caches under a key built in the shared `key_`, and `copy` places them with the pen.
constexpr SDL_Rect kWholeScreen{0, 0, static_cast<int>(kScreen.width), static_cast<int>(kScreen.height)};
/// No face is painted larger, and nothing is drawn that is stretched beyond `kLargestArea`.
constexpr float kLargestFace = 1280;
constexpr std::int64_t kLargestArea = 16 << 20;

/// Also for a number that is huge or none at all.
int pixel(float value) { return static_cast<int>(std::lround(std::fmin(std::fmax(value, -1e7F), 1e7F))); }
Uint8 alphaOf(float opacity) { return static_cast<Uint8>(pixel(opacity * 255)); }

// Appends the values' raw bytes. Only `name` goes in as text; a pointer among the values would add
// its address, not what it points to.
void makeKey(std::string& key, std::string_view name, auto... values) {
  key = name;
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// The 3 of "frame/quality3.png" or "quality/large3.png"; 0 for an image that stands for no quality.
int qualityOf(std::string_view image) {
  // Without "quality" in the name the search starts at `npos` and finds nothing, so a digit
  // elsewhere, as in "icon5.png", does not count.
  const auto digit = image.find_first_of("12345", image.find("quality"));
  return digit == std::string_view::npos ? 0 : image[digit] - '0';
}

bool hasFace(const Look& look) { return look.kind == Kind::Bar || look.style != Style::None || !look.image.empty(); }

}  // namespace

// The scene's y grows upwards and SDL's downwards, so `y` is the lower side and the upper one lies
// `height` above it. A negative scale gives a negative width or height; the minimum and the
// absolute value turn that into a proper rectangle, without mirroring the picture.
SDL_Rect Renderer::Pen::place(Rect local) const {
  const int x = pixel(origin.x + local.origin.x * scaleX);
  const int y = pixel(kScreen.height - origin.y - local.origin.y * scaleY);
  const int width = pixel(local.size.width * scaleX);
  const int height = pixel(local.size.height * scaleY);
  return {std::min(x, x + width), std::min(y, y - height), std::abs(width), std::abs(height)};
}

void Renderer::draw(const Scene& scene) {
  visited_ = 0;
  SDL_SetRenderDrawColor(&target_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderClear(&target_);
  SDL_RenderSetClipRect(&target_, &kWholeScreen);
  draw(scene.root(), {.scene = scene, .clip = kWholeScreen});
}

void Renderer::draw(const SceneNode& node, Pen pen) {
  ++visited_;
  const Look& look = node.look();
  // Leaves out the whole subtree, though the node itself has been counted.
  if (!look.visible || look.opacity == 0) return;
  // Moves from the anchor point to the lower left corner, in the parent's scale, so it has to come
  // before the node's own scale is multiplied in. At position 100 with anchor 0.5, width 40 and
  // scale 2, the corner is at 60 and the box ends at 140.
  pen.origin.x += pen.scaleX * (look.position.x - look.anchor.x * look.size.width * look.scaleX);
  pen.origin.y += pen.scaleY * (look.position.y - look.anchor.y * look.size.height * look.scaleY);
  pen.scaleX *= look.scaleX;
  pen.scaleY *= look.scaleY;
  pen.opacity *= static_cast<float>(look.opacity) / 255;

  const SDL_Rect box = pen.place({{}, look.size});
  const SDL_Rect outerClip = pen.clip;
  if (look.kind == Kind::Scroll) {
    // A scroll wholly outside the clip hides its children too. Returning here leaves SDL's clip
    // unchanged, so there is nothing to restore.
    if (!SDL_IntersectRect(&outerClip, &box, &pen.clip)) return;
    SDL_RenderSetClipRect(&target_, &pen.clip);
  } else if (look.kind == Kind::BMFont || look.kind == Kind::TTF) {
    // SDL finds no intersection with an empty rectangle; the added pixel on each side lets a label
    // without a size through, which `drawText` then shows at its natural width.
    const SDL_Rect reach{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
    if (!look.text.empty() && SDL_HasIntersection(&reach, &pen.clip)) drawText(look, pen);
  } else if (look.style == Style::Veil) {
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&target_, kVeil.r, kVeil.g, kVeil.b, alphaOf(pen.opacity * kVeil.a / 255));
    SDL_RenderFillRect(&target_, &box);
  } else if (hasFace(look) && SDL_HasIntersection(&box, &pen.clip)) {
    drawFace(look, pen);
    if (look.kind == Kind::Sprite && look.size.width > kScreen.width / 2) drawLettering(look, pen);
  }

  // The face is already drawn, so only the children move down, and below only they fade.
  if (look.pressed) pen.origin.y -= 2;
  if (!look.enabled && (look.style == Style::Primary || look.style == Style::Plain)) pen.opacity *= 0.7F;
  for (const auto& child : node.children()) draw(*child, pen);
  // SDL's clip is shared state, unlike the pen, and has to be put back for the siblings that
  // follow.
  if (look.kind == Kind::Scroll) SDL_RenderSetClipRect(&target_, &outerClip);
}

void Renderer::drawText(const Look& look, const Pen& pen) {
  // Whatever changes the typeset picture belongs in the key, or an old texture would be shown. The
  // colour is applied while copying and so stays out.
  makeKey(key_, look.text, look.size, look.fontSize, look.align, look.wraps, look.style);
  const auto& text = texts_.get(key_, [&] { return typesetter_.set(look); });

  constexpr float kMargin = Typesetter::kMargin;
  const Size box{look.size.width + 2 * kMargin, look.size.height + 2 * kMargin};
  Size size{static_cast<float>(text.width), static_cast<float>(text.height)};
  if (look.size.width >= 1) size.width = std::min(size.width, box.width);  // Too long even in the smallest type.
  // The number behind `align` picks the share of the spare width left of the text: 0 none, 1 half,
  // 2 all. Text that wraps starts at the top of its box, other text is centred in its height.
  const Point origin{(box.width - size.width) * static_cast<float>(look.align) / 2 - kMargin,
                     (box.height - size.height) / (look.wraps ? 1.F : 2.F) - kMargin};
  copy(*text.texture, nullptr, {origin, size}, textColor(look), look, pen);
}

void Renderer::drawLettering(const Look& banner, const Pen& pen) {
  const auto& lettering = pen.scene.links().lettering;
  const std::string_view words = lettering ? lettering(banner.image) : "";
  if (words.empty()) return;
  // The pen already stands at the banner's corner, so a text of the banner's size lands in its
  // middle.
  drawText(
      {.role = Role::Title, .size = banner.size, .text = std::string(words), .fontSize = 40, .align = Align::Center},
      pen);
}

void Renderer::drawFace(const Look& look, const Pen& pen) {
  // A face wider than the limit is painted at 1280 and stretched by `copy`; the lower bound of 1
  // avoids an empty canvas.
  const int width = std::max(1, pixel(std::fmin(look.size.width, kLargestFace)));
  const int height = std::max(1, pixel(std::fmin(look.size.height, kLargestFace)));
  // A frame is painted in its tint; any other face is shaded by it as it is copied.
  const int quality = qualityOf(look.image);
  const bool paintedIn = look.style == Style::Frame && look.tint && quality == 0;
  const Color3B tint = look.tint.value_or(Color3B{});
  // The tint enters the key only when it is painted in, so other faces share one texture across
  // their tints.
  makeKey(key_, look.image, width, height, look.kind, look.style, look.role, look.round, look.enabled, look.selected,
          look.pressed, paintedIn, paintedIn ? tint : Color3B{});
  const auto& face = faces_.get(key_, [&] {
    Canvas canvas(width, height);
    const auto accent = paintedIn ? look.tint : std::nullopt;
    paintFace(canvas, look, quality > 0 ? pen.scene.links().qualityColor(quality) : accent);
    return canvas.take();
  });

  const Size shown{std::clamp(look.shown.width, 0.F, 1.F), std::clamp(look.shown.height, 0.F, 1.F)};
  const int rows = pixel(static_cast<float>(height) * shown.height);
  // Shows the face from its left and lower sides. At a height of 40 and a shown height of 0.25,
  // the 10 rows from 30 on are copied, as the texture's y grows downwards.
  const SDL_Rect part{0, height - rows, pixel(static_cast<float>(width) * shown.width), rows};
  copy(*face.texture, &part, {{}, {look.size.width * shown.width, look.size.height * shown.height}},
       paintedIn ? Color3B{} : tint, look, pen);
}

void Renderer::copy(SDL_Texture& texture, const SDL_Rect* part, Rect local, Color3B color, const Look& look,
                    const Pen& pen) {
  const SDL_Rect place = pen.place(local);
  // Each side can reach ten million pixels, so the product needs 64 bits.
  if (SDL_RectEmpty(&place) || std::int64_t{place.w} * place.h > kLargestArea) return;
  // Colour, alpha and scale mode stay with the texture, which the cache may hand out to several
  // nodes, so they are set before every copy.
  SDL_SetTextureColorMod(&texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(&texture, alphaOf(pen.opacity));
  SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
  const double degrees = std::isfinite(look.rotation) ? std::fmod(look.rotation, 360) : 0;
  SDL_RenderCopyEx(&target_, &texture, part, &place, degrees, nullptr, SDL_FLIP_NONE);
}

}  // namespace qel::standin
