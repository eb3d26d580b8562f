// A parsed layout: every box placed, ready to be copied into nodes. docs/layouts.md describes the language.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/scene/layout_element.h"
#include "standin/scene/layout_source.h"
#include "standin/scene/look.h"

namespace qel::standin {

inline constexpr Size kSpriteSize{72, 72};

struct Blueprint {
  Look look;
  std::string variable;
  std::string selector;
  int tag = -1;
  bool isSprite = false;  ///< Of a bar.
  bool growsWithText = false;
  std::vector<Blueprint> children;
};

/// What a timeline does to one of the layout's variables.
struct Track {
  enum class Effect { Show, Hide, Move, Spin, Fade };

  Effect effect = Effect::Show;
  std::string variable;
  Point by;
  float degrees = 0;
  float from = 1;
  float to = 0;
};

struct Timeline {
  std::string name;
  float seconds = 0;
  bool loops = false;
  std::vector<Track> tracks;
};

struct Layout {
  std::string name;
  std::string path;
  Blueprint root;
  std::vector<Timeline> timelines;
  std::vector<std::string> absent;

  bool isAbsent(std::string_view wanted) const;
};

using Translator = std::function<std::string(std::string_view key)>;

/// Throws `LayoutError`.
Layout parseLayout(std::string_view name, const LayoutSource& source, const LayoutFinder& fragments,
                   const Translator& translate);

}  // namespace qel::standin
