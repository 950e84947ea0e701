#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/SelectDifferentSpriteCoreController.h"

#include <optional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectDifferentSpriteCoreController, SelectDifferentSpriteCoreController);

Platform::Task<> SelectDifferentSpriteCoreController::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                 const ILoadableSprite* correctSpriteMaster,
                                                                 const ILoadableSprite* incorrectSpriteMaster, std::string correctName,
                                                                 std::string incorrectName, int totalCount) {
    if (totalCount < 1) throw Platform::ArgumentOutOfRangeException("odd-one-out: " + std::to_string(totalCount) + " buttons");
    if (!correctSpriteMaster || !incorrectSpriteMaster || correctSpriteMaster == incorrectSpriteMaster)
        throw Platform::ArgumentException("odd-one-out: the odd picture must be another row than the common one");
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_incorrect = incorrectSpriteMaster;
    m_pictures.assign(static_cast<size_t>(totalCount - 1), correctSpriteMaster);
    m_pictures.push_back(incorrectSpriteMaster);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_pictures);

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<SpritePtr>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(m_pictures, this);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(totalCount, m_maxColumnRowData.Data());
    const std::vector<SpritePtr> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("odd-one-out: no layout of " + std::to_string(totalCount) + " buttons");

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), totalCount,
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    std::vector<std::optional<std::string>> labels;
    for (const ILoadableSprite* picture : m_pictures) labels.emplace_back(picture == m_incorrect ? incorrectName : correctName);
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // Its own title whichever work drives it: a caller that wants another sets it after this returns.
    const WorkTitle title = WorkKindTitle::Of(kKind);
    data.SetTitleText(title.text, title.voices);
}

Platform::Task<> SelectDifferentSpriteCoreController::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectDifferentSpriteCore.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const ILoadableSprite* picture = m_pictures.at(static_cast<size_t>(index));
    const bool isCorrect = picture == m_incorrect;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    if (const auto* voiced = dynamic_cast<const IHasVoiceFileName*>(picture)) {
        co_await m_voicePlayer->PlayAsync(voiced->VoiceFileName());
        if (!alive) co_return;
    }
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
