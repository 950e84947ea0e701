/*
 * Runs a task in which the child finds the balloons larger, or smaller, than a sample number.
 * SetupAsync picks the sample from SampleCandidates, lets ChooseNumbers build the balloon numbers
 * around it and records the right positions in m_correctIndices. Each tap reaches AnswerAsync,
 * which judges by value and strikes the position off. IsCorrect serves the choice, the recorded
 * positions and the judging, so all three follow one rule.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge2/NumberSelectLarge2Controller.h"
#include <algorithm>
#include <set>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberBalloonAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberSelectLargeRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/UsedNumberButtonColorManager.h"

namespace MyProject::NumberSelectLarge2 {

PLATFORM_REGISTER_COMPONENT(NumberSelectLarge2Controller, NumberSelectLarge2Controller);

using NumberSelectOrderSmall2::NumberBalloon;
namespace Seq = Sorvel::EnumerableExtensionMethods;

std::vector<int> NumberSelectLarge2Controller::SampleCandidates(const std::vector<int>& pool) {
    // std::ranges::minmax must not be given an empty range.
    if (pool.empty()) return {};
    const auto [low, high] = std::ranges::minmax(pool);
    // The set sorts the values and drops repeats, so each candidate has the same weight however
    // often the pool lists it: {9, 5, 2, 5, 7} gives 5 and 7.
    const std::set<int> inner(pool.begin(), pool.end());
    std::vector<int> out;
    for (int n : inner)
        if (n != low && n != high) out.push_back(n);
    return out;
}

std::vector<int> NumberSelectLarge2Controller::ChooseNumbers(const std::vector<int>& pool, int choiceCount, int sample, bool isLarge) {
    std::vector<int> wrongSide, askedSide;
    for (int n : pool) {
        // IsCorrect compares strictly, so without this skip a number equal to the sample would
        // land on the wrong side and could be shown as a balloon.
        if (n == sample) continue;
        (IsCorrect(n, sample, isLarge) ? askedSide : wrongSide).push_back(n);
    }
    // Cannot happen for a sample taken from SampleCandidates of the same pool, since the smallest
    // and largest values lie on either side of it. Another sample, such as 2 in {2, 5, 9}, ends
    // here.
    if (wrongSide.empty() || askedSide.empty())
        throw Platform::InvalidOperationException("larger or smaller: no number on both sides of the sample " + std::to_string(sample));
    const int incorrect = Seq::ElementAtRandom(wrongSide);
    const int correct = Seq::ElementAtRandom(askedSide);
    std::vector<int> others;
    // Filters by value, so repeats of the two fixed numbers go as well. With pool {2, 2, 5, 7, 9},
    // sample 5 and the picks 2 and 7, only 9 is left.
    for (int n : pool)
        if (n != incorrect && n != correct && n != sample) others.push_back(n);
    // Two places are already taken by the fixed pair. In the example above a choiceCount of 4 asks
    // for two others but finds one, so three balloons result. The max keeps the request from going
    // negative, and the pair is returned even for a choiceCount below 2.
    std::vector<int> numbers = Seq::RandomElements(others, std::max(0, choiceCount - 2));
    numbers.push_back(incorrect);
    numbers.push_back(correct);
    // The fixed pair was appended last, so without the shuffle its places would give the answer
    // away.
    Seq::Shuffle(numbers);
    return numbers;
}

Platform::Task<> NumberSelectLarge2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const auto& table = setup.Tables().Get<WorkTaskChoiceCountPatternMaster>("tasks");
    // The sample and the number choice below rely on what this checks: three different values, and
    // a layout for each count that can result.
    setup.Tables().CheckOnce([&] { NumberSelectLargeRows::Check(setup.Row().TablePath("tasks"), table.All(), m_maxColumnRowData.Data()); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    m_isLarge = setup.TaskId() % 2 == 1;
    const std::vector<int> candidates = SampleCandidates(row.PatternIds());
    m_sample = UsedValuesStatic::Get(candidates);
    m_numbers = ChooseNumbers(row.PatternIds(), row.ChoiceCount(), m_sample, m_isLarge);
    const int sample = m_sample;
    const bool isLarge = m_isLarge;
    // Positions and not values are recorded, so two balloons with the same right number must both
    // be found. For the numbers 9, 2, 7 with sample 5 and the larger side asked, these are 0 and
    // 2.
    m_correctIndices = std::make_shared<CorrectIndices>(CorrectIndices::Create(m_numbers, [sample, isLarge](int n) { return IsCorrect(n, sample, isLarge); }));
    const size_t correctCount = m_correctIndices->Indices().size();

    // May be below the row's ChoiceCount, so colours and layout go by the numbers really chosen.
    const int count = static_cast<int>(m_numbers.size());
    const std::vector<Platform::Color> colors = NumberSelectLarge1::UsedNumberButtonColorManager::GetColors(count);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData.Data());
    m_balloons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberBalloonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacings));
    for (size_t i = 0; i < m_balloons.size(); ++i) {
        NumberBalloon* balloon = m_balloons[i];
        const int number = m_numbers[i];
        // The position is passed along with the number because m_correctIndices is keyed by it,
        // and the number alone could not tell equal balloons apart.
        const int index = static_cast<int>(i);
        balloon->Setup(number, colors[i], [this, index, balloon, number] { AnswerAsync(index, balloon, number).Forget(); });
    }
    m_sampleNumberText->SetText(std::to_string(m_sample));
    m_sampleNumberDotLayout->Setup(m_sample);
    IWorkMixScene* scene = m_scene;
    // Tapping the sample only reads it aloud; it is neither judged nor counted as a miss.
    m_sampleNumberButton->SetOnClick([this, scene, sample] { VoiceUtils::Play(this, sample, scene); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_balloons);

    const std::string side = m_isLarge ? "larger" : "smaller";
    const WorkTitleValue sampleValue{"sample", std::to_string(m_sample), VoiceUtils::GetVoiceFileName(m_sample)};
    // Two or more right balloons switch to the "_all" title: sample 5 with 9, 2, 7 gives
    // "larger_all", with 2, 3, 7 plain "larger". The count was read during setup, before a tap
    // could shorten the list.
    setup.SetRowTitle(correctCount >= 2 ? side + "_all" : side, {sampleValue});
    co_return;
}

Platform::Task<> NumberSelectLarge2Controller::AnswerAsync(int index, NumberBalloon* balloon, int number) {
    auto block = TapBlocker::Block("NumberSelectLarge2.Answer");
    // Judged by value alone, so a right balloon gets the right-answer feedback on each tap, even
    // after its position was struck off. A wrong one leaves here and the positions stay as they
    // are.
    if (!NumberSelectLargeRows::JudgeBalloon(this, m_scene, balloon, number, IsCorrect(number, m_sample, m_isLarge))) co_return;
    // A found balloon tapped again only hops again; the last new one ends the task.
    if (m_correctIndices->Remove(index) || m_isFinished) co_return;
    // Set before the first await, so a later call that gets this far while the delay runs turns
    // back at the test above and the scene is answered once.
    m_isFinished = true;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectLarge2
