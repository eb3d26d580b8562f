// Turns a label's text into pixels.
#pragma once

#include <map>

#include <SDL_ttf.h>

#include "qel/standin/scene/look.h"
#include "qel/standin/window/sdl.h"

namespace qel::standin {

class Typesetter {
 public:
  /// The blank pixels on each side of a text, for its outline.
  static constexpr int kMargin = 2;

  Typesetter();
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  /// In white, wrapped and aligned, at the largest size up to the label's own at which it fits the label's box.
  Surface set(const Look& label);

 private:
  TTF_Font& font(int size);

  std::map<int, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace qel::standin
