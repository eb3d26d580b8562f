// Adding to the texture cache, and making room.
#include "qel/standin/window/texture_cache.h"

namespace qel::standin {
namespace {

// The index's keys are views of the strings held in the list's nodes, so an entry must leave the
// index before its node is destroyed.
std::size_t bytesOf(const TextureCache::Entry& entry) {
  return sizeof entry + entry.key.size() + std::size_t{4} * entry.width * entry.height;
}

}  // namespace

const TextureCache::Entry& TextureCache::add(std::string_view key, SDL_Surface& surface) {
  Texture texture(made(SDL_CreateTextureFromSurface(&renderer_, &surface)));
  entries_.push_front({std::string(key), std::move(texture), surface.w, surface.h});
  index_.emplace(entries_.front().key, entries_.begin());
  bytes_ += bytesOf(entries_.front());
  ++painted_;
  // The newest entry stays even when it alone exceeds the budget, because the caller is given a
  // reference to it.
  while (bytes_ > budget_ && entries_.size() > 1) {
    bytes_ -= bytesOf(entries_.back());
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return entries_.front();
}

}  // namespace qel::standin
