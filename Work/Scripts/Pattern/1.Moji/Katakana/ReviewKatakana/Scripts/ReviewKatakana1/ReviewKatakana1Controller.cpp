/*
 * Builds a board that shows each katakana of the task row in both scripts and leaves layout, taps
 * and answer to the core controller. The row comes without ヘ, gets its hiragana twins added and is
 * shuffled, and colours are drawn for marking the finds. The full katakana list goes along as the
 * correct characters.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/ReviewKatakana/Scripts/ReviewKatakana1/ReviewKatakana1Controller.h"

#include <string>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaTaskRow.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ReviewKatakana1Controller, ReviewKatakana1Controller);

Platform::Task<> ReviewKatakana1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    std::vector<std::string> katakanas = KatakanaTaskRow::KatakanasWithoutHe(setupData);
    std::vector<std::string> characters = katakanas;
    // The loop reads katakanas and not characters, because push_back may move the storage of the
    // vector it grows. Five katakana make ten buttons.
    for (const std::string& k : katakanas) characters.push_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(k));
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);
    // One colour is asked for per katakana, since that is how many finds the board holds.
    const std::vector<CommonSpriteColorType> types = Sorvel::EnumerableExtensionMethods::RandomElements(m_colorTypes, static_cast<int>(katakanas.size()));
    std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetColors(types);
    return m_coreController->SetupAsync(setupData, std::move(katakanas), std::move(characters), m_layoutSpacing, ColumnRowData(m_maxColumn, m_maxRow), std::move(colors));
}

}  // namespace MyProject
