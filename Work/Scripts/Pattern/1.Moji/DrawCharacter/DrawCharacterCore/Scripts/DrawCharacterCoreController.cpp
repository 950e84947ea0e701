/*
 * Runs a handwriting task through three layered entry points. The row version turns a task id into
 * a kana, the kana version adds the title and the rivals, and the general version prepares the
 * model and the canvas. The canvas later calls back into PlayCorrectAsync, which relies on the
 * character, the kanji flag and the setup record stored by the general version.
 */
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterCore/Scripts/DrawCharacterCoreController.h"

#include <utility>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"


namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawCharacterCoreController, DrawCharacterCoreController);

Platform::Task<> DrawCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::string character, bool isKanji,
                                                         bool isForceSuccess, std::vector<std::string> rivals) {
    // Kept for the voice's stop target: the sample button and the feedback outlive this call.
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    // Stored first, because the model, the canvas and the voice all read the member from here on;
    // the parameter is empty after the move.
    m_character = std::move(character);
    m_isKanji = isKanji;

    auto model = m_strokeOrderSpriteRenderer->SetupAsync(m_character);
    // The wanted character goes in front of its rivals: あ with rivals い and う gives あ, い, う. With
    // no rivals the list holds just the character.
    rivals.insert(rivals.begin(), m_character);
    auto canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_character, std::move(rivals),
                                                       [this] { return PlayCorrectAsync(); }, m_isKanji, isForceSuccess);
    Platform::Task<> both = Platform::WhenAll(std::move(model), std::move(canvas));
    // Waits for model and canvas together, so the sample button gets its handler only when both
    // are ready.
    co_await both;

    if (Platform::TextMesh* text = m_sampleText.Get()) text->GetNode()->SetActive(false);
    m_sampleButton->SetOnClick([this] { PlayVoice(); });
}

// Any script value other than "katakana" falls to hiragana.
Platform::Task<> DrawCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    std::string kana = setupData.Row().Is("script", "katakana") ? KatakanaUtils::GetKatakanaByNumber(setupData.TaskId())
                                                                  : HiraganaUtils::GetHiraganaByNumber(setupData.TaskId());
    Platform::Task<> setup = SetupKanaTaskAsync(setupData, std::move(kana));
    co_await setup;
}

Platform::Task<> DrawCharacterCoreController::SetupKanaTaskAsync(const WorkMixPatternSetupData& setupData, std::string kana) {
    // Uses kana before it is moved into SetupAsync below. A kana with no voice file gets an empty
    // file name instead of failing.
    setupData.SetRowTitle({{"kana", kana, VoiceUtils::GetVoiceFileName(kana).value_or("")}});
    // Every other plain kana of its script: with the look-alikes alone, a far kana (か for あ) still
    // passed the recogniser's wide threshold.
    std::vector<std::string> rivals;
    // The script is read from the kana itself, not from the row, so callers with their own kana
    // get rivals of the matching script. The kana is left out here since SetupAsync adds it at the
    // front.
    for (const std::string& other : KatakanaUtils::IsKatakana(kana) ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas())
        if (other != kana) rivals.push_back(other);
    Platform::Task<> setup = SetupAsync(setupData, std::move(kana), false, false, std::move(rivals));
    co_await setup;
}

// Serves both the sample button and the right answer; for a kanji it does nothing.
void DrawCharacterCoreController::PlayVoice() {
    if (!m_isKanji) VoiceUtils::Play(this, m_character, m_setupData.get());
}

// The hop and the voice start together, and the delay keeps the returned task open so that the
// canvas can wait for the feedback.
Platform::Task<> DrawCharacterCoreController::PlayCorrectAsync() {
    m_tweenSpriteCorrect->Play();
    PlayVoice();
    Platform::Task<> delay = WorkMixConst::DelayCorrectSeconds(this);
    co_await delay;
}

}  // namespace MyProject
