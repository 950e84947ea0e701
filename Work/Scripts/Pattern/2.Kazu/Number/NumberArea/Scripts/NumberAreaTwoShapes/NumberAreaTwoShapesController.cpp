/*
 * Shows two shapes of squares on two panels and asks how many more the larger one has, whether
 * both have the same size, or which is larger. SetupAsync draws the two sizes first and derives
 * the answer, the shapes, their common scale and the buttons from them. Taps for the difference
 * and the larger question go to AnswerAsync, and those on the same and different buttons to
 * AnswerSameAsync. After a right answer both shapes move into blocks built on the same places, and
 * then squares are numbered.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/NumberAreaTwoShapes/NumberAreaTwoShapesController.h"
#include <algorithm>
#include <climits>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/GridGenerator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaWork.h"

namespace MyProject::NumberArea {

PLATFORM_REGISTER_COMPONENT(NumberAreaTwoShapesController, NumberAreaTwoShapesController);

// Index 0 or 1 means the same shape in numbers and panels, and maxIndex points into both. The
// answerButtons and choiceNumbers are filled only for the difference.
struct NumberAreaTwoShapesController::Task {
    IWorkMixScene* scene = nullptr;
    Question question = Question::Difference;
    std::vector<int> numbers;
    int maxNumber = 0;
    int maxIndex = 0;
    int minNumber = 0;
    int correctNumber = 0;
    std::vector<Panel*> panels;
    std::vector<NumberButton*> answerButtons;
    std::vector<int> choiceNumbers;
};

NumberAreaTwoShapesController::Question NumberAreaTwoShapesController::QuestionOf(const WorkMixPatternSetupData& setupData) {
    const std::string& question = setupData.Row().String("question");
    if (question == "difference") return Question::Difference;
    if (question == "same") return Question::Same;
    if (question == "larger") return Question::Larger;
    throw Platform::ArgumentException("no area question \"" + question + "\"");
}

// The block is sized for the larger shape, and the smaller one fills its first places. The move
// and the placing of the extra numbers both call this with the same arguments, which is why the
// numbers land on the squares.
std::vector<glm::vec2> NumberAreaTwoShapesController::BlockPositions(int maxNumber, float spacing) {
    return LayoutPositionCalculator::GetPositions(maxNumber, NumberAreaWork::BlockColumns(maxNumber), spacing);
}

Platform::Task<> NumberAreaTwoShapesController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberArea1Master& row = NumberAreaWork::TaskRow(setupData, NumberAreaRows::Use::TwoShapes);
    NumberAreaWork::CheckScales(setupData, m_scales.size(), true);
    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    task->question = QuestionOf(setupData);
    // Two shapes of the same sizes ask the same, wherever they lie and whatever their colours: the
    // mission asks each pair of sizes once while its row has another.
    task->numbers = AskedInScene::DrawNew(
        [&] {
            // The coin flip forces equal sizes in about half of the draws for this question, so
            // "same" comes up as a right answer often enough.
            if (task->question == Question::Same && Sorvel::RandomUtils::FalseOrTrue()) {
                const int size = UsedValuesStatic::Get(row.FillCounts());
                return std::vector<int>{size, size};
            }
            return UsedValuesStatic::GetMultiple(row.FillCounts(), 2);
        },
        [](const std::vector<int>& sizes) {
            // Sorting the sizes gives {7, 4} and {4, 7} the same key, "area-shapes:4,7". The comma
            // keeps pairs such as 1,12 and 11,2 apart.
            const auto [low, high] = std::minmax(sizes.at(0), sizes.at(1));
            return "area-shapes:" + std::to_string(low) + "," + std::to_string(high);
        });
    // Compares the sizes themselves instead of remembering the coin flip, so equal sizes count as
    // the same whichever branch drew them.
    const bool isSame = task->question == Question::Same && task->numbers[0] == task->numbers[1];
    task->maxIndex = Sorvel::EnumerableExtensionMethods::IndexOfMax(task->numbers);
    task->maxNumber = task->numbers[static_cast<size_t>(task->maxIndex)];
    // With two shapes this is always the other index, even when the sizes are equal.
    const int minIndex = 1 - task->maxIndex;
    task->minNumber = task->numbers[static_cast<size_t>(minIndex)];
    // Sizes {4, 7} give 3 for the difference and 7 for the larger question. The same question
    // never reads it.
    task->correctNumber = task->question == Question::Difference ? task->maxNumber - task->minNumber : task->maxNumber;

    std::vector<std::vector<int>> shapes;
    int width = 0, height = 0;
    for (int size : task->numbers) {
        shapes.push_back(GridGenerator::Generate(row.TableColumnRow(), size));
        // The box is that of the shape itself. Width and height each keep the maximum over both
        // shapes, so they may come from different ones.
        const ColumnRowData box = GridGenerator::GetColumnRow(shapes.back(), row.TableColumnRow());
        width = std::max(width, box.Column()), height = std::max(height, box.Row());
    }
    // One scale serves both panels, so their squares stay equal in size and the shapes can be
    // compared by eye. Boxes of 3 by 2 and 2 by 4 give a width of 3 and a height of 4, so
    // m_scales[3] is used.
    const float scale = m_scales.at(static_cast<size_t>(ColumnRowData(width, height).Max() - 1));
    const std::vector<CommonSpriteColorType> colors = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, 2);
    task->panels = CloneExtensionMethods::Clone(m_panelSource.Get(), 2, m_panelLayoutSpacing);

    if (task->question == Question::Difference) {
        task->answerButtons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 3, 1, m_answerButtonLayoutSpacing);
        task->choiceNumbers = ChoiceNumbersCreator::Create(task->correctNumber, 5, INT_MAX, 3, 0);
    }
    for (size_t i = 0; i < task->panels.size(); ++i) task->panels[i]->Setup(row.TableColumn(), shapes[i], scale, colors[i]);

    switch (task->question) {
        case Question::Difference:
            for (size_t i = 0; i < task->answerButtons.size(); ++i)
                task->answerButtons[i]->Setup(task->choiceNumbers[i], [this, task, i] { AnswerAsync(task, static_cast<int>(i)).Forget(); });
            TweenSequenceInExtensionMethods::TweenSequenceIn(task->answerButtons);
            break;
        case Question::Same:
            // The two buttons get opposite verdicts, fixed here, so exactly one of them is right.
            // They are existing scene buttons rather than clones.
            m_sameButton->SetOnClick([this, task, isSame] { AnswerSameAsync(task, isSame, m_sameButton.Get(), VoiceType::SAME).Forget(); });
            m_differentButton->SetOnClick(
                [this, task, isSame] { AnswerSameAsync(task, !isSame, m_differentButton.Get(), VoiceType::DIFFERENT).Forget(); });
            break;
        case Question::Larger:
            // The panels themselves are the buttons here, so the index passed on is a panel index.
            ButtonEventExtensionMethods::SetOnClick2(task->panels,
                                                     std::function<void(int)>([this, task](int index) { AnswerAsync(task, index).Forget(); }));
            TweenSequenceInExtensionMethods::TweenSequenceIn(task->panels);
            break;
    }

    // The difference names the larger shape first; the other questions name the panels left to right.
    const bool largerFirst = task->question == Question::Difference;
    const CommonSpriteColorType first = largerFirst ? colors[static_cast<size_t>(task->maxIndex)] : colors[0];
    const CommonSpriteColorType second = largerFirst ? colors[static_cast<size_t>(minIndex)] : colors[1];
    setupData.SetRowTitle({NumberAreaWork::ColorValue(setupData, "first", first), NumberAreaWork::ColorValue(setupData, "second", second)});
    co_return;
}

// Both panels' moves go into one sequence, so a single await covers them. With sizes 4 and 7 the
// smaller shape takes the first four of seven places.
Platform::Task<> NumberAreaTwoShapesController::MoveIntoBlockAsync(const Task& task) {
    const std::vector<glm::vec2> positions = BlockPositions(task.maxNumber, m_correctMoveLayoutSpacing);
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (Panel* panel : task.panels) SequenceExtensionMethods::DOLayoutPositions(sequence, panel->VisibleCellTransforms(), positions);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

// Collects one count per panel and awaits them together, so the two shapes are numbered side by
// side and not one after the other.
Platform::Task<> NumberAreaTwoShapesController::CountBothAsync(const Task& task) {
    std::vector<Platform::Task<>> counts;
    for (size_t i = 0; i < task.panels.size(); ++i) {
        NumberAreaWork::Count count;
        count.isQuick = true;
        // Neither count speaks. maxIndex is a single index, so one panel still sounds when the
        // sizes are equal.
        count.isSkipVoice = true;
        // Only the larger panel sounds, so the two counts do not clash.
        count.isSkipSe = static_cast<int>(i) != task.maxIndex;
        counts.push_back(NumberAreaWork::CountAsync(this, task.panels[i]->CorrectNumberEffects(), m_tweenJumpSetting, count));
    }
    Platform::Task<> both = Platform::WhenAll(std::move(counts));
    co_await std::move(both);
}

// The index means a number button in the difference question and a panel in the larger one. Only
// the judging and the closing animation differ; the miss, the checkmark and the finish are shared
// through tapped.
Platform::Task<> NumberAreaTwoShapesController::AnswerAsync(std::shared_ptr<Task> task, int index) {
    auto block = TapBlocker::Block("NumberAreaTwoShapes.Answer");
    IWorkMixScene& scene = *task->scene;
    const Platform::Component* tapped = nullptr;
    bool isCorrect = false;
    if (task->question == Question::Difference) {
        const int number = task->choiceNumbers[static_cast<size_t>(index)];
        tapped = task->answerButtons[static_cast<size_t>(index)];
        isCorrect = NumberAreaWork::JudgeNumber(m_workVoicePlayer.Get(), tapped, number, task->correctNumber);
    } else {
        tapped = task->panels[static_cast<size_t>(index)];
        // Compares sizes and not indexes, so either panel would be right if both sizes were equal.
        isCorrect = task->numbers[static_cast<size_t>(index)] == task->correctNumber;
        // No number is read out in this question, so any speech still running is stopped before
        // the effect plays.
        m_workVoicePlayer->Stop();
        SeTypeExtensionMethods::Play(isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    }
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(tapped);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (task->question == Question::Difference) {
        // One number over each square by which the larger shape exceeds the smaller.
        const std::vector<glm::vec2> positions = BlockPositions(task->maxNumber, m_correctMoveLayoutSpacing);
        // With sizes 4 and 7 these are places 4, 5 and 6: three places for a correctNumber of 3.
        const std::vector<glm::vec2> extra(positions.begin() + task->minNumber, positions.end());
        Panel* larger = task->panels[static_cast<size_t>(task->maxIndex)];
        CorrectNumberEffectExtensionMethods::Effects holders =
            CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_correctNumberSource.Get(), task->correctNumber, larger->ScaleTransform(), extra);
        // The numbers are created and made ready at their final places before the squares move
        // there; counting waits for the move to end.
        CorrectNumberEffectExtensionMethods::Ready(holders);
        co_await MoveIntoBlockAsync(*task);
        Platform::Task<> counting = NumberAreaWork::CountAsync(this, std::move(holders), m_tweenJumpSetting);
        co_await std::move(counting);
    } else {
        co_await MoveIntoBlockAsync(*task);
        co_await CountBothAsync(*task);
    }
    co_await NumberAreaWork::FinishAsync(this, tapped, scene);
}

// The verdict comes from the caller, so this code serves both buttons and never looks at which one
// was tapped. Both panels show the result along with the button.
Platform::Task<> NumberAreaTwoShapesController::AnswerSameAsync(std::shared_ptr<Task> task, bool isCorrect, const Platform::Component* button,
                                                               VoiceType voiceType) {
    auto block = TapBlocker::Block("NumberAreaTwoShapes.AnswerSame");
    IWorkMixScene& scene = *task->scene;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(task->panels, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const std::string voice = VoiceTypeExtensionMethods::GetVoiceFileName(voiceType);
    // Speaks the word of the tapped button even when it is wrong, without holding up the code
    // below.
    m_workVoicePlayer->PlayAsync(voice, true).Forget();
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await MoveIntoBlockAsync(*task);
    co_await CountBothAsync(*task);
    // Marks the button once more after the count, so that the word repeated next is tied to the
    // equal or unequal blocks now in view.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    // Waits until the word has started, not until it ends.
    co_await m_workVoicePlayer->PlayAsync(voice, true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberArea
