/*
 * Turns a task id into one writing exercise and leaves the screen to the core controller.
 * SetupAsync finds the task's row, draws a character from the row's pool, asks PickPicture for a
 * picture that can carry it, and passes both on with the sample kana. Each choice depends on the
 * one before, so the order of the steps is fixed.
 */
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCharacter/Scripts/DrawCharacterFillCharacterController.h"

#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CharacterRowMaster/CharacterRowMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterFillCharacterController, DrawCharacterFillCharacterController);

const CommonSpriteMaster* DrawCharacterFillCharacterController::PickPicture(const std::string& character) {
    const bool isKatakana = KatakanaUtils::IsKatakana(character);
    std::vector<const CommonSpriteMaster*> pictures;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        if (WorkMojiExcludeCommonSpriteIds::IsUse(picture) && picture.ContainsName(isKatakana, character)) pictures.push_back(&picture);
    // With no match the list is empty and the nullptr fallback comes back, which SetupAsync turns
    // into an exception.
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures, nullptr);
}

Platform::Task<> DrawCharacterFillCharacterController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A table given through SetMasterTable wins, and the setup data's tables are then not read at
    // all.
    const Table& table = m_table ? *m_table : setupData.Tables().Get<WorkDrawCharacterFillCharacterMaster>("tasks");
    const WorkDrawCharacterFillCharacterMaster* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData);
    if (!row) throw Platform::InvalidOperationException("no fill-character task row " + std::to_string(setupData.TaskId()));
    const std::string character = UsedCharacterManager::Get(row->Characters());
    // The character is already drawn here, so one that no usable picture name holds ends the setup
    // instead of leading to a second draw.
    const CommonSpriteMaster* picture = PickPicture(character);
    if (!picture) throw Platform::InvalidOperationException("no picture whose name holds " + character);
    std::vector<std::string> samples = CharacterRowMasterTable::GetRow(character, 3);
    // Nothing is awaited in this method, so the exceptions above leave the call itself, not the
    // returned task.
    return m_coreController->SetupAsync(setupData, character, std::move(samples), picture);
}

}  // namespace MyProject
