#pragma once
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {

// How a renderer reacts to sprite masks drawn in the same camera pass.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
// Simple draws the sprite at its own size; Sliced stretches the centre and edges (nine parts by the
// sprite's border) to the renderer's size; Tiled repeats them instead.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

PLATFORM_ENUM_NAMES(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)
PLATFORM_ENUM_NAMES(SpriteDrawMode, Simple, Sliced, Tiled)

}  // namespace Platform
