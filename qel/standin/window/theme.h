// How each kind of node looks, there being no art.
#pragma once

#include "qel/standin/scene/look.h"
#include "qel/standin/window/canvas.h"

namespace qel::standin {

inline constexpr SDL_Color kBackdrop{10, 11, 26, 255};
inline constexpr SDL_Color kVeil{3, 3, 12, 175};
inline constexpr Plate kTextBacking{rgb(0x07081A, 0.85F), rgb(0x07081A, 0.85F), 6};

/// Paints a panel, bar, button or sprite over the whole canvas. A frame or a jewel takes the accent colour.
void paintFace(Canvas& canvas, const Look& look, std::optional<Color3B> accent);
/// The colour of a label, light enough to be read on the theme's dark grounds.
Color3B textColor(const Look& look);

}  // namespace qel::standin
