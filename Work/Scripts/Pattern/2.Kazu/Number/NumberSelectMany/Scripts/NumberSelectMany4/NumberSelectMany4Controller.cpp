/*
 * Shows two coloured shapes of nine and eight cells, takes a tap on one of them and, when it is
 * right, plays the count of both. Setup shuffles which button gets which count and hands the count
 * to that button's click handler, so an answer is judged by the number itself and not by the
 * button's place. The coin toss made in setup decides whether nine or eight is right. A miss
 * leaves the screen as it is for another try.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany4/NumberSelectMany4Controller.h"
#include <numeric>
#include <string>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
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

namespace MyProject::NumberSelectMany4 {

PLATFORM_REGISTER_COMPONENT(NumberSelectMany4Controller, NumberSelectMany4Controller);

using NumberHalf::NumberBoxCount1::ShapeButton;
using C = CommonSpriteColorType;
namespace Seq = Sorvel::EnumerableExtensionMethods;

// First colour for the first button, second for the second; no pair of look-alike colours.
const std::vector<std::pair<C, C>> NumberSelectMany4Controller::COLOR_PAIRS{
    {C::RED, C::YELLOW},          {C::RED, C::ORANGE},          {C::RED, C::YELLOW_GREEN},  {C::RED, C::AQUA},       {C::RED, C::PINK},
    {C::GREEN, C::YELLOW},        {C::GREEN, C::ORANGE},        {C::GREEN, C::PINK},        {C::BLUE, C::YELLOW},    {C::BLUE, C::ORANGE},
    {C::BLUE, C::YELLOW_GREEN},   {C::BLUE, C::PINK},           {C::YELLOW, C::ORANGE},     {C::YELLOW, C::YELLOW_GREEN},
    {C::YELLOW, C::AQUA},         {C::YELLOW, C::PURPLE},       {C::YELLOW, C::PINK},       {C::ORANGE, C::YELLOW_GREEN},
    {C::ORANGE, C::AQUA},         {C::ORANGE, C::PURPLE},       {C::ORANGE, C::PINK},       {C::YELLOW_GREEN, C::AQUA},
    {C::YELLOW_GREEN, C::PURPLE}, {C::YELLOW_GREEN, C::PINK},   {C::AQUA, C::PURPLE},       {C::AQUA, C::PINK},      {C::PURPLE, C::PINK},
};

// Searches the whole shape table once for nine and once for eight, and throws at the first count
// without a row. The work id serves only to name the work in the message.
void NumberSelectMany4Controller::CheckShapes(const std::string& workId) {
    for (int count : {MANY_COUNT, FEW_COUNT}) {
        bool found = false;
        for (const WorkNumberBoxCount1PatternMaster& row : WorkNumberBoxCount1PatternMasterTable::RotatedAll()) found = found || row.Count() == count;
        if (!found) throw Platform::InvalidOperationException(workId + ": the box-count shapes hold none of " + std::to_string(count) + " cells");
    }
}

Platform::Task<> NumberSelectMany4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const std::string rowId = setupData.Row().Id();
    // Runs before any button is cloned, so a table without the needed shapes stops the setup
    // early.
    setupData.Tables().CheckOnce([&] { CheckShapes(rowId); });
    m_isMore = Sorvel::RandomUtils::FalseOrTrue();
    // Shuffles the member in place. Whatever order an earlier setup left, it still holds exactly
    // one nine and one eight.
    Seq::Shuffle(m_counts);
    // The draw is made on indices, here 0 to 26 for the 27 pairs, and the result is looked up in
    // COLOR_PAIRS afterwards.
    std::vector<int> pairIndices(COLOR_PAIRS.size());
    std::iota(pairIndices.begin(), pairIndices.end(), 0);
    const auto& pair = COLOR_PAIRS.at(static_cast<size_t>(UsedValuesStatic::Get(pairIndices)));
    // Colours go by button position and counts are shuffled separately, so a colour gives no hint
    // of the larger shape.
    const std::array<Platform::Color, 2> colors{CommonSpriteColorTypeExtensionMethods::GetColor(pair.first),
                                                CommonSpriteColorTypeExtensionMethods::GetColor(pair.second)};

    // Two clones, because m_counts and colors hold two entries each and are read with the same
    // index below.
    m_buttons = CloneExtensionMethods::Clone(m_shapeButtonSource.Get(), 2, m_shapeButtonLayoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ShapeButton* button = m_buttons[i];
        const int count = m_counts[i];
        const WorkNumberBoxCount1PatternMaster* pattern = UsedWorkNumberBoxCount1PatternMasters::Get(count);
        // The handler holds its own copy of the count. Nobody awaits a click, so the answer task
        // is let go with Forget.
        button->Setup(NumberBlockShapes::ShapeOf(*pattern), colors[i], m_shapeSpriteLayoutSpacing, [this, button, count] { AnswerAsync(button, count).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle(m_isMore ? "more" : "fewer", {});
    // Nothing above is awaited; this co_return is what makes the function a coroutine that yields
    // a Task.
    co_return;
}

// Judges the tapped count against the question: with "fewer" asked, 8 is right and 9 is a miss.
// The tap block is a local of the coroutine, so it lasts through the delays and both counts and
// ends with either way out.
Platform::Task<> NumberSelectMany4Controller::AnswerAsync(ShapeButton* button, int count) {
    auto block = TapBlocker::Block("NumberSelectMany4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    const bool isCorrect = IsCorrect(count, m_isMore);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The miss returns before the checkmark and the counting; the counts and the question stay as
    // they were.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Counts in button order, not by size: with m_counts {8, 9} the eight is counted first. Each
    // effect is awaited, so the two counts don't overlap.
    for (ShapeButton* shape : m_buttons) {
        Platform::Task<> counted = shape->PlayNumberEffectAsync();
        co_await counted;
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    // Comes last, so the scene hears of the right answer only after both shapes have been counted
    // and the last pause is over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectMany4
