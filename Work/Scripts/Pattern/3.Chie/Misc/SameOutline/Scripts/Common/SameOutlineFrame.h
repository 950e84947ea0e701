#pragma once
#include <vector>

namespace Platform {
class LineRenderer;
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::SameOutline {

// count different pictures, one per group, none of picture's group: the pictures whose outline never
// fits it. InvalidOperationException when the catalogue holds fewer such groups.
std::vector<const CommonSpriteMaster*> OtherGroupPictures(const CommonSpriteMaster& picture, int count);

// The line laid exactly on the corners of the sprite's first outline, in the sprite's units; closing the
// loop, width and colour stay the template's. InvalidOperationException naming a picture without one.
void DrawFrame(Platform::LineRenderer& line, const Platform::Sprite& sprite);

}  // namespace MyProject::SameOutline
