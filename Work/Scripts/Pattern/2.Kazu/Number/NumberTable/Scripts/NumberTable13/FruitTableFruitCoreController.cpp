/*
 * Runs a question whose answer is one of two fruits: the tap is compared with an index fixed
 * during setup, and a right tap plays a counting sequence before the scene receives the answer.
 * SetupQuestion settles m_isCount and m_correctIndex from the task row and the screen's counts.
 * Question, SetupButtons and the answer coroutines all depend on that state, so it has to run
 * before them. Index 0 or 1 means the same fruit throughout: in the counts, the buttons, the
 * sprites and the sample renderers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable13/FruitTableFruitCoreController.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberTable::NumberTable13 {

PLATFORM_REGISTER_COMPONENT(FruitTableFruitCoreController, FruitTableFruitCoreController);

FruitRowRule FruitTableFruitCoreController::Rule(const WorkRow&) const { return RULE; }

// Any "question" value other than "count" is handled as more-or-fewer. The screen's fruitCounts
// and isLarge must already be filled in, since the correct index is worked out from them.
void FruitTableFruitCoreController::SetupQuestion(const WorkMixPatternSetupData& setupData) {
    m_isCount = setupData.Row().String("question") == "count";
    const auto& counts = m_screen.fruitCounts;
    // For "count" either fruit may be asked about, so the index is random. Otherwise it follows
    // from the counts: with counts 3 and 5, 5 > 3 is true, so isLarge true gives index 1 and
    // isLarge false gives index 0. Equal counts would make index 0 or 1 win without a real
    // difference, which RULE rules out.
    if (m_isCount) m_correctIndex = Sorvel::RandomUtils::Range(2);
    else m_correctIndex = (counts[1] > counts[0]) == m_screen.isLarge ? 1 : 0;
    m_answerButtons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 2, m_textButtonLayoutSpacing);
}

// Reads m_isCount and m_correctIndex, so the text and the judged answer come from the same setup.
// For "count" the text is filled twice: the number goes into the row's "count" phrase, then that
// phrase, marked red, goes into "text".
std::string FruitTableFruitCoreController::Question(const WorkRow& row) const {
    if (!m_isCount) return FillQuestion(row.String("text"), {{"word", ColorTagExtensionMethods::MarkAsRed(row.String(m_screen.isLarge ? "more" : "fewer")), ""}});
    const int count = m_screen.fruitCounts[static_cast<size_t>(m_correctIndex)];
    const std::string shown = FillQuestion(row.String("count"), {{"count", std::to_string(count), ""}});
    return FillQuestion(row.String("text"), {{"count", ColorTagExtensionMethods::MarkAsRed(shown), ""}});
}

void FruitTableFruitCoreController::SetupButtons(const std::array<std::shared_ptr<Platform::Sprite>, 2>& sprites) {
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSprite2(m_answerButtons[i], sprites[i]);
        // The handler runs long after the loop has ended, so it captures its own copy of the
        // index.
        const int index = static_cast<int>(i);
        m_answerButtons[i]->SetOnClick([this, index] { AnswerAsync(index).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_answerButtons);
}

Platform::Task<> FruitTableFruitCoreController::AnswerAsync(int index) {
    ButtonEvent* button = m_answerButtons.at(static_cast<size_t>(index));
    const bool isCorrect = index == m_correctIndex;
    // The result of Judge is held in a local, so it lives across the awaits below until this
    // coroutine ends.
    auto block = Judge(isCorrect, {button, m_sampleSpriteRenderers[static_cast<size_t>(index)].Get()});
    if (!isCorrect) {
        m_screen.scene->Miss();
        co_return;
    }
    if (m_isCount) co_await CountCorrectAsync(button);
    else co_await MoreOrFewerCorrectAsync(button, index);
}

Platform::Task<> FruitTableFruitCoreController::MoreOrFewerCorrectAsync(ButtonEvent* button, int index) {
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Both rows side by side, silently: the numbers' sounds, then the correct sound.
    std::vector<Platform::Task<>> countings;
    // Both counts are started before either is awaited, so the rows advance together instead of
    // one after the other.
    for (int k = 0; k < 2; ++k) countings.push_back(CountRowAsync(k, m_screen.fruitCounts[static_cast<size_t>(k)], false));
    co_await Platform::WhenAll(std::move(countings));
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpriteRenderers[static_cast<size_t>(index)].Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_screen.scene->Answer();
}

Platform::Task<> FruitTableFruitCoreController::CountCorrectAsync(ButtonEvent* button) {
    const int count = m_screen.fruitCounts[static_cast<size_t>(m_correctIndex)];
    // The number texts start at 1, so a count of 4 uses entry 3. A count of 0 or one beyond the
    // texts makes at() throw.
    Platform::TextMesh* numberText = m_screen.numberTexts.at(static_cast<size_t>(count - 1));
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The number is marked red after this await, so the highlight comes once the row has been
    // counted up to it.
    co_await CountRowAsync(m_correctIndex, count, true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(numberText);
    MyProject_Text_TextExtensionMethods::MarkAsRed(numberText);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_screen.scene->Answer();
}

}  // namespace MyProject::NumberTable::NumberTable13
