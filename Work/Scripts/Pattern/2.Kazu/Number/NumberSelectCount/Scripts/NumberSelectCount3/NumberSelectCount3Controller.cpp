/*
 * Shows two block shapes with different block counts and asks for the one with a given count.
 * SetupAsync draws the asked count and another from the same task row, shuffles them, and builds
 * one coloured shape for each. The counts and the shape buttons then run in step, so the index a
 * button passes to AnswerAsync picks out both its count and its shape. A wrong tap records a miss
 * and leaves the question open; a right one counts both shapes before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount3/NumberSelectCount3Controller.h"
#include <numeric>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedWorkNumberBoxCount1PatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberBlockShapes/NumberBlockShapes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"

namespace MyProject::NumberSelectCount3 {

PLATFORM_REGISTER_COMPONENT(NumberSelectCount3Controller, NumberSelectCount3Controller);

using NumberHalf::NumberBoxCount1::ShapeButton;
namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
constexpr const char* kTable = "Master/work_number_box_count_1";
}  // namespace

const std::array<NumberSelectCount3Controller::ColorPair, 18>& NumberSelectCount3Controller::ColorPairs() {
    using C = CommonSpriteColorType;
    // Seven colours allow 21 pairs; red with green, green with yellow green, and green with aqua
    // are left out. No pair appears again in reverse. If an entry is removed, the 18 must drop
    // here and in the header too, or the array ends in a zero-valued pair that can still be drawn.
    static const std::array<ColorPair, 18> kPairs{{
        {C::RED, C::YELLOW},          {C::RED, C::ORANGE},    {C::RED, C::YELLOW_GREEN},       {C::RED, C::AQUA},
        {C::RED, C::PINK},            {C::GREEN, C::YELLOW},  {C::GREEN, C::ORANGE},           {C::GREEN, C::PINK},
        {C::YELLOW, C::ORANGE},       {C::YELLOW, C::YELLOW_GREEN}, {C::YELLOW, C::AQUA},      {C::YELLOW, C::PINK},
        {C::ORANGE, C::YELLOW_GREEN}, {C::ORANGE, C::AQUA},   {C::ORANGE, C::PINK},            {C::YELLOW_GREEN, C::AQUA},
        {C::YELLOW_GREEN, C::PINK},   {C::AQUA, C::PINK},
    }};
    return kPairs;
}

void NumberSelectCount3Controller::Check(std::span<const WorkNumberBoxCount1Master> rows) {
    // Covers every row, not just the current task's, so a bad row is reported whichever task is
    // opened first.
    for (const WorkNumberBoxCount1Master& row : rows) {
        const std::string where = std::string(kTable) + " task " + std::to_string(row.TaskId());
        NumberCountRows::CheckDistinct(where, row.CorrectCount(), 2);
        NumberBlockShapes::CheckCounts(where, NumberCountRows::Distinct(row.CorrectCount()), 1, {});
    }
}

Platform::Task<> NumberSelectCount3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    setup.Tables().CheckOnce([] { Check(WorkNumberBoxCount1MasterTable::All()); });
    const WorkNumberBoxCount1Master* row = WorkNumberBoxCount1MasterTable::FindByTaskId(setup.TaskId());
    if (!row) throw Platform::InvalidOperationException(std::string(kTable) + ": no row for task id " + std::to_string(setup.TaskId()));

    m_askedCount = UsedValuesStatic::Get(row->CorrectCount());
    // From a row of 3, 4 and 6 with 4 asked, this may hold 4 and 6 and be shuffled to 6 and 4. The
    // asked count is kept apart, so the shuffle does not lose the answer.
    m_counts = {m_askedCount, Seq::ElementAtRandomWithout(row->CorrectCount(), m_askedCount)};
    Seq::Shuffle(m_counts);
    std::vector<int> pairIndices(ColorPairs().size());
    std::iota(pairIndices.begin(), pairIndices.end(), 0);
    // Indices are drawn instead of pairs, and through UsedValuesStatic2 rather than the class that
    // draws the counts. Both draws are plain ints, so a count of 4 and pair index 4 would look
    // alike in one shared record.
    const ColorPair& pair = ColorPairs()[static_cast<size_t>(UsedValuesStatic2::Get(pairIndices))];
    const std::array<CommonSpriteColorType, 2> colors{pair.first, pair.second};

    // The 2 must match the sizes of the counts and the colours, since the loop below runs over the
    // clones and indexes both without a bounds test.
    m_shapeButtons = CloneExtensionMethods::Clone(m_shapeButtonSource.Get(), 2, m_shapeButtonLayoutSpacing);
    for (size_t i = 0; i < m_shapeButtons.size(); ++i) {
        // The shape is looked up by its count, which relies on the load check having refused
        // counts that have no block shape.
        const WisdomFallShape1::ShapeData shape = NumberBlockShapes::ShapeOf(*UsedWorkNumberBoxCount1PatternMasters::Get(m_counts[i]));
        m_shapeButtons[i]->Setup(shape, CommonSpriteColorTypeExtensionMethods::GetColor(colors[i]), m_shapeSpriteLayoutSpacing,
                                 [this, i] { AnswerAsync(i).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_shapeButtons);
    setup.SetRowTitle({{"count", std::to_string(m_askedCount), VoiceUtils::GetVoiceFileName(m_askedCount)}});
    // Nothing above awaits, so this statement is what makes the method a coroutine that returns a
    // Task.
    co_return;
}

Platform::Task<> NumberSelectCount3Controller::AnswerAsync(size_t index) {
    auto block = TapBlocker::Block("NumberSelectCount3.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The two counts differ, so exactly one index can be right.
    const bool isCorrect = m_counts.at(index) == m_askedCount;
    SeTypeExtensionMethods::Play(isCorrect);
    ShapeButton* pressed = m_shapeButtons.at(index);
    // Both shapes are stopped first, because the effect of an earlier wrong tap may still be
    // running on the other one.
    for (ShapeButton* button : m_shapeButtons) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pressed, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        // Returning here releases the tap block, so the child can try the other shape.
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(pressed);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Both shapes are counted, the left first, so the child sees the other count too.
    for (ShapeButton* button : m_shapeButtons) co_await button->PlayNumberEffectAsync();
    // The pressed shape plays its effect again after the counting, which brings the eye back from
    // the last counted shape to the answer.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pressed);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectCount3
