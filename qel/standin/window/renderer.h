// Draws a scene.
#pragma once

#include <cstddef>
#include <string>

#include "qel/standin/scene/scene.h"
#include "qel/standin/window/texture_cache.h"
#include "qel/standin/window/typesetter.h"

namespace qel::standin {

/// Every text and every face is painted once and kept, so a frame only copies textures.
class Renderer {
 public:
  /// The bytes that each of the two caches may hold.
  static constexpr std::size_t kBudget = 32 << 20;

  /// The target is as large as the screen, and must outlive the renderer.
  explicit Renderer(SDL_Renderer& target) : target_(target), texts_(target, kBudget), faces_(target, kBudget) {}

  void draw(const Scene& scene);

  const TextureCache& texts() const { return texts_; }
  /// How many nodes the last `draw` looked at.
  int visited() const { return visited_; }

 private:
  /// What a node hands down to its children.
  struct Pen {
    const Scene& scene;
    Point origin;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
    SDL_Rect clip{};

    /// A rectangle of the node in the target's pixels, whose y grows downwards.
    SDL_Rect place(Rect local) const;
  };

  void draw(const SceneNode& node, Pen pen);
  void drawText(const Look& look, const Pen& pen);
  void drawLettering(const Look& banner, const Pen& pen);
  void drawFace(const Look& look, const Pen& pen);
  void copy(SDL_Texture& texture, const SDL_Rect* part, Rect local, Color3B color, const Look& look, const Pen& pen);

  SDL_Renderer& target_;
  Typesetter typesetter_;
  TextureCache texts_;
  TextureCache faces_;
  std::string key_;  ///< Reused, so that looking a texture up allocates nothing.
  int visited_ = 0;
};

}  // namespace qel::standin
