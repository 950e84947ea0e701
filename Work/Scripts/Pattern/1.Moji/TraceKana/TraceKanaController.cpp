/*
 * Turns the task id and the row's script into one kana, puts it in the row title and hands it with
 * its pictures to the tracing core. SetupAsync stores m_scene and m_kana before the core starts,
 * because the reading button's handler uses both long after setup. Only the katakana script gives
 * the core its two callbacks; for hiragana both are passed empty.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaController.h"

#include <utility>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaPictures.h"

namespace MyProject::TraceKana {

PLATFORM_REGISTER_COMPONENT(TraceKanaController, TraceKanaController);

Platform::Task<> TraceKanaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const bool isKatakana = setupData.Row().Is("script", "katakana");
    m_kana = TraceKanaPictures::KanaOf(setupData.TaskId(), isKatakana);
    std::vector<const CommonSpriteMaster*> pictures =
        isKatakana ? TraceKanaPictures::ForKatakana(m_kana) : TraceKanaPictures::ForHiragana(m_kana);
    // A kana without a voice file gets an empty voice name here, so the title is still set.
    setupData.SetRowTitle({{"kana", m_kana, VoiceUtils::GetVoiceFileName(m_kana).value_or("")}});

    // Only the katakana work offers its reading in place of pictures.
    m_hiraganaButton->GetNode()->SetActive(false);
    std::function<void(std::function<void()>)> onSetup;
    std::function<void()> onAnswer;
    if (isKatakana) {
        // The button stays hidden until the core runs this callback and passes in the function
        // that silences its voice.
        onSetup = [this](std::function<void()> stopCoreVoice) { ShowReadingButton(std::move(stopCoreVoice)); };
        onAnswer = [this] { m_tweenSpriteCorrect->Play(); };
    }
    Platform::Task<void> setup = m_coreController->SetupAsync(setupData, m_kana, std::move(pictures), onSetup, onAnswer);
    co_await setup;
}

void TraceKanaController::ShowReadingButton(std::function<void()> stopCoreVoice) {
    m_hiraganaButton->GetNode()->SetActive(true);
    m_hiraganaText->SetText(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(m_kana));
    // The stop function is moved into the handler because it is needed at each tap, after this
    // method has returned. The core's voice and the title speech are stopped before the kana is
    // played, so the readings do not overlap.
    m_hiraganaButton->SetOnClick([this, stop = std::move(stopCoreVoice)] {
        stop();
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
        VoiceUtils::Play(this, m_kana, m_scene);
    });
}

}  // namespace MyProject::TraceKana
