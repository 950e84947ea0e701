/*
 * Chooses a katakana and its picture, then passes the picture's katakana name and its other name
 * to the shared name core, which runs the task. Setup is a coroutine that ends only after the
 * core's own setup has ended.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana3/SelectAnyKatakana3Controller.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaPictures.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectAnyKatakana3Controller, SelectAnyKatakana3Controller);

Platform::Task<> SelectAnyKatakana3Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited core here.
    const WorkMixPatternSetupData setupData = given;
    const std::string katakana = KatakanaPictures::AskedKatakana(setupData);
    const CommonSpriteMaster* picture = KatakanaPictures::ForKatakana(katakana);
    // A letter without a picture stops the task here, naming the row and the letter, before the
    // pointer is read for its names.
    if (!picture) throw Platform::InvalidOperationException(setupData.Row().Id() + ": no picture for " + katakana);
    const bool isDragTutorial = setupData.TaskId() == setupData.Row().Int("tutorial_task");
    Platform::Task<> core = m_coreController->SetupAsync(setupData, picture, picture->KatakanaName(), picture->Name(), isDragTutorial);
    co_await core;
    // Runs after the core's setup, so this call has the last word on the row title.
    setupData.SetRowTitle({});
}

}  // namespace MyProject
