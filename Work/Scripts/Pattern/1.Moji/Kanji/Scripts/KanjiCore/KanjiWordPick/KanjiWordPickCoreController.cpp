/*
 * Passes the template's button references and layout values to a KanjiWordPick, which builds and
 * runs the screen, and keeps the result. The wrong form is either given ready-made or made here by
 * exchanging two characters of the word, and both ways go through the same setup. Pick()
 * dereferences the kept pointer, so it may be called only after a setup has completed.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPickCoreController.h"

#include <string>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"

namespace MyProject::Kanji::KanjiCore {

PLATFORM_REGISTER_COMPONENT(KanjiWordPickCoreController, KanjiWordPickCoreController);

namespace {

const std::string kCoreName = "kanji word pick core";

// Works on split characters, not bytes, as a kanji takes several bytes in UTF-8: "ABC" with {0, 2}
// gives "CBA". Positions after the second are ignored. Equal positions or equal characters return
// the word unchanged, which KanjiWordPick::SetupAsync then refuses.
std::string Swapped(const std::string& word, const std::vector<int>& swapIndexes) {
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    const std::string where = kCoreName + ": " + word + ": ";
    if (swapIndexes.size() < 2) throw Platform::InvalidOperationException(where + "two positions to swap are needed");
    // Checked before the swap, as operator[] checks no bounds.
    for (size_t i = 0; i < 2; ++i)
        if (swapIndexes[i] < 0 || swapIndexes[i] >= static_cast<int>(characters.size()))
            throw Platform::InvalidOperationException(where + "position " + std::to_string(swapIndexes[i]) + " is outside the word");
    std::swap(characters[static_cast<size_t>(swapIndexes[0])], characters[static_cast<size_t>(swapIndexes[1])]);
    return Sorvel::StringExtensionMethods::ConcatWith(characters);
}

}  // namespace

Platform::Task<> KanjiWordPickCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster,
                                                         std::string incorrectKanjiWord) {
    // Filled by position, so the order must follow Screen's fields; reading and readsAtOnce keep
    // their defaults, null and false.
    const KanjiWordPick::Screen screen{this, m_spriteButton.Get(), m_kanjiButtonSource.Get(), m_textButtonColumn, m_textButtonLayoutSpacing, m_refitPicture};
    m_pick = co_await KanjiWordPick::SetupAsync(setupData, screen, kanjiWordMaster, std::move(incorrectKanjiWord), kCoreName);
}

Platform::Task<> KanjiWordPickCoreController::SetupSwappedAsync(const WorkMixPatternSetupData& setupData, const KanjiWordMaster& kanjiWordMaster,
                                                                std::vector<int> swapIndexes) {
    std::string incorrectKanjiWord = Swapped(kanjiWordMaster.KanjiWord(), swapIndexes);
    co_await SetupAsync(setupData, kanjiWordMaster, std::move(incorrectKanjiWord));
}

}  // namespace MyProject::Kanji::KanjiCore
