#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Platform/Core/Color.h"

namespace MyProject {

class IHasTaskId;
class ShapeSpriteMaster;

// No-repeat front doors of single work families. The shape, pattern and hand pickers keep their memory
// for the whole run; the basic numbers follow the work scene (UsedValuesStatic).
namespace SelectShape {
class UsedShapeSpriteMasters final {
public:
    UsedShapeSpriteMasters() = delete;
    // One picture per type, in order, none twice in a call: a thing of that shape, or its plain shape
    // where the table holds no thing of it the call has not taken; InvalidOperationException when a
    // type has no picture left for the call.
    static std::vector<const ShapeSpriteMaster*> Get(std::span<const ShapeType> shapeTypes);
    static const ShapeSpriteMaster* Get(ShapeType shapeType);
};
}  // namespace SelectShape

namespace SelectPattern {
class UsedPatternSpriteGroupIds final {
public:
    UsedPatternSpriteGroupIds() = delete;
    // -1 for an empty list.
    static int Get(std::span<const int> groupIds);
};
class UsedPatternSpritePatternIds final {
public:
    UsedPatternSpritePatternIds() = delete;
    static std::string Get(std::span<const std::string> patternIds);
};
}  // namespace SelectPattern

namespace SelectColor {
class UsedJankenTypes final {
public:
    UsedJankenTypes() = delete;
    static JankenType Get(std::span<const JankenType> jankenTypes);
};
}  // namespace SelectColor

namespace TraceNumber1 {
class UsedBasicNumbers final {
public:
    UsedBasicNumbers() = delete;
    // Task ids 1 to 10 give that number, 12345 one of 1 to 5, 67890 one of 6 to 10 (through the scene's
    // picker, so a given number counts as used); any other id throws ArgumentOutOfRangeException.
    static int Get(const IHasTaskId& hasTaskId);
};
}  // namespace TraceNumber1

namespace SelectAnyHiragana {
// Strong colours that tell characters apart.
class CharacterColors final {
public:
    CharacterColors() = delete;
    static const std::vector<Platform::Color>& COLORS();
    // count different ones in random order; more than nine throws ArgumentOutOfRangeException.
    static std::vector<Platform::Color> Get(int count);
};
}  // namespace SelectAnyHiragana

namespace CharacterTableSelectCore {
// The pale column colours of a character table; the last, pale grey, is never drawn at random.
class CharacterTableBackgroundColors final {
public:
    CharacterTableBackgroundColors() = delete;
    static const std::vector<Platform::Color>& Colors();
    static const Platform::Color& Get(int index);
    // count different ones of the first five; more than five throws ArgumentOutOfRangeException.
    static std::vector<Platform::Color> GetColors(int count);
};
}  // namespace CharacterTableSelectCore

}  // namespace MyProject
