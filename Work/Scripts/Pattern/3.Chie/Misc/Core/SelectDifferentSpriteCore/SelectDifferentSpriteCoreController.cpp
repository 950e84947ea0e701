/*
 * Builds a board of picture buttons on which all but one show the same picture, and hands each tap
 * to the shared AnswerOddOneAsync. SetupAsync puts the pictures into m_pictures in random order
 * and derives sprites, labels and buttons from that list, so one index means the same place in all
 * of them. AnswerAsync relies on this to turn a tapped index back into a picture. The tap handler
 * is attached only after the members it reads are filled.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/SelectDifferentSpriteCoreController.h"

#include <optional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/OddOneAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectDifferentSpriteCoreController, SelectDifferentSpriteCoreController);

Platform::Task<> SelectDifferentSpriteCoreController::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                 const ILoadableSprite* correctSpriteMaster,
                                                                 const ILoadableSprite* incorrectSpriteMaster, std::string correctName,
                                                                 std::string incorrectName, int totalCount) {
    // Keeps totalCount - 1 from going negative: cast to size_t below, a count of 0 would ask for a
    // gigantic list. A count of 1 passes and gives a board with just the odd picture.
    if (totalCount < 1) throw Platform::ArgumentOutOfRangeException("odd-one-out: " + std::to_string(totalCount) + " buttons");
    // Labels and verdicts compare these pointers, so with one row for both, every button would
    // count as the right answer.
    if (!correctSpriteMaster || !incorrectSpriteMaster || correctSpriteMaster == incorrectSpriteMaster)
        throw Platform::ArgumentException("odd-one-out: the odd picture must be another row than the common one");
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_incorrect = incorrectSpriteMaster;
    // For a count of 4 the list gets three entries of the common row, then one of the odd row. The
    // shuffle has to come before the loading, since sprites are matched to buttons by position.
    m_pictures.assign(static_cast<size_t>(totalCount - 1), correctSpriteMaster);
    m_pictures.push_back(incorrectSpriteMaster);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_pictures);

    // Taken before the first co_await: the component may be destroyed while the task is suspended,
    // and the check below then ends the task before it touches a member.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<SpritePtr>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(m_pictures, this);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(totalCount, m_maxColumnRowData.Data());
    const std::vector<SpritePtr> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    // Asked before the layout is judged, so a destroyed board ends quietly instead of reporting a
    // missing layout.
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
    const ILoadableSprite* picture = m_pictures.at(static_cast<size_t>(index));
    // Having a voice is optional for a picture: a row without this interface casts to null and
    // yields an empty name, which means no voice.
    const auto* voiced = dynamic_cast<const IHasVoiceFileName*>(picture);
    // The "incorrect" row is the one to tap, so a match with it is the right answer.
    return AnswerOddOneAsync(this, *m_scene, *m_voicePlayer, button, m_buttons, picture == m_incorrect, voiced ? voiced->VoiceFileName() : std::string());
}

}  // namespace MyProject
