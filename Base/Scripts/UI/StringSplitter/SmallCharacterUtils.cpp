/*
 * Recognises, picks and enlarges small kana using fixed tables of UTF-8 strings. CHARACTERS joins
 * the hiragana and katakana lists, and both HasSmallCharacter and GetSmallCharacterCount search
 * it, so a text holding just "ぁ" counts as 0. The lists are built on first use and handed out by
 * reference afterwards.
 */
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include <algorithm>
#include <map>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

const std::vector<std::string>& SmallCharacterUtils::HIRAGANAS() {
    static const std::vector<std::string> v{"っ", "ゃ", "ゅ", "ょ"};
    return v;
}

const std::vector<std::string>& SmallCharacterUtils::KATAKANAS() {
    static const std::vector<std::string> v{"ッ", "ャ", "ュ", "ョ"};
    return v;
}

const std::vector<std::string>& SmallCharacterUtils::CHARACTERS() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> all = HIRAGANAS();
        all.insert(all.end(), KATAKANAS().begin(), KATAKANAS().end());
        return all;
    }();
    return v;
}

// A plain byte search is enough, because in valid UTF-8 one character's bytes cannot match across
// the boundary of two others.
bool SmallCharacterUtils::HasSmallCharacter(std::string_view text) {
    for (const std::string& c : CHARACTERS())
        if (text.find(c) != std::string_view::npos) return true;
    return false;
}

int SmallCharacterUtils::GetSmallCharacterCount(std::string_view text) {
    int count = 0;
    // Splitting into characters makes repeats count: "っゃっ" gives 3.
    for (std::string_view c : Sorvel::Utf8Characters::Split(text))
        if (std::find(CHARACTERS().begin(), CHARACTERS().end(), c) != CHARACTERS().end()) ++count;
    return count;
}

const std::vector<std::string>& SmallCharacterUtils::Get(bool isKatakana) { return isKatakana ? KATAKANAS() : HIRAGANAS(); }

std::string SmallCharacterUtils::GetByNumber(int number) {
    static const char* const VOWELS_HIRAGANA[] = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ"};
    static const char* const VOWELS_KATAKANA[] = {"ァ", "ィ", "ゥ", "ェ", "ォ"};
    if (number < 1 || number > 40) throw Platform::ArgumentOutOfRangeException("number");
    // For 13 the group is 12 / 10 = 1 and the slot 12 % 5 = 2, which gives "ュ". For 27 they are 2
    // and 1, which gives "ぃ".
    int group = (number - 1) / 10;        // 0 hiragana, 1 katakana, 2 small vowels, 3 katakana small vowels
    int slot = (number - 1) % 5;          // 1..5 and 6..10 read the same
    if (group < 2) {
        const auto& list = group == 0 ? HIRAGANAS() : KATAKANAS();
        // These lists hold four entries, so a slot of 4 would index past the end; one of the four
        // is drawn instead.
        if (slot == 4) return list[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(list.size())))];
        return list[static_cast<size_t>(slot)];
    }
    // The vowel arrays have five entries, so every slot from 0 to 4 has its own character here.
    return group == 2 ? VOWELS_HIRAGANA[slot] : VOWELS_KATAKANA[slot];
}

std::string SmallCharacterUtils::GetOriginalCharacter(std::string_view character) {
    // The transparent comparator std::less<> lets find take the string_view without building a
    // std::string first.
    static const std::map<std::string, std::string, std::less<>> originals{
        {"っ", "つ"}, {"ゃ", "や"}, {"ゅ", "ゆ"}, {"ょ", "よ"}, {"ぁ", "あ"}, {"ぃ", "い"}, {"ぅ", "う"}, {"ぇ", "え"}, {"ぉ", "お"},
        {"ッ", "ツ"}, {"ャ", "ヤ"}, {"ュ", "ユ"}, {"ョ", "ヨ"}, {"ァ", "ア"}, {"ィ", "イ"}, {"ゥ", "ウ"}, {"ェ", "エ"}, {"ォ", "オ"},
    };
    auto it = originals.find(character);
    if (it == originals.end()) throw Platform::ArgumentOutOfRangeException("character");
    return it->second;
}

}  // namespace MyProject
