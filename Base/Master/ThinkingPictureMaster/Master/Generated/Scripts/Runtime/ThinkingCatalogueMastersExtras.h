/*
 * Declares the list searches for shape, colour and patterned pictures on top of the catalogue
 * header, which it includes and which declares the same functions. Repeated declarations are legal
 * as long as they agree, so the two sets name one group of functions, and a signature has to be
 * changed in both headers together.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// Searches of the given lists; nullptr where nothing matches.
namespace ShapeSpriteMasterExtensionMethods {
using Rows = std::span<const ShapeSpriteMaster* const>;
// A different return type here would not compile, while a different parameter list would silently
// declare a second overload that needs its own definition.
const ShapeSpriteMaster* FindByShapeSpriteId(Rows rows, int id);
std::vector<const ShapeSpriteMaster*> FindAllByShapeSpriteIds(Rows rows, std::span<const int> ids);
std::vector<int> GetShapeSpriteIds(Rows rows);
std::vector<std::string> GetShapeNames(Rows rows);
// One random row of each shape; the same row may come twice for a repeated shape.
std::vector<const ShapeSpriteMaster*> ElementsAtRandom(Rows rows, std::span<const ShapeType> shapeTypes);
}  // namespace ShapeSpriteMasterExtensionMethods

namespace ColorSpriteMasterExtensionMethods {
using Rows = std::span<const ColorSpriteMaster* const>;
// The alias Rows above is repeated too, which is allowed only because it names the same type in
// both headers.
const ColorSpriteMaster* FindByColorSpriteId(Rows rows, const std::string& colorSpriteId);
std::vector<const ColorSpriteMaster*> FindAllByColorSpriteIds(Rows rows, std::span<const std::string> colorSpriteIds);
std::vector<std::string> GetColorSpriteIds(Rows rows);
std::vector<CommonSpriteColorType> GetColorTypes(Rows rows);
std::vector<Platform::Color> GetColors(Rows rows);
std::vector<Platform::Color> GetStrongColors(Rows rows);
std::vector<const ColorSpriteMaster*> ElementsAtRandom(Rows rows, std::span<const CommonSpriteColorType> colorTypes);
}  // namespace ColorSpriteMasterExtensionMethods

namespace PatternSpriteMasterExtensionMethods {
using Rows = std::span<const PatternSpriteMaster* const>;
// Takes a list of row pointers, so a caller with a whole table first passes its rows through
// AsRowList.
std::vector<const PatternSpriteMaster*> FindAllByPatternId(Rows rows, const std::string& patternId);
std::vector<const PatternSpriteMaster*> FindAllBySubPatternId(Rows rows, const std::string& subPatternId);
}  // namespace PatternSpriteMasterExtensionMethods

}  // namespace MyProject
