/*
 * Runs a writing task: one row gives a picture and a sentence with a character circled out, and
 * the finished sentence plays once that character is written. SetupAsync picks the row, loads its
 * sprite, fills the screen through ShowSentence and starts the canvas last. The canvas gets
 * OnPlayCorrectAsync as a callback, which relies on the row, character and position stored during
 * setup. It only plays effects and voice and does not report an answer to the scene itself.
 */
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia3/Onomatopoeia3Controller.h"

#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Onomatopoeia3Controller, Onomatopoeia3Controller);

namespace {
constexpr float kPictureScaleRate = 0.875f;
}  // namespace

Platform::Task<> Onomatopoeia3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Onomatopoeia::OnomatopoeiaTask task = Onomatopoeia::Begin(setupData, this, 1);
    m_scene = task.scene;
    m_voicePlayer = task.voicePlayer;
    m_row = &task.Row(UsedPatternIds::GetUnusedPatternId(*task.task));
    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_row, this);
    // The component can be destroyed while the sprite loads, so no member is touched after the
    // await until this check passes.
    if (!alive) co_return;
    // Has to run before the canvas setup below, because it stores the m_character that the canvas
    // is given.
    ShowSentence(sprite);
    setupData.SetRowTitle({});
    // The canvas tells the writing from this one kana only.
    std::vector<std::string> candidates(1, m_character);
    co_await m_drawCharacterComponent->SetupAsync(setupData, m_character, std::move(candidates), [this] { return OnPlayCorrectAsync(); }, false, false);
}

void Onomatopoeia3Controller::ShowSentence(const std::shared_ptr<Platform::Sprite>& sprite) {
    const Onomatopoeia::WrittenSentence written = Onomatopoeia::WriteSentence(
        m_row->Text1(), m_row->Onomatopoeia(), m_row->Text2(), m_row->Text3(), ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○"));
    m_character = written.character;
    m_hiddenPosition = written.hiddenPosition;
    // The click handlers own copies of the player pointer and the voice name, so a tap never
    // reaches through this.
    std::shared_ptr<WorkVoicePlayer> player = m_voicePlayer;
    const std::string voice = m_row->VoiceFileName();
    m_spriteButton->Setup(std::optional<std::string>(), sprite, [player, voice] { player->Play(voice); });
    m_spriteButton->ApplyScale(kPictureScaleRate);
    // Comes after ApplyScale so that the tap area is fitted to the scaled picture.
    m_spriteButton->RefitBoxCollider2D();
    m_defaultNameText->SetText(written.circled);
    m_correctNameText->SetText(written.sentence);
    m_nameButton->SetOnClick([player, voice] { player->Play(voice); });
    // Both texts are filled in advance; the correct callback only swaps which node is active.
    m_defaultNameText->GetNode()->SetActive(true);
    m_correctNameText->GetNode()->SetActive(false);
}

Platform::Task<> Onomatopoeia3Controller::OnPlayCorrectAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    VoiceUtils::Play(this, m_character, m_scene);
    m_charTweenerScale->Play(m_hiddenPosition);
    m_defaultNameText->GetNode()->SetActive(false);
    m_correctNameText->GetNode()->SetActive(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_voicePlayer->PlayAsync(m_row->VoiceFileName());
    if (!alive) co_return;
    // The length is read after PlayAsync so that the hops are timed to this sentence's voice;
    // Task() is then awaited to hold the closing effect back until the voice is over.
    m_charTweenerJump->Play(m_voicePlayer->Length());
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButton.Get());
    // No alive check follows, since nothing of the component is used after this delay.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject
