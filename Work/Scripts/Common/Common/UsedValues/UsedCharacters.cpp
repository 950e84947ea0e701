/*
 * Splits string pools into one-character strings and hands every draw to one UsedObjects per work
 * scene. Single draws, multiple draws and the draw without ユ and ヲ all go through that same
 * object.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
// PickerMemory keeps one slot per memory type, and the unnamed namespace makes this type the
// file's own, so other pickers' Memory structs do not share its slot.
struct Memory {
    UsedObjects<std::string> usedObjects{"UsedCharacters"};
};
UsedObjects<std::string>& Used() { return PickerMemory::Scene<Memory>().usedObjects; }
std::vector<std::string> Split(std::string_view characters) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(characters); }
}  // namespace

std::string UsedCharacters::UnusedElementAtRandom(std::string_view characters) { return UnusedElementAtRandom(Split(characters)); }
std::string UsedCharacters::UnusedElementAtRandom(const std::vector<std::string>& characters) { return Used().Get(characters); }
std::string UsedCharacters::UnusedElementAtRandom(const std::vector<std::string>& characters,
                                                  const std::function<bool(const std::string&)>& predicate) {
    return Used().Get(characters, predicate);
}
std::vector<std::string> UsedCharacters::UnusedElementsAtRandom(std::string_view characters, int count) {
    return UnusedElementsAtRandom(Split(characters), count);
}
std::vector<std::string> UsedCharacters::UnusedElementsAtRandom(const std::vector<std::string>& characters, int count) {
    return Used().GetMultiple(characters, count);
}

// Compares whole strings, so just these two katakana match; the hiragana ゆ and を do not.
bool UsedCharacters::IsKatakanaYuWo(const std::string& character) { return character == "ユ" || character == "ヲ"; }

std::string UsedCharacters::GetCharacterWithoutKatakanaYuWo(std::string_view characters) {
    const std::vector<std::string> pool = Split(characters);
    // Drawn among the others only, so neither ユ nor ヲ is ever marked used on the way.
    auto notYuWo = [](const std::string& c) { return !IsKatakanaYuWo(c); };
    // Checked here because the general draw sees the predicate only as a function and could not
    // name ユ and ヲ in a message. none_of is also true for an empty pool, so "" throws here just as
    // "ユヲ" does.
    if (std::none_of(pool.begin(), pool.end(), notYuWo)) {
        NoRepeatDraw::ThrowNoCandidate("UsedCharacters", "a character other than ユ and ヲ among \"" + std::string(characters) + "\"");
    }
    return UnusedElementAtRandom(pool, notYuWo);
}

}  // namespace MyProject
