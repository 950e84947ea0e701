/*
 * Runs the task of writing a hidden number by hand. SetupAsync deals the number, picture and
 * marked name into members, shows the picture and plain name, and then hands the canvas the number
 * and a callback. When the canvas invokes that callback, OnPlayCorrectAsync plays the feedback
 * from those members.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber1Controller.h"
#include <functional>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberRows.h"

namespace MyProject::HiddenNumber::HiddenNumber1 {

PLATFORM_REGISTER_COMPONENT(HiddenNumber1Controller, HiddenNumber1Controller);

void HiddenNumber1Controller::PlayName() {
    // A null picture makes the tap silent.
    if (m_picture) m_workVoicePlayer->Play(m_picture->VoiceFileName());
}

Platform::Task<> HiddenNumber1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy: the canvas reads the setup data after the picture load.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The canvas needs no wrong numbers: the written digit competes with its neighbours.
    const HiddenNumberRows::DealtTask dealt = HiddenNumberRows::Deal(data, 0);
    // Kept in members because the callbacks can run after SetupAsync has ended and its local deal
    // is gone.
    m_correctNumber = dealt.number;
    m_picture = dealt.picture;
    m_correctName = dealt.correctName;

    // One callback serves both picture and name; it looks up m_picture at the tap, not now.
    std::function<void()> playName = [this] { PlayName(); };
    co_await HiddenNumberRows::ShowPictureAsync(this, m_picture, m_spriteRenderer.Get(), playName);
    HiddenNumberRows::ShowName(m_nameText.Get(), m_picture, playName);

    data.SetRowTitle({});

    std::function<Platform::Task<>()> onPlayCorrect = [this] { return OnPlayCorrectAsync(); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, m_correctNumber, onPlayCorrect);
}

Platform::Task<> HiddenNumber1Controller::OnPlayCorrectAsync() {
    // The marked name replaces the plain one in the same text. Only feedback happens here: the
    // method does not call the scene's Answer.
    m_nameText->SetText(m_correctName);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    VoiceUtils::Play(this, m_correctNumber, m_scene);
    // Awaited so that the task does not finish until the delay has passed.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::HiddenNumber::HiddenNumber1
