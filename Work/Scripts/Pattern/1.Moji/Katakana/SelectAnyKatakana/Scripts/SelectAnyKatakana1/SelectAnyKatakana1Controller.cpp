/*
 * Builds a board with one katakana to find among hiragana. The row's katakana come without ヘ, one
 * not yet used becomes the answer, and the others are turned into hiragana. The core controller
 * then lays out the shuffled characters and handles the taps.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana1/SelectAnyKatakana1Controller.h"

#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaTaskRow.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectAnyKatakana1Controller, SelectAnyKatakana1Controller);

Platform::Task<> SelectAnyKatakana1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::vector<std::string> katakanas = KatakanaTaskRow::KatakanasWithoutHe(setupData);
    const std::string correct = UsedCharacters::UnusedElementAtRandom(katakanas);
    std::vector<std::string> characters;
    // The answer is skipped here so that its hiragana twin does not appear, and it is added once
    // in katakana below. From アイウ with イ drawn, the board holds あ, う and イ.
    for (const std::string& k : katakanas)
        if (k != correct) characters.push_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(k));
    characters.push_back(correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    // The size is read here because characters is moved away in the next call. With each entry
    // red, a repeated tap on the answer keeps its colour.
    std::vector<Platform::Color> colors(characters.size(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    return m_coreController->SetupAsync(setupData, {correct}, std::move(characters), m_layoutSpacing, ColumnRowData(m_maxColumn, m_maxRow), std::move(colors));
}

}  // namespace MyProject
