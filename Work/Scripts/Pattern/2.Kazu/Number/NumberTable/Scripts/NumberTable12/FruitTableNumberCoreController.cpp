/*
 * Asks with number buttons either how many there are of one fruit or by how many the two fruits
 * differ. The row's "question" text picks the kind; RuleOf and SetupQuestion read it the same way,
 * so the rows are checked for the kind that is later asked. SetupQuestion must run before
 * Question, SetupButtons and AnswerAsync, which rely on the indexes, the correct count and the
 * choices it stores. A correct tap leads to one of two closing sequences, and both end by
 * answering the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable12/FruitTableNumberCoreController.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberTable::NumberTable12 {

PLATFORM_REGISTER_COMPONENT(FruitTableNumberCoreController, FruitTableNumberCoreController);

FruitRowRule FruitTableNumberCoreController::Rule(const WorkRow& row) const { return RuleOf(row); }

FruitRowRule FruitTableNumberCoreController::RuleOf(const WorkRow& row) {
    // Anything other than "difference" is treated as a count question, here and in SetupQuestion.
    const bool isDifference = row.String("question") == "difference";
    // A difference question forbids equal counts, which would give the answer 0 and no fruit with
    // more or fewer.
    return {!isDifference, isDifference ? FruitRowRule::Choices::Difference : FruitRowRule::Choices::Count};
}

void FruitTableNumberCoreController::SetupQuestion(const WorkMixPatternSetupData& setupData) {
    m_isDifference = setupData.Row().String("question") == "difference";
    const auto& counts = m_screen.fruitCounts;
    if (m_isDifference) {
        // Equal counts would select 1, but the rule for difference questions excludes them. Counts
        // of 3 and 5 give index 0 and the correct count 5 - 3 = 2, so the result is above zero.
        m_minFruitIndex = counts[0] < counts[1] ? 0 : 1;
        m_correctCount = counts[1 - m_minFruitIndex] - counts[static_cast<size_t>(m_minFruitIndex)];
        // The limits here and in the count branch are the ones FruitRowFault uses for the same
        // kind, so a row that passed it has two wrong numbers to offer.
        m_choiceCounts = ChoiceNumbersCreator::Create(m_correctCount, kChoiceRange, kDifferenceChoiceMax, kChoiceCount, 1);
    } else {
        m_questionIndex = Sorvel::RandomUtils::Range(2);
        m_correctCount = counts[static_cast<size_t>(m_questionIndex)];
        m_choiceCounts = ChoiceNumbersCreator::Create(m_correctCount, kChoiceRange, m_screen.maxCount, kChoiceCount, 1);
    }
}

std::string FruitTableNumberCoreController::Question(const WorkRow& row) const {
    const auto& pictures = m_screen.fruits.pictures;
    if (!m_isDifference) return FillQuestion(row.String("text"), {{"fruit", pictures[static_cast<size_t>(m_questionIndex)]->Name(), ""}});
    const size_t smaller = static_cast<size_t>(m_minFruitIndex);
    const size_t larger = 1 - smaller;
    // Turns the sentence round without changing the answer. With 3 of fruit 0 and 5 of fruit 1,
    // isLarge names fruit 1 first with the "more" word; otherwise fruit 0 comes first with
    // "fewer". The difference is 2 both ways.
    const bool isMany = m_screen.isLarge;
    const std::string word = ColorTagExtensionMethods::MarkAsRed(row.String(isMany ? "more" : "fewer"));
    return FillQuestion(row.String("text"), {{"first", pictures[isMany ? larger : smaller]->Name(), ""},
                                     {"second", pictures[isMany ? smaller : larger]->Name(), ""},
                                     {"word", word, ""}});
}

// The sprites are ignored because the buttons show numbers. A button's index is its place in
// m_choiceCounts, so that list must not be reordered once the buttons exist.
void FruitTableNumberCoreController::SetupButtons(const std::array<std::shared_ptr<Platform::Sprite>, 2>&) {
    CountingChoice::CloneChoiceButtons(m_answerButtonSource.Get(), m_choiceCounts, m_textButtonLayoutSpacing,
                                                  [this](int index, NumberButton* button) { return AnswerAsync(index, button); });
}

Platform::Task<> FruitTableNumberCoreController::AnswerAsync(int index, NumberButton* button) {
    const int chosen = m_choiceCounts.at(static_cast<size_t>(index));
    const bool isCorrect = chosen == m_correctCount;
    std::vector<const Platform::Component*> feedback{button};
    if (!m_isDifference) {
        feedback.push_back(m_sampleSpriteRenderers[static_cast<size_t>(m_questionIndex)].Get());
        // Number texts count from 1 and the vector from 0, so choice 4 marks entry 3. The test
        // skips a choice that has no number text in the table.
        if (chosen >= 1 && chosen <= static_cast<int>(m_screen.numberTexts.size())) feedback.push_back(m_screen.numberTexts[static_cast<size_t>(chosen - 1)]);
    }
    // The returned block stays in this frame, so it also spans the closing sequence awaited below.
    auto block = Judge(isCorrect, feedback);
    if (!isCorrect) {
        // A wrong tap counts as a miss and returns without answering the scene, so the same
        // question stays open.
        m_screen.scene->Miss();
        co_return;
    }
    if (m_isDifference) co_await DifferenceCorrectAsync(button);
    else co_await CountCorrectAsync(button);
}

Platform::Task<> FruitTableNumberCoreController::CountCorrectAsync(NumberButton* button) {
    // The correct count is also the position of its number in the header row, counted from 1; at()
    // throws if there is no such text.
    Platform::TextMesh* chosenText = m_screen.numberTexts.at(static_cast<size_t>(m_correctCount - 1));
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    MyProject_Text_TextExtensionMethods::MarkAsRed(chosenText);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Counting the row is awaited first, so the button and the number hop once the last fruit has
    // been counted.
    co_await CountRowAsync(m_questionIndex, m_correctCount, true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(chosenText);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_screen.scene->Answer();
}

Platform::Task<> FruitTableNumberCoreController::DifferenceCorrectAsync(NumberButton* button) {
    // On the shorter row's empty cells up to the longer row's end.
    const int minCount = m_screen.fruitCounts[static_cast<size_t>(m_minFruitIndex)];
    std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositionsLeftTop(m_screen.maxCount, m_cellLayoutSpacing);
    // With 8 cells and counts 3 and 5, this drops the first three places and the resize keeps two,
    // the fourth and fifth cells. The two counts add up to the longer row, which fits in maxCount,
    // so the resize only shortens the list.
    places.erase(places.begin(), places.begin() + minCount);
    places.resize(static_cast<size_t>(m_correctCount));
    const std::vector<CorrectNumberEffect*> effects = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_correctNumberEffectSource.Get(), m_parents[static_cast<size_t>(m_minFruitIndex)].Get(), places);
    // Readied before the checkmark and the pause, so the effects are prepared by the time
    // PlaySequenceAsync runs through them.
    CorrectNumberEffectExtensionMethods::Ready(effects);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    options.isForce = true;
    co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(effects, this, m_tweenJumpSetting, options);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_screen.scene->Answer();
}

}  // namespace MyProject::NumberTable::NumberTable12
