/*
 * Builds two boards from one layout and ties each button to the button with the same index on the
 * other side. Setup reads the per-count tables, waits for both picture lists and the layout, then
 * fills the left panel and after it the right one; the callbacks it leaves there carry later taps
 * into a single answer routine. That routine compares the index with the stored place, so it need
 * not know which side was tapped. The scene pointer and the place are stored before the first wait
 * and read again on a tap.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"

#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpotTheDifferenceSpriteCoreController, SpotTheDifferenceSpriteCoreController);

Platform::Task<> SpotTheDifferenceSpriteCoreController::SetupAsync(WorkMixPatternSetupData setupData, int count, int correctIndex,
                                                                  std::vector<const ILoadableSprite*> correctSpriteMasters,
                                                                  std::vector<const ILoadableSprite*> incorrectSpriteMasters, float scaleRate,
                                                                  float layoutSpacingRate) {
    // A place outside the board would leave a task no tap can end.
    if (correctIndex < 0 || correctIndex >= count)
        throw Platform::InvalidOperationException("SpotTheDifferenceSpriteCore: the difference at " + std::to_string(correctIndex) + " of " +
                                                  std::to_string(count) + " places");
    m_scene = setupData.WorkMixScene();
    m_correctIndex = correctIndex;
    // Four pictures use entry 0 and five use entry 1: with the default tables that is scale 0.625
    // within 2 x 2, then 0.5 within 3 x 3. The at() calls throw when a table has too few entries.
    const size_t entry = static_cast<size_t>(EntryOf(count));
    const float scale = m_scales.at(entry) * scaleRate;
    const glm::vec2 layoutSpacing = m_layoutSpacings.at(entry) * layoutSpacingRate;
    const LayoutArea area = m_maxColumnRowDatas.at(entry);
    const glm::vec2 checkMarkPosition = m_checkMarkPositions.at(entry);

    // All three tasks exist before the first await, and the picture lists are moved into theirs,
    // so neither parameter may be read below.
    auto leftLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(correctSpriteMasters), this);
    auto rightLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(incorrectSpriteMasters), this);
    auto layoutLoad = CommonLayoutLoaderStatic::LoadAsync(count, area.Data(), MyProjectConst::ExcludeNames());
    const std::vector<SpritePtr> leftSprites = co_await leftLoad;
    const std::vector<SpritePtr> rightSprites = co_await rightLoad;
    const CommonLayoutMaster* layout = co_await layoutLoad;
    if (!layout)
        throw Platform::InvalidOperationException("SpotTheDifferenceSpriteCore: no layout of " + std::to_string(count) + " places within " +
                                                  std::to_string(area.column) + " x " + std::to_string(area.row));

    // Both panels get this one list, which makes index i the same place left and right.
    const std::vector<glm::vec2> positions = layout->GetLocalPositions(layoutSpacing);
    m_leftSpritePanel->Setup(leftSprites, positions, scale, checkMarkPosition, true, [this](int i, SpriteButtonWithCheckmark* button) {
        // The partner is looked up at the tap, not here: on a first setup the right panel has no
        // buttons yet while the left one is filled.
        AnswerAsync(i, button, m_rightSpritePanel->GetSpriteButton(i)).Forget();
    });
    // The right side enters without its own sound, so the two sides do not sound twice.
    m_rightSpritePanel->Setup(rightSprites, positions, scale, checkMarkPosition, false, [this](int i, SpriteButtonWithCheckmark* button) {
        AnswerAsync(i, button, m_leftSpritePanel->GetSpriteButton(i)).Forget();
    });
    WorkKindTitle::Set(setupData, "SpotTheDifferenceSpriteCore");
}

Platform::Task<> SpotTheDifferenceSpriteCoreController::AnswerAsync(int index, SpriteButtonWithCheckmark* selectSpriteButton,
                                                                   SpriteButtonWithCheckmark* otherSpriteButton) {
    // The block lives in the coroutine's frame, so on a hit it lasts through the delay and the
    // host's Answer.
    auto block = TapBlocker::Block("SpotTheDifferenceSpriteCore.Answer");
    // The controller can be destroyed during the delay; this reference tells, before m_scene is
    // read again.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(selectSpriteButton, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(otherSpriteButton, isCorrect);
    if (!isCorrect) {
        // The stored place stays as it was, so the child can go on tapping after a miss.
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(selectSpriteButton);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(otherSpriteButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
