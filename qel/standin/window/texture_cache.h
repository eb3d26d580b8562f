// Textures by key, within a budget of memory.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "qel/standin/window/sdl.h"

namespace qel::standin {

/// Over its budget, it drops what was used longest ago.
class TextureCache {
 public:
  struct Entry {
    std::string key;
    Texture texture;
    int width = 0;
    int height = 0;
  };

  TextureCache(SDL_Renderer& renderer, std::size_t budget) : renderer_(renderer), budget_(budget) {}

  /// `paint` gives the surface, and is called only when the key is new. The result lasts until the next call.
  const Entry& get(std::string_view key, auto paint) {
    const auto found = index_.find(key);
    if (found == index_.end()) return add(key, *paint());
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front();
  }

  std::size_t bytes() const { return bytes_; }
  /// How many textures it has ever made.
  std::size_t painted() const { return painted_; }

 private:
  const Entry& add(std::string_view key, SDL_Surface& surface);

  SDL_Renderer& renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t painted_ = 0;
  std::list<Entry> entries_;  ///< The latest first.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace qel::standin
