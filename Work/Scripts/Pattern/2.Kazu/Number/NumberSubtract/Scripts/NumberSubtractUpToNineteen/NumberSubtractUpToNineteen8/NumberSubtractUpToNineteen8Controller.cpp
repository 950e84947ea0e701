/*
 * Runs an exercise in which a formula is joined by a dragged line to the panel with its result.
 * Setup picks a row, makes two answer choices, fills the panels, clones one picture per unit of
 * the minuend and then enables the dragging. Each joined pair goes to AnswerAsync, which judges it
 * and, when it is right, removes the subtrahend's pictures, counts the rest and reports to the
 * scene. The row, the numbers and the pictures are members, so both steps work on the same round.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToNineteen/NumberSubtractUpToNineteen8/NumberSubtractUpToNineteen8Controller.h"
#include <functional>
#include <string>
#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractConnectJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractUpToNineteen::NumberSubtractUpToNineteen8 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToNineteen8Controller, NumberSubtractUpToNineteen8Controller);

namespace {
namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
// Bounds for the wrong choice only; the result is added without this check.
constexpr int kChoiceMin = 11;
constexpr int kChoiceMax = 18;
}  // namespace

// Returns the result and one neighbour in random order. For 14 the other is 13 or 15; for 18 it
// must be 17, as 19 is out of range. Results from 10 to 19 have at least one neighbour within the
// bounds.
std::vector<int> NumberSubtractUpToNineteen8Controller::ChoiceNumbers(int resultNumber) {
    std::vector<int> neighbours;
    for (int n : {resultNumber - 1, resultNumber + 1})
        if (kChoiceMin <= n && n <= kChoiceMax) neighbours.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(neighbours, 1);
    choices.push_back(resultNumber);
    // Shuffled because the result was just appended and would otherwise be in the last place each
    // time.
    return Sorvel::EnumerableExtensionMethods::ShuffleSafe(choices);
}

Platform::Task<> NumberSubtractUpToNineteen8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Held in a member because its address marks the matching panels below, so the row must live
    // as long as they are compared.
    m_problem = std::make_shared<const WorkNumberSubtract1PatternMaster>(NumberSubtractRowPicker::Pick(setupData));
    const WorkNumberSubtract1PatternMaster& problem = *m_problem;
    m_rightNumber = problem.RightNumber();
    m_resultNumber = problem.ResultNumber();
    const std::vector<int> choices = ChoiceNumbers(m_resultNumber);

    // The component may be destroyed while the picture is being chosen; this reference is tested
    // after the wait, before any member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);
    if (!alive) co_return;

    // The formula and the panel of the result share one target, so only they belong together.
    const Particle3::PanelTarget row = Particle3::PanelTarget::Of(m_problem.get());
    m_leftPanel->Setup(std::to_string(problem.LeftNumber()) + " - " + std::to_string(problem.RightNumber()), "", m_voicePlayer.get(), row);
    // Stops at the shorter of the two lists, so with two choices at most two panels are set up.
    // The choice equal to the result gets the formula's target; the other gets a default one and
    // does not match.
    for (size_t i = 0; i < m_rightPanels.size() && i < choices.size(); ++i)
        m_rightPanels[i]->Setup(std::to_string(choices[i]), VoiceUtils::GetVoiceFileName(choices[i]), m_voicePlayer.get(),
                                choices[i] == m_resultNumber ? row : Particle3::PanelTarget{});
    // One picture per unit, so 17 - 3 starts with 17. AnswerAsync relies on this size when it
    // splits the list.
    m_pictures = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), problem.LeftNumber(), m_spriteButtonSource->GetNode()->Parent(),
                                                          m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);

    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [this](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(start, end, line, isCorrect);
        };
    // Comes after the panels and pictures are in place, so a line can't be judged before they
    // exist.
    m_dragConnectComponent->Setup<Particle3::IPanel>(m_scene, {}, std::move(onHit));
    setupData.SetRowTitle({});
}

Platform::Task<> NumberSubtractUpToNineteen8Controller::AnswerAsync(Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line,
                                                                    bool isCorrect) {
    auto block = TapBlocker::Block("NumberSubtractUpToNineteen8.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Named before awaiting: a temporary with a destructor inside a co_await is unsafe with our compiler.
    auto judged = NumberSubtractConnectJudge::JudgeAsync(this, m_scene, *m_voicePlayer, start, end, line, isCorrect, m_pictures);
    // A wrong connection ends here with all pictures still in place, so the next try starts from
    // the full amount.
    if (!co_await judged) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Removes as many pictures as the subtrahend, three for 17 - 3. The count below takes the
    // front of the list, so the ones that go have to be those at its end.
    auto takeAway = Sprites::PlaySequenceScaleOutAsync(m_pictures, this, m_rightNumber);
    co_await takeAway;
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    // The first m_resultNumber pictures: for 17 - 3 = 14, entries 0 to 13 are counted and 14 to 16
    // are not. The result must not exceed the number of pictures, or the range would run past the
    // end.
    const std::vector<SpriteButtonWithNumberSimple*> remaining(m_pictures.begin(), m_pictures.begin() + m_resultNumber);
    auto count = Sprites::PlaySequenceFastAsync(Sprites::AsItems(remaining), this);
    co_await count;
    if (!alive) co_return;
    // The answer's panel hops once more when the count has reached it.
    end->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Last test before m_scene is read; if the component went away during the delay, the scene is
    // not told of an answer.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSubtractUpToNineteen::NumberSubtractUpToNineteen8
