/*
 * Shows a picture with its name as kana keys, turns some of the keys, and lets taps turn them back
 * until all stand upright. SetupAsync draws the kana and the picture and fills m_currentAngles,
 * which shares its index with the name's characters and with m_buttons. Each tap runs TapAsync,
 * which changes the angle at once, animates the key and judges the whole name when the turn ends.
 * That leads to a miss or to PlayCorrectAsync, which reads the name and reports the answer to the
 * scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/HiraganaIncorrect3/HiraganaIncorrect3Controller.h"

#include <algorithm>
#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaIncorrect2Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tween/TweenTask.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectTurn.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaButtons.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaIncorrect/RotatedKana/RotatedKanaPicture.h"

namespace MyProject::HiraganaIncorrect::HiraganaIncorrect1 {

PLATFORM_REGISTER_COMPONENT(HiraganaIncorrect3Controller, HiraganaIncorrect3Controller);

using Controller = HiraganaIncorrect3Controller;

// The entries are katakana and are compared as whole characters, so the hiragana of the same
// sounds are not left out.
const std::vector<std::string>& Controller::EXCLUDE_CHARACTERS() {
    static const std::vector<std::string> characters{"エ", "ニ", "ロ"};
    return characters;
}

// For ニンジャ the result is 1 and 2: ニ at 0 is in the excluded list and ャ at 3 is small.
std::vector<int> Controller::EligiblePositions(const std::vector<std::string>& nameCharacters) {
    std::vector<int> out;
    const std::vector<std::string>& excluded = EXCLUDE_CHARACTERS();
    for (size_t i = 0; i < nameCharacters.size(); ++i) {
        const std::string& c = nameCharacters[i];
        if (MyProjectUtils::IsProlongedSoundMark(c) || MyProjectUtils::IsSmallCharacter(c)) continue;
        if (std::find(excluded.begin(), excluded.end(), c) != excluded.end()) continue;
        // The index within the full name is kept, not a count of the places left, because it later
        // addresses m_currentAngles.
        out.push_back(static_cast<int>(i));
    }
    return out;
}

// The target need not be eligible, so an asked ロ is turned all the same. With eligible places 1
// and 2, target 0 and incorrectCount 2, the result is 0 and one of the other two.
std::vector<int> Controller::RotatedPositions(const std::vector<int>& eligible, int target, int incorrectCount) {
    return Sorvel::EnumerableExtensionMethods::RandomElements2(eligible, target, incorrectCount);
}

// setupData is a reference that is read again after the sprite has loaded, so it has to outlive
// the returned task.
Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkHiraganaIncorrect2Master& row = KanaTaskTable::FindTaskRow<WorkHiraganaIncorrect2Master>(setupData, &RotatedKanaPicture::Validate);
    const std::string kana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    const bool isKatakana = KatakanaUtils::IsKatakana(kana);
    m_picture = &RotatedKanaPicture::Find(isKatakana, kana, row.NameLength());
    const std::vector<std::string> nameCharacters = m_picture->GetNameCharacters(isKatakana);
    // Sized to the name and zeroed first, so places that are not drawn below stay upright.
    m_currentAngles.assign(nameCharacters.size(), 0);
    // Where the name holds the kana twice, the first one is the target; the second can still be
    // drawn as one of the other places.
    const int target = CharacterIncorrectTurn::FirstIndexOf(nameCharacters, kana);
    // Each place draws its own angle, so the keys of one name can be turned by different amounts.
    for (int position : RotatedPositions(EligiblePositions(nameCharacters), target, row.IncorrectCount()))
        m_currentAngles[static_cast<size_t>(position)] = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectAngles());

    m_spriteRenderer->SetSprite(co_await LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*m_picture, this));
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(m_picture->VoiceFileName(), true); });

    m_buttons = RotatedKanaButtons::Create(m_characterButtonSource.Get(), nameCharacters, m_layoutSpacing,
                                           [this](int index, ClickableCharacterText* button) { TapAsync(index, button).Forget(); });
    // The whole key turns, so a tap turns what the child sees.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->GetNode()->SetLocalEulerAngles({0.0f, 0.0f, m_rotateRate * static_cast<float>(m_currentAngles[i])});
    TweenSequenceInExtensionMethods::TweenSequenceIn(SetColorComponentExtensionMethods::Targets(m_buttons));

    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});
}

// The turn is killed without being completed, and the cancelled token releases a TapAsync still
// waiting on it.
void Controller::OnDestroy() {
    if (m_cts) m_cts->Cancel();
    m_cts.reset();
    m_tween.Kill(false);
    m_tween = {};
}

Platform::Task<> Controller::TapAsync(int index, ClickableCharacterText* button) {
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(SeType::POCO);
    int& angle = m_currentAngles[static_cast<size_t>(index)];
    // The new angle is stored before the animation starts, so fast taps add up even while a key is
    // still moving. An angle of 3 wraps to 0, which is upright.
    angle = (angle + 1) % 4;
    // The turn in progress ends where it was going; its routine is judged on the angles as they are now.
    if (m_tween.IsActive()) m_tween.Kill(true);
    // Comes after the kill above, which has already completed the running turn; cancelling first
    // would stop the wait on it instead.
    if (m_cts) m_cts->Cancel();
    // A cancelled source stays cancelled, so each tap needs a new one.
    m_cts = std::make_shared<Platform::CancellationTokenSource>();
    m_tween = TweenRotateExtensionMethods::DOLocalRotateZ(button, m_rotateRate * static_cast<float>(angle), m_rotateDuration)
                  .SetEase(Platform::Ease::OutCubic)
                  .SetLink(GetNode());
    // The component can be destroyed during the wait, so this reference is tested before any
    // member is read again.
    const Platform::Ref<Platform::Component> alive(this);
    co_await Platform::ToTask(m_tween, m_cts->Token(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    // The order matters: m_isAnswered is a member and may be read only once alive is known to
    // hold. It stops a second routine from answering again.
    if (!alive.Get() || m_isAnswered) co_return;

    // Held in a local until this routine ends, so it also spans the whole of PlayCorrectAsync.
    auto block = TapBlocker::Block();
    // All kana are judged, not just the tapped one. A kana at angle 1 needs three taps, through 2
    // and 3 to 0; if each turn is left to finish, the first two count as misses.
    if (std::any_of(m_currentAngles.begin(), m_currentAngles.end(), [](int a) { return a != 0; })) {
        m_scene->Miss();
        co_return;
    }
    co_await PlayCorrectAsync();
}

Platform::Task<> Controller::PlayCorrectAsync() {
    // Set before the first wait, so a turn routine that resumes during the celebration finds it
    // and leaves.
    m_isAnswered = true;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_buttons);
    SetColorComponentExtensionMethods::MarkAsRed2(SetColorComponentExtensionMethods::Targets(m_buttons));
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await RotatedKanaButtons::ReadNameAsync(this, m_workVoicePlayer.get(), *m_picture, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Last, so the scene hears of the answer only after the name has been read and the final pause
    // is over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::HiraganaIncorrect::HiraganaIncorrect1
