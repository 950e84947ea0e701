/*
 * The overloads lead into one: a string is split into one-character strings and a left-out
 * predicate becomes an empty one, before the draw from the scene's memory.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
// A memory of its own, apart from UsedCharacters'.
struct Memory {
    UsedObjects<std::string> usedCharacters{"UsedCharacterManager"};
};
}  // namespace

std::string UsedCharacterManager::Get(std::string_view characters) { return Get(characters, Predicate{}); }
std::string UsedCharacterManager::Get(std::string_view characters, const Predicate& predicate) {
    return Get(Sorvel::StringExtensionMethods::SplitByOneCharacter(characters), predicate);
}
std::string UsedCharacterManager::Get(const std::vector<std::string>& characters, const Predicate& predicate) {
    // Looked up on every call because the memory belongs to the current engine; a reference kept
    // in a static could point into an earlier one.
    return PickerMemory::Scene<Memory>().usedCharacters.Get(characters, predicate);
}

}  // namespace MyProject
