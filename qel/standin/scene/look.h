// All that can be seen of a node, as plain data: layouts write it, the renderer and the driver read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qel/host/geometry.h"

namespace qel::standin {

inline constexpr Size kScreen{640, 960};
/// The height of a line of text, in font sizes.
inline constexpr float kLineHeight = 1.3F;

/// A `Group`, and any container, draws nothing of its own.
enum class Kind { Group, Panel, Bar, Sprite, BMFont, TTF, Button, PtxButton, Scroll, Spine };

enum class Style {
  None,  ///< A button that is only a place to tap.
  // Panels.
  Page,
  Popup,
  Title,
  Card,
  Inset,  ///< Also the dark backing of a label's text.
  Highlight,
  Veil,  ///< Dims what lies beneath.
  // Buttons; a panel may be a `Frame` too.
  Primary,
  Plain,
  Tab,
  Close,
  Frame,  ///< Around an item's icon, in its tint.
};

/// The theme's colour for a label or a bar that has no tint.
enum class Role { Text, Title, Dim, Gold, Good, Bad };
enum class Align { Left, Center, Right };

struct Look {
  Kind kind = Kind::Group;
  Style style = Style::None;
  Role role = Role::Text;

  Point position;
  Point anchor;
  Size size;  ///< The box: a label's text is fitted into it, and a scroll view clips to it.
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;  ///< Degrees clockwise. Drawn only: it moves neither children nor touches.
  bool visible = true;
  std::uint8_t opacity = 255;  ///< Multiplies the children's.
  std::optional<Color3B> tint;
  bool blocks = false;  ///< Touches in its box do not reach what lies beneath.

  std::string image;  ///< A sprite's, a button's normal one, or a spine's name.
  std::string selectedImage;
  Size shown{1, 1};    ///< The fractions of a sprite that show, from its bottom left corner.
  bool round = false;  ///< The sprite is cut to a cover.

  std::string text;  ///< A label's; a button's caption is a label among its children.
  float fontSize = 22;
  Align align = Align::Left;
  bool wraps = false;  ///< Wrapped and from the top of the box; otherwise centred on its height.

  int columns = 1;  ///< How many of its list's cells a scroll view shows side by side.

  bool enabled = true;
  bool selected = false;
  bool pressed = false;  ///< A finger is on the button.

  bool operator==(const Look&) const = default;
};

}  // namespace qel::standin
