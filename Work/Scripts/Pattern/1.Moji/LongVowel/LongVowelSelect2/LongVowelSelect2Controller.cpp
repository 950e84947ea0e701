#include "Work/Scripts/Pattern/1.Moji/LongVowel/LongVowelSelect2/LongVowelSelect2Controller.h"

#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelSelect2Controller, LongVowelSelect2Controller);

void LongVowelSelect2Controller::SetMasterTable(std::shared_ptr<const LongVowelPictures::Table> table) {
    LongVowelPictures::Validate(*table, "the given task table");
    m_table = std::move(table);
}

Platform::Task<> LongVowelSelect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CommonSpriteMaster& picture = LongVowelPictures::Pick(m_table, m_masterTable, setupData);
    return m_coreController->SetupAsync(setupData, &picture, nullptr, picture.Name(), picture.LongVowelName());
}

}  // namespace MyProject
