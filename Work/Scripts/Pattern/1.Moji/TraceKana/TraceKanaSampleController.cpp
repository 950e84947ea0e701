/*
 * Resolves the task's kana from its id and script, puts it in the row title and starts the sample
 * tracing core with it. The title has to be set first, because the string is moved into the core
 * call.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaSampleController.h"

#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaPictures.h"

namespace MyProject::TraceKana {

PLATFORM_REGISTER_COMPONENT(TraceKanaSampleController, TraceKanaSampleController);

Platform::Task<> TraceKanaSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, since KanaOf returns a const reference and this string is given away below.
    std::string kana = TraceKanaPictures::KanaOf(setupData.TaskId(), setupData.Row().Is("script", "katakana"));
    setupData.SetRowTitle({{"kana", kana, VoiceUtils::GetVoiceFileName(kana).value_or("")}});
    Platform::Task<void> setup = m_coreController->SetupAsync(setupData, std::move(kana), nullptr, false);
    co_await setup;
}

}  // namespace MyProject::TraceKana
