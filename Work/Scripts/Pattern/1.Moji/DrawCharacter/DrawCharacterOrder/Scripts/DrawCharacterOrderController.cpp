/*
 * Sets up the tracing lesson for one character and reports its end through a completion source.
 * SetupAsync picks the voice for the title, sets the title and starts the lesson; its own task
 * covers the setup only. Task() hands out the completion that the lesson's callback sets, so a
 * caller waits on that for the tracing itself.
 */
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterOrder/Scripts/DrawCharacterOrderController.h"

#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMasterExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterOrderController, DrawCharacterOrderController);

Platform::Task<> DrawCharacterOrderController::SetupAsync(IWorkMixScene& workMixScene, const std::string& character, bool isKanji) {
    // This must come before the title and the lesson: a character without a template completes
    // Task() here and leaves the scene's title untouched.
    if (!SplineGroupTemplateUtils::TEMPLATE_FILE_NAMES().contains(character)) {
        m_traced.TrySetResult();
        co_return;
    }
    const KanjiVoiceMaster* kanjiVoice = isKanji ? KanjiVoiceMasterExtensionMethods::FindByKanji(KanjiVoiceMasterTable::All(), character) : nullptr;
    // A kanji takes its voice from its own row, a kana from the general voice lookup. The voice
    // stays empty for a kanji with no row or no file name, and for a kana the lookup doesn't know.
    std::string voice;
    if (kanjiVoice && !kanjiVoice->VoiceFileName().empty()) voice = kanjiVoice->VoiceFileName();
    else if (!isKanji) voice = VoiceUtils::GetVoiceFileName(character).value_or("");
    const WorkTitle title = KanaCoreTitle::Of("DrawCharacterOrder", "", {{"character", character, voice}});
    IWorkMixSceneExtensionMethods::SetTitleText(workMixScene, title.text, title.voices);
    co_await m_traceCharacterSampleCore->SetupLessonAsync(workMixScene, character, kanjiVoice, isKanji, [this] { m_traced.TrySetResult(); });
}

Platform::Task<> DrawCharacterOrderController::Task() { return m_traced.GetTask(); }

}  // namespace MyProject
