// SDL's software renderer, and picture files.
#include "qel/standin/window/camera.h"

#include <algorithm>

#include <SDL_image.h>

namespace qel::standin {
namespace {

// Draws scenes into a surface in memory and makes halves, contact sheets and PNG files of such
// pictures. The camera has a single film that `shoot` draws over, so a picture is saved, shrunk or
// copied before the next is taken.
Surface blank(int width, int height) {
  return Surface(made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)));
}

}  // namespace

// The members are built in the order of their declaration and destroyed in reverse, so the film
// outlives the SDL renderer that draws into its pixels.
Camera::Camera()
    : film_(blank(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height))),
      target_(made(SDL_CreateSoftwareRenderer(film_.get()))),
      renderer_(*target_) {}

SDL_Surface& Camera::shoot(const Scene& scene) {
  renderer_.draw(scene);
  // SDL may queue its drawing commands; the flush carries them out before anyone reads the film.
  SDL_RenderFlush(target_.get());
  return *film_;
}

void savePng(SDL_Surface& picture, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(&picture, file.c_str()) != 0) throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

Surface halved(SDL_Surface& picture) {
  auto half = blank(picture.w / 2, picture.h / 2);
  SDL_SoftStretchLinear(&picture, nullptr, half.get(), nullptr);
  return half;
}

// Needs at least one picture, as the first sets the cell size. Seven of 100 by 50 make five
// columns and (7 + 4) / 5 = 2 rows, on a sheet of 548 by 124.
Surface contactSheet(std::span<const Surface> pictures) {
  constexpr int kMostColumns = 5;
  constexpr int kGap = 8;
  const auto count = static_cast<int>(pictures.size());
  const int columns = std::min(count, kMostColumns);
  const int width = pictures.front()->w + kGap;
  const int height = pictures.front()->h + kGap;
  auto sheet = blank(columns * width + kGap, (count + columns - 1) / columns * height + kGap);
  for (int index = 0; index < count; ++index) {
    SDL_Rect place{kGap + index % columns * width, kGap + index / columns * height, 0, 0};
    SDL_BlitSurface(pictures[index].get(), nullptr, sheet.get(), &place);
  }
  return sheet;
}

}  // namespace qel::standin
