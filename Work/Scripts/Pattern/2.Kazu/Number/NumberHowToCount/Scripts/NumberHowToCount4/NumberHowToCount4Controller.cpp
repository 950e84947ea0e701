/*
 * Runs the counting screen: SetupAsync lays out ten pictures as buttons, and CountAsync handles a
 * tap. The number for a tapped picture comes from m_touchNumbers, is shown on the button and,
 * together with m_kind, selects the reading to speak and write. A number below PICTURE_COUNT ends
 * the tap with a small jump of the text; the last one marks the text as correct and reports the
 * answer to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount4/NumberHowToCount4Controller.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountTask.h"

namespace MyProject::NumberHowToCount::NumberHowToCount4 {

PLATFORM_REGISTER_COMPONENT(NumberHowToCount4Controller, NumberHowToCount4Controller);

namespace {
constexpr int kColumns = 5;
}

Platform::Task<> NumberHowToCount4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Needed for the title after the co_await, when the reference passed in may no longer be
    // valid.
    const WorkMixPatternSetupData data = setupData;
    m_kind = FindTask(data, TASK_RULE).kind;
    // People have their own spacing, scale and font size; this flag selects all three below.
    const bool isPeople = m_kind == HowToCountType::NIN;
    const std::vector<const HowToCountSpriteMaster*> pictures = Pictures(m_kind, PICTURE_COUNT);
    // Made anew in setup and shared by the taps of this task, so counts don't carry over from an
    // earlier one.
    m_touchNumbers = std::make_shared<TouchNumbers>(PICTURE_COUNT);
    // Left empty because this screen gives LoadAsync no readings; CountAsync plays them through
    // the voice player as they come up.
    const std::vector<const HowToCountTypeNumberMaster*> noVoices;

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(this, pictures, noVoices);

    std::vector<SpriteButtonWithNumberSimple*> buttons = CloneExtensionMethods::Clone(
        m_spriteButtonSource.Get(), PICTURE_COUNT, kColumns, isPeople ? m_ninSpriteButtonLayoutSpacing : m_defaultSpriteButtonLayoutSpacing);
    // The index identifies the picture in m_touchNumbers, so it has to stay the same for a picture
    // throughout the task.
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(buttons, sprites, [this](int index, SpriteButtonWithNumberSimple* button) {
        CountAsync(index, button).Forget();
    });
    for (SpriteButtonWithNumberSimple* button : buttons) {
        button->SetSpriteLocalScale(isPeople ? m_ninSpriteButtonScale : m_defaultSpriteButtonScale);
        // The font size goes to the first text found under the button; a button without texts is
        // skipped.
        const std::vector<Platform::TextMesh*> texts = button->GetNode()->GetComponentsInChildren<Platform::TextMesh>(true);
        if (!texts.empty()) texts.front()->SetFontSize(isPeople ? m_ninSpriteButtonFontSize : m_defaultSpriteButtonFontSize);
    }
    // Clears the text so that no reading shows before the first tap.
    Sorvel::TextExtensionMethods::SetText(m_howToCountText.Get(), std::string_view());
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    data.SetRowTitle({ThingValue(pictures.front()->Name(), pictures.front()->VoiceFileName())});
}

// The tap block covers the whole handler. Up to nine that's short, as the voice isn't awaited; at
// ten it lasts through the pause and the scene's answer, so that no further count starts in
// between.
Platform::Task<> NumberHowToCount4Controller::CountAsync(int index, SpriteButtonWithNumberSimple* button) {
    auto block = TapBlocker::Block();
    IWorkMixScene* scene = m_scene;
    const int number = m_touchNumbers->Get(index);
    // The title's speech is stopped first so that it doesn't run over the reading started below.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    // The button shows the bare number silently, because the voice belongs to the reading with the
    // counter: for 3 it shows 3 while the player speaks the reading of 3.
    button->PlayNumberWithoutVoice(number);
    const HowToCountTypeNumberMaster& reading = Reading(m_kind, number);
    m_voicePlayer->PlayAsync(reading).Forget();
    Sorvel::TextExtensionMethods::SetText(m_howToCountText.Get(), reading.Text());
    const Platform::Component* text = m_howToCountText.Get();
    // Numbers 1 to 9 leave here, and 10 goes on to the ending.
    if (number < PICTURE_COUNT) {
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(text);
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // The jump from an earlier tap may still be running on this text, so it's stopped before the
    // correct effect plays on the same object. The lookup can return null, and then there's
    // nothing to stop.
    if (auto* jump = m_howToCountText->GetNode()->GetComponent<UITweenJumpOneShot>()) jump->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
    m_howToCountText->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    // Leaves the red reading in view for a moment before the answer is reported.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene->Answer();
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount4
