/*
 * Shows one thing picture with two descriptions, of which one fits. Setup draws the thing, takes
 * its own kind and one random other kind, and shuffles the two into m_offered, whose order is the
 * button order. A tap is judged by the index of its button in that list, with the spoken
 * description driving the jump of the letters. After a right tap the scene gets the answer only
 * once the voice wait has succeeded and the usual delay has passed.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing2/WisdomSelectThing2Controller.h"

#include <algorithm>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::WisdomSelectThing2 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectThing2Controller, WisdomSelectThing2Controller);

namespace {
constexpr float kJumpRate = 0.5f;
}  // namespace

// The exclusion list that counts is that of each candidate kind, not that of the picture's own
// kind: a candidate naming this picture's id is left out. The result points into the given table,
// so the table must outlive every use of the pointers.
WisdomSelectThing2Controller::Kinds WisdomSelectThing2Controller::OtherKinds(const WisdomSelectThing::KindTable& kinds,
                                                                             const WorkThingPatternMaster& own, const std::string& commonSpriteId) {
    Kinds out;
    for (const WorkThingPatternMaster& kind : kinds) {
        const auto& excluded = kind.ExcludeCommonSpriteIds();
        if (kind.ThingPatternId() != own.ThingPatternId() && std::find(excluded.begin(), excluded.end(), commonSpriteId) == excluded.end())
            out.push_back(&kind);
    }
    return out;
}

Platform::Task<> WisdomSelectThing2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // m_offered gets exactly two entries and is indexed by button. A third button would read past
    // its end, and a single one could leave the right description without a button.
    if (m_textButtons.size() != 2) throw Platform::InvalidOperationException("WisdomSelectThing2: the template needs two description buttons");
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WisdomSelectThing::Tables tables = WisdomSelectThing::Load(setupData, true);
    const WorkThingCommonSpriteMaster& thing = WisdomSelectThing::Draw(tables, setupData.TaskId());
    m_correct = WisdomSelectThing::FindKind(*tables.kinds, thing.ThingPatternId());
    // The random pick needs at least one other kind that does not exclude this picture.
    m_offered = {m_correct, Sorvel::EnumerableExtensionMethods::ElementAtRandom(OtherKinds(*tables.kinds, *m_correct, thing.CommonSpriteId()))};
    // Without the shuffle the right description would sit on the first button each time.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_offered);

    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(thing.CommonSpriteId());
    const CommonSpriteLoader::SpritePtr sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, picture);
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    for (size_t i = 0; i < m_textButtons.size(); ++i) {
        ClickableCharacterText* button = m_textButtons[i].Get();
        button->Setup(m_offered[i]->Text(), [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_tweenSpriteCorrect.Get());
    setupData.SetRowTitle({{"thing", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> WisdomSelectThing2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("WisdomSelectThing2.Answer");
    const bool isCorrect = m_offered[static_cast<size_t>(index)] == m_correct;
    SeTypeExtensionMethods::Play(isCorrect);
    Platform::Task<float> started = m_voicePlayer->PlayAsync(m_offered[static_cast<size_t>(index)]->VoiceFileName());
    // Resumes when the voice has started, not when it has ended. The returned length is passed on
    // to the letter jump below.
    const float length = co_await started;
    // Stops both texts, the tapped one included, so a jump left from an earlier tap does not go on
    // beside the new one.
    for (const Platform::Ref<ClickableCharacterText>& other : m_textButtons) CharTweenerJumpExtensionMethods::StopCharTweenerJump(other.Get());
    CharTweenerJumpExtensionMethods::PlayCharTweenerJump(button, length, kJumpRate);
    if (!isCorrect) {
        // The picture shows the wrong answer and the tapped text gets no mark. m_offered stays as
        // it is, so a later tap is judged against the same pair.
        m_tweenSpriteCorrect->PlayIncorrect();
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // An earlier wrong tap plays its animation on this same component, so that is stopped before
    // the correct one starts.
    m_tweenSpriteCorrect->Stop();
    m_tweenSpriteCorrect->Play();
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_voicePlayer->Task(), {button});
    // The checkmark and the red text are already set at this point, but on false the scene
    // receives no answer.
    if (!co_await std::move(heard)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectThing2
