// Ownership of SDL's objects, and its errors as exceptions.
#pragma once

#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace qel::standin {

template <auto destroy>
struct Destroy {
  void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<destroy>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// What SDL has made; throws its error when that is null.
template <class T>
T* made(T* object) {
  if (!object) throw std::runtime_error(SDL_GetError());
  return object;
}

}  // namespace qel::standin
