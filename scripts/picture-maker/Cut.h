#pragma once
#include <nlohmann/json_fwd.hpp>
#include "Canvas.h"

namespace PictureMaker {

// A part of a drawn picture cut along a closed outline: {"offset": [x, y], "box": [x0, y0, x1, y1],
// "outline": "x y x y ...", "line": "#rrggbbaa" (optional edge), "lineWidth": pixels}. Outline and box
// are in pixels with y down, measured from offset in the picture; the result is the box, clear
// outside the outline. Throws std::invalid_argument for a box outside the picture or an outline of
// fewer than three points. ("from": the entry whose drawing is cut, is resolved by the maker.)
Canvas CutPicture(const Canvas& picture, const nlohmann::json& cut);

}  // namespace PictureMaker
