/*
 * Plays the round in which the child taps the hidden side of a sample picture. SetupAsync draws
 * the pattern, the side, the pictures and the right index, then shows one cover and clones the
 * buttons made for that side. One index runs through pictures, sprites, buttons and
 * m_correctIndex, so their order must stay the same. Each tap goes to AnswerAsync, which either
 * reports a miss and leaves the round open or removes the cover kept in m_cover and ends the
 * round.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/SelectHiddenPart1/SelectHiddenPart1Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Master/Generated/Scripts/Runtime/WorkSelectHiddenPart1PatternMaster.h"

namespace MyProject::SelectHiddenPart::SelectHiddenPart1 {

PLATFORM_REGISTER_COMPONENT(SelectHiddenPart1Controller, SelectHiddenPart1Controller);

namespace {
// A side cut off at the left or right leaves its halves side by side; a top or bottom half stacks them.
constexpr int ROW_COLUMNS = 99;
// Two buttons never fill 99 columns and so stay in one row, while a single column puts the second
// under the first.
constexpr int STACK_COLUMNS = 1;
}  // namespace

Platform::Task<> SelectHiddenPart1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkSelectHiddenPart1PatternMaster& pattern = DrawPattern(setupData);
    const Side side = ParseSide(Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.HideDirectionTypes()));
    const size_t sideIndex = static_cast<size_t>(side);
    // The table check knows nothing of the two lists set on the component, so their length is
    // tested here, before anything is loaded or shown. DOWN has index 3 and needs four entries in
    // both lists.
    if (sideIndex >= m_spriteButtonSources.size() || sideIndex >= m_covers.size())
        throw Platform::InvalidOperationException("hidden-part screen: no cover or button for side " + std::to_string(sideIndex));
    const Pictures pictures = DrawPair(pattern);
    // Gives 0 or 1. The sample below takes its sprite from this index, and AnswerAsync compares
    // the tapped button's index with it.
    m_correctIndex = Sorvel::RandomUtils::Range(CHOICE_COUNT);
    const std::vector<SpritePtr> sprites = co_await LoadSpritesAsync(pictures, this);

    m_sampleSpriteRenderer->SetSprite(sprites[static_cast<size_t>(m_correctIndex)]);
    // All covers go off first, so just the drawn side is hidden whatever state the others were
    // left in.
    for (const Platform::Ref<Platform::Node>& cover : m_covers) cover->SetActive(false);
    m_cover = m_covers[sideIndex].Get();
    m_cover->SetActive(true);

    // The sources of all sides are switched off, or the buttons of the sides not drawn could stay
    // on screen beside the clones.
    for (const Platform::Ref<SpriteButtonWithCheckmark>& source : m_spriteButtonSources) source->GetNode()->SetActive(false);
    const bool isRow = side == Side::LEFT || side == Side::RIGHT;
    const std::vector<SpriteButtonWithCheckmark*> buttons =
        CloneExtensionMethods::Clone(m_spriteButtonSources[sideIndex].Get(), CHOICE_COUNT, isRow ? ROW_COLUMNS : STACK_COLUMNS, m_layoutSpacing);
    // The index passed on is the button's place in the list, which is also the place of its
    // sprite.
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(buttons, sprites, onClick);

    setupData.SetRowTitle(setupData.IsLeftHanded() ? "left_handed" : "right_handed", {});
}

Platform::Task<> SelectHiddenPart1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton) {
    // The block is a local of the coroutine, so it lasts through the waits below and ends at
    // whichever co_return is reached.
    auto block = TapBlocker::Block("SelectHiddenPart1.Answer");
    // The component may be destroyed during a wait. This reference is a local and can still be
    // tested then, so it is checked after each co_await before a member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(spriteButton, isCorrect);
    if (!isCorrect) {
        // Neither m_correctIndex nor the buttons change on a miss, so the next tap is judged in
        // the same way.
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spriteButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Awaited, so the sample plays its effect only after the cover has shrunk. The component is
    // looked up on the cover's own node, so each cover needs one.
    co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(m_cover->GetComponent<TweenScaleOneShot1To0>());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(spriteButton);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last because the scene takes over from here; nothing of this component is used
    // afterwards.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectHiddenPart::SelectHiddenPart1
