/*
 * Picks a word for the task's kana and hands its name and picture to the word tracing core. The
 * pick comes before the title and the core, so when no word exists the exception leaves both
 * untouched.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaWordController.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaPictures.h"

namespace MyProject::TraceKana {

PLATFORM_REGISTER_COMPONENT(TraceKanaWordController, TraceKanaWordController);

Platform::Task<> TraceKanaWordController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const bool isKatakana = setupData.Row().Is("script", "katakana");
    const std::string& kana = TraceKanaPictures::KanaOf(setupData.TaskId(), isKatakana);
    const CommonSpriteMaster& picture = isKatakana ? TraceKanaPictures::WordForKatakana(kana) : TraceKanaPictures::WordForHiragana(kana);
    setupData.SetRowTitle({});
    // The traced name follows the script, so a katakana task traces the katakana name even though
    // its word was chosen by hiragana length.
    Platform::Task<void> setup = m_coreController->SetupAsync(setupData, picture.GetName(isKatakana), picture);
    co_await setup;
}

}  // namespace MyProject::TraceKana
