/*
 * Sets up one character to trace with optional picture buttons beside it, and answers the scene
 * once the tracer reports completion. Setup stores the scene, voice player, callback and character
 * first, because the completion routine and the button actions read them later. The pictures,
 * their sprites and their buttons are three lists matched by index. Completion stops any word
 * still playing, reads the character, waits the correct delay and then answers.
 */
#include "Work/Scripts/Common/Core/TraceCharacterCore/TraceCharacterCoreController.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::TraceCharacterCore {

PLATFORM_REGISTER_COMPONENT(TraceCharacterCoreController, TraceCharacterCoreController);

const std::vector<std::string>& TraceCharacterCoreController::ExcludeNames() {
    static const std::vector<std::string> names{"4_2_2_a1", "4_2_2_a2"};
    return names;
}

// Takes the callbacks, character and picture list by value, so the coroutine keeps its own copies
// across the awaits. The scene is required; an empty picture list is valid and switches to the
// variant without buttons.
Platform::Task<void> TraceCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                                              std::vector<const CommonSpriteMaster*> pictures,
                                                              std::function<void(std::function<void()>)> onSetup,
                                                              std::function<void()> onAnswer) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("the setup data has no work scene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_onAnswer = std::move(onAnswer);
    m_character = std::move(character);
    const bool isKatakana = KatakanaUtils::IsKatakana(m_character);
    const int count = static_cast<int>(pictures.size());

    // With no pictures the list stays empty, so the button loop below and the hop in AnswerAsync
    // have nothing to work on.
    m_spriteButtons.clear();
    if (count > 0) {
        // A layout is looked up only for one or more pictures, within the column and row limits
        // set on the component. Finding none is an error, since the buttons would have no
        // positions.
        const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, ColumnRowData(m_maxColumn, m_maxRow), ExcludeNames());
        if (!layout) throw Platform::InvalidOperationException("no picture layout for " + std::to_string(count) + " pictures");
        m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count,
                                                                                    layout->GetLocalPositions(m_layoutSpacing));
    }
    m_spriteButtonBase->SetActive(count > 0);

    WorkArea& area = m_scene->WorkArea();
    // The rectangle is read at each call, so the tracer gets the work area as it is then and not
    // as it was at setup. The lambda holds a reference, so the scene's work area must outlive its
    // use.
    std::function<Platform::Rect()> getWorkArea = [&area] { return area.Rect(); };
    // The tracer expects a plain callback, so the answer coroutine is started here and not
    // awaited.
    std::function<void()> onComplete = [this] { AnswerAsync().Forget(); };
    // Both loads run at once; the tracer's waits on the pictures'.
    Platform::Task<std::vector<SpritePtr>> spritesLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, pictures);
    Platform::Task<void> trace = m_traceComponent->SetupAsync(m_character, true, area.Camera(), getWorkArea, onComplete);
    std::vector<SpritePtr> sprites = co_await spritesLoad;
    co_await trace;

    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        const CommonSpriteMaster* picture = pictures[i];
        SpriteButton* button = m_spriteButtons[i];
        // The name is asked for in the script of the traced character, because a hiragana would
        // not be found in a katakana name or the other way round. The character is then replaced
        // by itself inside a red colour tag.
        const std::string label = Sorvel::StringExtensionMethods::ReplaceIf(
            picture->GetName(isKatakana), true, m_character, ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, m_character));
        // The picture and button pointers are captured by value because the loop variables end
        // with each pass. The button list is reached through this, so the tween sees the whole
        // current list.
        button->Setup(label, sprites[i], [this, picture, button] {
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_spriteButtons);
            m_workVoicePlayer->Play(*picture);
        });
    }
    if (count == 0 && onSetup) {
        // The caller may keep the stop action for as long as it likes. A weak pointer means it
        // does not prolong the player's life, and calling it after the player is gone does
        // nothing.
        std::weak_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
        onSetup([player] {
            if (auto p = player.lock()) p->Stop();
        });
    }
}

// The caller's callback runs before anything else here, ahead of the hop and the voice. The
// blocker is held through the delay and the answer, so taps are blocked until the routine ends.
Platform::Task<void> TraceCharacterCoreController::AnswerAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    if (m_onAnswer) m_onAnswer();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons);
    // Stopped before the character is read, so that a picture's word started by a late tap does
    // not sound over it.
    m_workVoicePlayer->Stop();
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    VoiceUtils::Play(this, m_character, m_scene);
    Platform::Task<> delay = WorkMixConst::DelayCorrectSeconds(this);
    co_await delay;
    // The component may be gone after the delay, and m_scene is a member, so this test has to come
    // before the answer.
    if (!alive) co_return;
    Platform::Task<> answer = m_scene->Answer();
    co_await answer;
}

}  // namespace MyProject::TraceCharacterCore
