#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelDraw/LongVowelDrawController.h"

#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelDrawController, LongVowelDrawController);

void LongVowelDrawController::SetMasterTable(std::shared_ptr<const LongVowelPictures::Table> table) {
    LongVowelPictures::Validate(*table, "the given task table");
    m_table = std::move(table);
}

Platform::Task<> LongVowelDrawController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CommonSpriteMaster& picture = LongVowelPictures::Pick(m_table, m_masterTable, setupData);
    auto [index, character, longVowelCharacter] = picture.GetLongVowelData();
    std::vector<std::string> samples{character, std::move(longVowelCharacter)};
    Sorvel::EnumerableExtensionMethods::Shuffle(samples);
    return m_coreController->SetupAsync(setupData, std::move(character), std::move(samples), &picture);
}

}  // namespace MyProject
