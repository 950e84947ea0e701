#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterOrder/Scripts/DrawCharacterOrderController.h"

#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMasterExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterOrderController, DrawCharacterOrderController);

std::string DrawCharacterOrderController::TitleText(const std::string& character) {
    return "おてほんを  みながら  「<style=em>" + character + "</style>」を  なぞってみよう";
}

Platform::Task<> DrawCharacterOrderController::SetupAsync(IWorkMixScene& workMixScene, const std::string& character, bool isKanji) {
    if (!SplineGroupTemplateUtils::TEMPLATE_FILE_NAMES().contains(character)) {
        m_traced.TrySetResult();
        co_return;
    }
    const KanjiVoiceMaster* kanjiVoice = isKanji ? KanjiVoiceMasterExtensionMethods::FindByKanji(KanjiVoiceMasterTable::All(), character) : nullptr;
    std::vector<std::string> voices{"work_header/150_work_header.ogg"};
    if (kanjiVoice && !kanjiVoice->VoiceFileName().empty()) voices.push_back(kanjiVoice->VoiceFileName());
    else if (!isKanji)
        if (auto voice = VoiceUtils::GetVoiceFileName(character)) voices.push_back(*voice);
    voices.emplace_back("work_header/151_work_header.ogg");
    IWorkMixSceneExtensionMethods::SetTitleText(workMixScene, TitleText(character), voices);
    co_await m_traceCharacterSampleCore->SetupLessonAsync(workMixScene, character, kanjiVoice, isKanji, [this] { m_traced.TrySetResult(); });
}

Platform::Task<> DrawCharacterOrderController::Task() { return m_traced.GetTask(); }

}  // namespace MyProject
