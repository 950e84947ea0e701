/*
 * Draws a similar-kana row, lets the name-selecting core set up with the correct and the altered
 * name, and then sets the row's title. The title waits for the core, so this one is a coroutine
 * and works on its own copy of the setup data.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect4/SimilarCharacterSelect4Controller.h"

#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/SelectSimilarNameMaster/SelectSimilarNameMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarCharacterSelect4Controller, SimilarCharacterSelect4Controller);

Platform::Task<> SimilarCharacterSelect4Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited core here.
    const WorkMixPatternSetupData setupData = given;
    const SelectSimilarNameMaster& row = UsedSimilarCharacterManager::Get(setupData);
    const CommonSpriteMaster& picture = UsedSimilarCharacterManager::Picture(row);
    // Both numbers must match: with tutorial_mission 2 and tutorial_task 1, the first task of
    // mission 2 gets the hint, while task 1 of mission 3 does not.
    const bool isDragTutorial =
        setupData.MissionNumber().Value() == setupData.Row().Int("tutorial_mission") && setupData.TaskNumber() == setupData.Row().Int("tutorial_task");
    // Without all, just the first match is swapped: ABA with look-alike C becomes CBA, so the two
    // names differ in a single character.
    Platform::Task<> core = m_coreController->SetupAsync(
        setupData, &picture, row.CorrectName(), SimilarNames::Replace(row.CorrectName(), row.SimilarCharacter1(), row.SimilarCharacter2(), false),
        isDragTutorial);
    co_await core;
    // Runs after the core's setup is complete; an exception from the core leaves the coroutine
    // before this point.
    setupData.SetRowTitle({});
}

}  // namespace MyProject
