/*
 * Shows a picture with its name as kana keys, one kana of it turned, and has the child draw that
 * kana on a canvas. SetupAsync draws the kana, the angle and the picture, builds the keys, and
 * then waits on m_drawCharacterComponent, which is given the kana, its rivals and PlayCorrectAsync
 * as a callback. Tapping a key speaks its kana and changes nothing in the task. PlayCorrectAsync
 * turns the kana upright and reads the name.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect4/HiraganaIncorrect4Controller.h"

#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaIncorrect2Master.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaButtons.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaPicture.h"

namespace MyProject::HiraganaIncorrect::HiraganaIncorrect4 {

PLATFORM_REGISTER_COMPONENT(HiraganaIncorrect4Controller, HiraganaIncorrect4Controller);

// setupData is used again after the picture has loaded, so it must stay alive until the returned
// task ends.
Platform::Task<> HiraganaIncorrect4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkHiraganaIncorrect2Master& row = KanaTaskTable::FindTaskRow<WorkHiraganaIncorrect2Master>(setupData, &RotatedKanaPicture::Validate);
    m_kana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    // A single step is enough, as just one kana is turned; it counts in units of m_rotateRate.
    const int step = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectAngles());
    const bool isKatakana = KatakanaUtils::IsKatakana(m_kana);
    m_picture = &RotatedKanaPicture::Find(isKatakana, m_kana, row.NameLength());
    const std::vector<std::string> nameCharacters = m_picture->GetNameCharacters(isKatakana);
    // The first match is taken, so in a name that holds the kana twice the later one stays
    // upright.
    const int rotated = CharacterIncorrectTurn::FirstIndexOf(nameCharacters, m_kana);

    m_spriteRenderer->SetSprite(co_await LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*m_picture, this));
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(m_picture->VoiceFileName(), true); });

    m_buttons = RotatedKanaButtons::Create(m_characterButtonSource.Get(), nameCharacters, m_layoutSpacing,
                                           [this, nameCharacters](int index, ClickableCharacterText*) {
                                               // nameCharacters is captured by copy: the local ends
                                               // with SetupAsync, while the keys can be tapped for
                                               // as long as they exist.
                                               VoiceUtils::Play(this, nameCharacters[static_cast<size_t>(index)], m_scene);
                                           });
    // The keys are in the order of the name's characters, so an index into the name finds the key.
    // PlayCorrectAsync uses this pointer and relies on it being set before the canvas starts.
    m_rotatedButton = m_buttons[static_cast<size_t>(rotated)];
    // Only the kana turns: its key stays square with the others.
    m_rotatedButton->Text()->GetNode()->SetLocalEulerAngles({0.0f, 0.0f, m_rotateRate * static_cast<float>(step)});

    // Set before the wait on the canvas, so the title does not depend on how long the drawing
    // takes.
    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(setupData, m_kana, Rivals(nameCharacters), [this] { return PlayCorrectAsync(); }, false, false);
    co_await canvas;
}

// Small kana are dropped, while repeats and the asked kana itself stay: しゃしん gives し, し and ん.
std::vector<std::string> HiraganaIncorrect4Controller::Rivals(const std::vector<std::string>& nameCharacters) {
    std::vector<std::string> rivals;
    for (const std::string& c : nameCharacters)
        if (!MyProjectUtils::IsSmallCharacter(c)) rivals.push_back(c);
    return rivals;
}

Platform::Task<> HiraganaIncorrect4Controller::PlayCorrectAsync() {
    // A name still being spoken after a tap on the picture is cut off, so it does not run into the
    // kana's voice.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, m_kana, m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_rotatedButton);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_rotatedButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The text is turned back, not the key, because SetupAsync turned the text alone. The wait
    // makes sure the kana is upright before the name is read.
    co_await TweenAddToExtensionMethods::AddTo(
        TweenRotateExtensionMethods::DOLocalRotateZ(m_rotatedButton->Text(), 0.0f, m_rotateDuration).SetEase(Platform::Ease::OutCubic), this);
    co_await RotatedKanaButtons::ReadNameAsync(this, m_workVoicePlayer.get(), *m_picture, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // Ends with the pause and does not call Answer on the scene itself; control goes back to the
    // caller of the callback.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::HiraganaIncorrect::HiraganaIncorrect4
