// Takes pictures of a scene without a display.
#pragma once

#include <filesystem>
#include <span>

#include "qel/standin/window/renderer.h"

namespace qel::standin {

class Camera {
 public:
  Camera();

  /// The screen's pixels, good until the next picture.
  SDL_Surface& shoot(const Scene& scene);
  const Renderer& renderer() const { return renderer_; }

 private:
  Surface film_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
  Renderer renderer_;
};

/// Makes the file's folder when there is none.
void savePng(SDL_Surface& picture, const std::filesystem::path& file);
Surface halved(SDL_Surface& picture);
/// One or more pictures of one size, side by side in rows.
Surface contactSheet(std::span<const Surface> pictures);

}  // namespace qel::standin
