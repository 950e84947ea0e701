/*
 * Draws one shape of squares and three number choices, then takes a tap on a button as the answer
 * to how many squares there are. SetupAsync puts the answer, the choices, the buttons and the
 * visible squares into one shared Task, and each button's callback carries that Task into
 * AnswerAsync. A wrong tap reports a miss and returns with the Task unchanged, while a right one
 * numbers the squares and then finishes the question.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/NumberArea1/NumberArea1Controller.h"
#include <climits>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/GridGenerator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaShape.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaWork.h"

namespace MyProject::NumberArea {

PLATFORM_REGISTER_COMPONENT(NumberArea1Controller, NumberArea1Controller);

// Each button callback holds a shared_ptr to it, so it outlives SetupAsync. It points back at the
// buttons with raw pointers, so no ownership cycle forms.
struct NumberArea1Controller::Task {
    IWorkMixScene* scene = nullptr;
    int correctNumber = 0;
    std::vector<int> choiceNumbers;
    std::vector<NumberButton*> answerButtons;
    std::vector<SetColorComponent*> visibleCells;
};

Platform::Task<> NumberArea1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberArea1Master& row = NumberAreaWork::TaskRow(setupData, NumberAreaRows::Use::OneShape);
    NumberAreaWork::CheckScales(setupData, m_scales.size(), false);
    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    // The drawn fill count is itself the answer: the same number goes to the generator, and the
    // squares are not counted afterwards.
    task->correctNumber = UsedValuesStatic::Get(row.FillCounts());
    // The scale below follows the shape's own height, not the table's: a shape three rows high
    // takes m_scales[2], and at() throws if the list is shorter.
    const std::vector<int> cells = GridGenerator::Generate(row.TableColumnRow(), task->correctNumber);
    // Only the shape's height picks the scale: the wide shapes still fit across.
    const float scale = m_scales.at(static_cast<size_t>(GridGenerator::GetColumnRow(cells, row.TableColumnRow()).Row() - 1));
    const CommonSpriteColorType colorType = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);

    task->answerButtons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 3, 1, m_answerButtonLayoutSpacing);
    // There must be at least as many choices as buttons, because the loop below reads both lists
    // with the same i.
    task->choiceNumbers = ChoiceNumbersCreator::Create(task->correctNumber, 5, INT_MAX, 3, 0);
    task->visibleCells = NumberAreaShape::Setup(m_cellTransformSource.Get(), m_scaleTransform.Get(), m_cellTransformLayoutSpacing, row.TableColumn(), cells,
                                                scale, colorType)
                             .visibleCells;
    for (size_t i = 0; i < task->answerButtons.size(); ++i)
        task->answerButtons[i]->Setup(task->choiceNumbers[i], [this, task, i] { AnswerAsync(task, static_cast<int>(i)).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(task->answerButtons);

    setupData.SetRowTitle({NumberAreaWork::ColorValue(setupData, "first", colorType)});
    co_return;
}

// The Task is taken by value, so the coroutine keeps its own reference across the awaits.
Platform::Task<> NumberArea1Controller::AnswerAsync(std::shared_ptr<Task> task, int index) {
    auto block = TapBlocker::Block("NumberArea1.Answer");
    NumberButton* button = task->answerButtons[static_cast<size_t>(index)];
    const int number = task->choiceNumbers[static_cast<size_t>(index)];
    if (!NumberAreaWork::JudgeNumber(m_workVoicePlayer.Get(), button, number, task->correctNumber)) {
        task->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    CorrectNumberEffectExtensionMethods::Effects effects = NumberAreaShape::Effects(task->visibleCells);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    Platform::Task<> counting = NumberAreaWork::CountAsync(this, std::move(effects), m_tweenJumpSetting);
    co_await std::move(counting);
    co_await NumberAreaWork::FinishAsync(this, button, *task->scene);
}

}  // namespace MyProject::NumberArea
