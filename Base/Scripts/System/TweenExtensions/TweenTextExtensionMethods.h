#pragma once
#include <vector>

namespace Platform {
class TextBase;
}

namespace MyProject {

class JsonOffsets;

// Vertical reading of Japanese text laid out horizontally in a turned text object.
namespace TweenTextExtensionMethods {

// Turns every character a quarter turn (the corner brackets stay, the long-vowel mark leans by -2
// degrees) and moves characters with an entry in the offsets, given for a font size of 72 in points
// right and up as the reader sees them, by the offset scaled to the text's font size and units and
// turned into the object's own axes. Blank characters are turned but never moved.
void ToVertical(Platform::TextBase* self, const JsonOffsets& offsets);
void ToVertical(const std::vector<Platform::TextBase*>& self, const JsonOffsets& offsets);

}  // namespace TweenTextExtensionMethods

}  // namespace MyProject
