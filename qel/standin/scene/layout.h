// A parsed layout: every box placed, ready to be copied into nodes. docs/layouts.md describes the language.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qel/standin/scene/layout_element.h"
#include "qel/standin/scene/layout_source.h"
#include "qel/standin/scene/look.h"

namespace qel::standin {

inline constexpr Size kSpriteSize{72, 72};

struct Blueprint {
  Look look;
  std::string variable;
  std::string selector;
  int tag = -1;
  bool isSprite = false;  ///< Of a bar.
  bool growsWithText = false;
  int variableIndex = -1;  ///< Its place in its layout's `variables`, if it is one.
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

struct VariableHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct Layout {
  std::string name;
  std::string path;
  Blueprint root;
  std::vector<Timeline> timelines;
  std::vector<std::string> absent;

  bool isAbsent(std::string_view wanted) const;
  /// The place of a variable among all of the layout's, from 0; -1 for one that it lacks.
  int variableIndex(std::string_view variable) const;

  std::unordered_map<std::string, int, VariableHash, std::equal_to<>> variables;  ///< Their places.
};

using Translator = std::function<std::string(std::string_view key)>;

/// Throws `LayoutError`.
Layout parseLayout(std::string_view name, const LayoutSource& source, const LayoutFinder& fragments,
                   const Translator& translate);

}  // namespace qel::standin
