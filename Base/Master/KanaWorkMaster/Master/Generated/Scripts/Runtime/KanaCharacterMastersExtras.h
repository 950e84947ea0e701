#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"

namespace MyProject {

namespace ComprehensionTestCharacterSimilarMasterExtensionMethods {
const ComprehensionTestCharacterSimilarMaster* FindByCharacter(std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character);
// choiceCount - 1 look-alikes (fewer when the row has fewer) and the character, shuffled;
// InvalidOperationException when no row has the character.
std::vector<std::string> GetChoiceCharacters(std::span<const ComprehensionTestCharacterSimilarMaster> rows, const std::string& character,
                                             int choiceCount);
}  // namespace ComprehensionTestCharacterSimilarMasterExtensionMethods

}  // namespace MyProject
