/*
 * Builds a grid in which each square has one of two colours and asks one of three questions about
 * the two counts, chosen by the row's "question" word. SetupAsync fills a shared Task with the
 * cells, the squares split by colour, the counts and the buttons, and wires the buttons to the
 * answer coroutine of that question. A wrong tap reports a miss and returns; a right answer leads
 * to the squares being rearranged and numbered. A cell's value doubles as its colour index, and
 * the lists kept per colour use the same index.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/NumberAreaTwoColors/NumberAreaTwoColorsController.h"
#include <algorithm>
#include <climits>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceListExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/GridGenerator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaShape.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaWork.h"

namespace MyProject::NumberArea {

PLATFORM_REGISTER_COMPONENT(NumberAreaTwoColorsController, NumberAreaTwoColorsController);

// Shared by the button callbacks and any running answer. Which results are filled depends on the
// question: correctNumber for the difference, correctIndex for the larger, correctIndexes for
// each. The larger question leaves choices empty.
struct NumberAreaTwoColorsController::Task {
    IWorkMixScene* scene = nullptr;
    int tableColumn = 0;
    std::vector<int> cells;
    std::vector<CommonSpriteColorType> colorTypes;
    std::vector<SetColorComponent*> cellTransforms;
    // [0] the squares of colour 0, [1] those of colour 1, row-major.
    std::vector<std::vector<SetColorComponent*>> cellTransformsArray;
    std::vector<int> counts;
    // An index into the lists kept per colour, not a count: counts of {4, 8} give larger 1 and
    // smaller 0.
    int larger = 0;
    int smaller = 0;
    int correctNumber = 0;
    int correctIndex = 0;
    // Buttons by colour row (one row in the difference and larger questions) and their numbers.
    std::vector<std::vector<ButtonEvent*>> buttons;
    std::vector<std::vector<int>> choices;
    // For each colour, the place of the right number in that colour's row of buttons.
    std::vector<int> correctIndexes;
    // The colours still to be answered in the "each" question. It lives in the Task because the
    // two right taps arrive in separate coroutines.
    CorrectIndices toAnswer = CorrectIndices::Create(2);
};

// An unknown word throws instead of falling back to a default. SetupAsync calls this first, so a
// misspelt row stops before anything is cloned.
NumberAreaTwoColorsController::Question NumberAreaTwoColorsController::QuestionOf(const WorkMixPatternSetupData& setupData) {
    const std::string& question = setupData.Row().String("question");
    if (question == "difference") return Question::Difference;
    if (question == "larger") return Question::Larger;
    if (question == "each") return Question::Each;
    throw Platform::ArgumentException("no area question \"" + question + "\"");
}

// Counts only the ones and takes all other cells as zeros, so the cells must hold nothing but
// these two values. Nine cells with four ones give {5, 4}, and an empty list gives {0, 0}.
std::vector<int> NumberAreaTwoColorsController::ColourCounts(const std::vector<int>& cells) {
    const int ones = static_cast<int>(std::count(cells.begin(), cells.end(), GridGenerator::FILL_INDEX));
    return {static_cast<int>(cells.size()) - ones, ones};
}

std::pair<int, int> NumberAreaTwoColorsController::LargerAndSmaller(const std::vector<int>& counts) {
    return {Sorvel::EnumerableExtensionMethods::IndexOfMax(counts), Sorvel::EnumerableExtensionMethods::IndexOfMin(counts)};
}

// The row, the colour table and the scale are looked up before the first clone, so a failure in
// one of them leaves no half-built grid. The squares are then split by colour and counted, because
// the buttons of every question depend on those counts.
Platform::Task<> NumberAreaTwoColorsController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const Question question = QuestionOf(setupData);
    const WorkNumberArea1Master& row =
        NumberAreaWork::TaskRow(setupData, question == Question::Difference ? NumberAreaRows::Use::TwoColoursDifference : NumberAreaRows::Use::TwoColours);
    const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>& colorTable = setupData.Tables().Get<WorkWisdomDrawSquare2ColorPatternMaster>("colors");
    // Holds the addresses of the rows, so the loop must bind them by reference; a loop variable by
    // value would leave dangling pointers.
    std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> pairs;
    for (const WorkWisdomDrawSquare2ColorPatternMaster& colors : colorTable.All())
        if (colors.ColorCount() == 2 && colors.ColorTypesWithoutNone().size() >= 2) pairs.push_back(&colors);
    if (pairs.empty()) throw MasterDataException(setupData.Row().TablePath("colors") + ": no row of two colours");

    auto task = std::make_shared<Task>();
    task->scene = setupData.WorkMixScene();
    task->tableColumn = row.TableColumn();
    const float scale = ColumnRowScaleDataExtensionMethods::FindBy(m_scaleDatas, row.TableColumnRow()).Scale();
    // The same squares in the same places ask the same, whatever the colours: a small grid's few shapes
    // of one size come round again, so the mission asks each grid once while its row has another.
    task->cells = AskedInScene::DrawNew([&] { return GridGenerator::Generate(row.TableColumnRow(), UsedValuesStatic::Get(row.FillCounts())); },
                                        [](const std::vector<int>& cells) {
                                            // Cells 0, 1, 1, 0 give "area-colours:0110". Each cell
                                            // is a single digit, so the key needs no separator to
                                            // keep two grids apart.
                                            std::string question = "area-colours:";
                                            for (const int cell : cells) question += std::to_string(cell);
                                            return question;
                                        });
    // The whole grid is cloned, not just the shape. Square i must belong to cell i, as both the
    // split by colour and the painting pair the two lists by position.
    task->cellTransforms = NumberAreaShape::CloneGrid(m_cellTransformSource.Get(), row.TableColumn(), row.TableColumnRow().Count(), m_cellTransformLayoutSpacing);
    const std::vector<CommonSpriteColorType>& pair = UsedPatternMasters::Get(pairs)->ColorTypesWithoutNone();
    // Exactly two colours are kept even if the row lists more. The size check in the filter above
    // is what makes begin() + 2 valid here.
    task->colorTypes.assign(pair.begin(), pair.begin() + 2);
    task->cellTransformsArray = {NumberAreaShape::Where(task->cellTransforms, task->cells, GridGenerator::EMPTY_INDEX),
                                 NumberAreaShape::Where(task->cellTransforms, task->cells, GridGenerator::FILL_INDEX)};
    task->counts = ColourCounts(task->cells);
    std::tie(task->larger, task->smaller) = LargerAndSmaller(task->counts);

    switch (question) {
        case Question::Difference: {
            // Counts of {4, 8} ask for 8 - 4 = 4. The subtraction goes through the larger and
            // smaller indexes, so it comes out positive whichever colour covers more.
            task->correctNumber = task->counts[static_cast<size_t>(task->larger)] - task->counts[static_cast<size_t>(task->smaller)];
            task->choices = {ChoiceNumbersCreator::Create(task->correctNumber, 5, INT_MAX, 3, 0)};
            task->buttons = {CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 3, 1, m_answerButtonLayoutSpacing)};
            // The clones are typed as ButtonEvent because the larger question uses the same source
            // field for its name buttons. The number and the callback therefore go through the
            // NumberButton found on the same node.
            for (size_t i = 0; i < 3; ++i)
                task->buttons[0][i]->GetNode()->GetComponent<NumberButton>()->Setup(
                    task->choices[0][i], [this, task, i] { AnswerDifferenceAsync(task, static_cast<int>(i)).Forget(); });
            TweenSequenceInExtensionMethods::TweenSequenceIn(task->buttons[0]);
            break;
        }
        case Question::Larger: {
            // The two buttons are made in colour order, so the larger colour's index is also the
            // index of the right button.
            task->correctIndex = task->larger;
            task->buttons = {CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 2, 1, m_answerButtonLayoutSpacing)};
            const std::vector<std::string> names = CommonSpriteColorTypeExtensionMethods::GetNames(task->colorTypes);
            for (size_t i = 0; i < 2; ++i) {
                ButtonEvent* button = task->buttons[0][i];
                Platform::TextBase* label = button->GetNode()->Find("Label")->GetComponent<Platform::TextBase>();
                SetTextComponentExtensionMethods::SetText2(label->AsComponent(), names[i]);
                // Name, label colour and callback all use the same i, which is what lets the
                // answer treat the tapped index as a colour.
                SetColorComponentExtensionMethods::SetColor2(label->AsComponent(), CommonSpriteColorTypeExtensionMethods::GetStrongColor2(task->colorTypes[i]));
                button->SetOnClick([this, task, i] { AnswerLargerAsync(task, static_cast<int>(i)).Forget(); });
            }
            TweenSequenceInExtensionMethods::TweenSequenceIn(task->buttons[0]);
            break;
        }
        case Question::Each: {
            // Each pass builds one colour's row under its own parent, so m_answerButtonParents and
            // m_sampleCellTransforms each need two entries.
            for (int v = 0; v < 2; ++v) {
                std::vector<int> choices = ChoiceNumbersCreator::Create(task->counts[static_cast<size_t>(v)], 5, INT_MAX, 3, 0);
                // Stores where the right number landed among the choices: with 4, 6, 5 and a count
                // of 5 it stores 2. The choices must contain the count, since the stored place is
                // later used as a button index without a check.
                task->correctIndexes.push_back(static_cast<int>(std::find(choices.begin(), choices.end(), task->counts[static_cast<size_t>(v)]) - choices.begin()));
                std::vector<ButtonEvent*> buttons =
                    CloneExtensionMethods::Clone(m_answerButtonSource.Get(), 3, m_answerButtonParents[static_cast<size_t>(v)].Get(), m_answerButtonLayoutSpacing);
                for (size_t i = 0; i < buttons.size(); ++i)
                    buttons[i]->GetNode()->GetComponent<NumberButton>()->Setup(
                        choices[i], [this, task, v, i] { AnswerEachAsync(task, v, static_cast<int>(i)).Forget(); });
                // The sample square takes the row's colour, which shows which colour that row of
                // numbers is about.
                NumberAreaShape::Paint(m_sampleCellTransforms[static_cast<size_t>(v)].Get(), task->colorTypes[static_cast<size_t>(v)]);
                // Only the first row sounds as the two pop in.
                TweenSequenceInExtensionMethods::TweenSequenceIn(buttons, v == 0);
                // The moves come last because the lookup, the button setup and the tween above
                // still read the local lists.
                task->buttons.push_back(std::move(buttons));
                task->choices.push_back(std::move(choices));
            }
            break;
        }
    }

    NumberAreaShape::SetScaleXY(m_scaleTransform.Get(), scale);
    for (size_t i = 0; i < task->cellTransforms.size(); ++i)
        NumberAreaShape::Paint(task->cellTransforms[i], task->colorTypes[static_cast<size_t>(task->cells[i])]);

    // The difference names the larger colour first; the others name colour 0 first.
    const bool largerFirst = question == Question::Difference;
    // With counts of {4, 8} the difference title names colour 1 and then colour 0. In the other
    // questions the fixed order gives no hint about which colour is larger.
    const CommonSpriteColorType first = task->colorTypes[static_cast<size_t>(largerFirst ? task->larger : 0)];
    const CommonSpriteColorType second = task->colorTypes[static_cast<size_t>(largerFirst ? task->smaller : 1)];
    setupData.SetRowTitle({NumberAreaWork::ColorValue(setupData, "first", first), NumberAreaWork::ColorValue(setupData, "second", second)});
    co_return;
}

// Chains the two colour lists into one and sends square n of that list to place n, keeping the
// table's column count. With five and four squares in three columns, colour 0 takes the first row
// and two places of the second, and colour 1 takes the rest. The Task comes by reference, so the
// caller must await this while holding its shared_ptr.
Platform::Task<> NumberAreaTwoColorsController::SortByColourAsync(const Task& task) {
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(static_cast<int>(task.cells.size()), task.tableColumn, m_correctMoveLayoutSpacing.x);
    std::vector<Platform::Node*> sorted;
    for (const std::vector<SetColorComponent*>& squares : task.cellTransformsArray)
        for (SetColorComponent* square : squares) sorted.push_back(square->GetNode());
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, sorted, positions);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

Platform::Task<> NumberAreaTwoColorsController::CountColourAsync(const Task& task, size_t colour) {
    NumberAreaWork::Count count;
    count.isQuick = true;
    // Numbers only the squares of the given colour, so a second call for the other colour starts a
    // count of its own.
    Platform::Task<> counting = NumberAreaWork::CountAsync(this, NumberAreaShape::Effects(task.cellTransformsArray[colour]), m_tweenJumpSetting, count);
    co_await std::move(counting);
}

// Shows the difference by laying both colours out on the same list of places under two parents.
// The places that only the larger colour reaches are the answer, and only those get numbers.
Platform::Task<> NumberAreaTwoColorsController::AnswerDifferenceAsync(std::shared_ptr<Task> task, int index) {
    // Stays in scope through the awaits below and is destroyed on either return, so it covers the
    // whole closing animation as well as a miss.
    auto block = TapBlocker::Block("NumberAreaTwoColors.Difference");
    IWorkMixScene& scene = *task->scene;
    ButtonEvent* button = task->buttons[0][static_cast<size_t>(index)];
    if (!NumberAreaWork::JudgeNumber(m_workVoicePlayer.Get(), button, task->choices[0][static_cast<size_t>(index)], task->correctNumber)) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // The two colours part into two rows each, the larger over the smaller, and the larger's extra squares are numbered.
    const std::vector<SetColorComponent*>& larger = task->cellTransformsArray[static_cast<size_t>(task->larger)];
    const std::vector<SetColorComponent*>& smaller = task->cellTransformsArray[static_cast<size_t>(task->smaller)];
    Platform::Node* largerParent = m_correctParents[0].Get();
    Platform::Node* smallerParent = m_correctParents[1].Get();
    // Both colours are given the same positions further down, so it is the separate parents that
    // keep the two groups apart.
    for (SetColorComponent* square : larger) Sorvel::NodeExtensionMethods::SetParent(square->GetNode(), largerParent);
    for (SetColorComponent* square : smaller) Sorvel::NodeExtensionMethods::SetParent(square->GetNode(), smallerParent);
    const int largerCount = static_cast<int>(larger.size());
    // Rounding up gives two rows with any odd square in the first: seven squares make four
    // columns, so rows of four and three. The max keeps the column count at 1 even for a count of
    // zero.
    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(largerCount, std::max(1, (largerCount + 1) / 2), m_correctMoveLayoutSpacing);
    const int smallerCount = static_cast<int>(smaller.size());
    // The smaller colour fills the first places and the tail is left over. With seven and five
    // squares the tail is places 5 and 6, two in all, which matches the correctNumber of holders
    // requested next.
    const std::vector<glm::vec2> extra(positions.begin() + smallerCount, positions.end());
    CorrectNumberEffectExtensionMethods::Effects holders =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_correctNumberSource.Get(), task->correctNumber, largerParent, extra);
    // The holders are made ready before the squares move, but the counting starts only once the
    // move has been awaited.
    CorrectNumberEffectExtensionMethods::Ready(holders);
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(larger), positions);
    // The list of places is longer than this list of squares; the smaller colour uses just the
    // front of it, which the choice of extra places above relies on.
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(smaller), positions);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    Platform::Task<> counting = NumberAreaWork::CountAsync(this, std::move(holders), m_tweenJumpSetting);
    co_await std::move(counting);
    co_await NumberAreaWork::FinishAsync(this, button, scene);
}

// The index is both the button's place and the colour it names, so no lookup is needed to judge
// it.
Platform::Task<> NumberAreaTwoColorsController::AnswerLargerAsync(std::shared_ptr<Task> task, int index) {
    auto block = TapBlocker::Block("NumberAreaTwoColors.Larger");
    IWorkMixScene& scene = *task->scene;
    ButtonEvent* button = task->buttons[0][static_cast<size_t>(index)];
    const bool isCorrect = index == task->correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Speaks the colour that was tapped, right or wrong. Forget lets the voice play while the code
    // below goes on.
    m_workVoicePlayer->PlayAsync(CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(task->colorTypes[static_cast<size_t>(index)]), true).Forget();
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await SortByColourAsync(*task);
    for (size_t v = 0; v < task->cellTransformsArray.size(); ++v) {
        co_await CountColourAsync(*task, v);
        // Pauses between the two counts but not after the last one, where the finish follows
        // directly.
        if (v + 1 < task->cellTransformsArray.size()) co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await NumberAreaWork::FinishAsync(this, button, scene);
}

// The two rows can be answered in either order. A right tap that leaves the other row open only
// marks its button; the tap that completes the pair runs the ending for both colours.
Platform::Task<> NumberAreaTwoColorsController::AnswerEachAsync(std::shared_ptr<Task> task, int colour, int index) {
    auto block = TapBlocker::Block("NumberAreaTwoColors.Each");
    IWorkMixScene& scene = *task->scene;
    ButtonEvent* button = task->buttons[static_cast<size_t>(colour)][static_cast<size_t>(index)];
    const int number = task->choices[static_cast<size_t>(colour)][static_cast<size_t>(index)];
    // Each row is judged against the count of its own colour, so the same number can be right in
    // one row and wrong in the other.
    if (!NumberAreaWork::JudgeNumber(m_workVoicePlayer.Get(), button, number, task->counts[static_cast<size_t>(colour)])) {
        scene.Miss();
        co_return;
    }
    // Played before the toAnswer test, so every right tap gets its checkmark. The ending below
    // runs only if toAnswer was not yet empty and Remove returns false.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // An answered row stays active: a second right tap there shows the same again and ends here.
    if (task->toAnswer.IsEmpty() || task->toAnswer.Remove(colour)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await SortByColourAsync(*task);
    for (size_t v = 0; v < task->cellTransformsArray.size(); ++v) {
        co_await CountColourAsync(*task, v);
        // This coroutine knows only the button tapped last, so the right button of each row comes
        // from correctIndexes. Each is marked just after its colour has been counted, which ties
        // the number to the squares.
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(task->buttons[v][static_cast<size_t>(task->correctIndexes[v])]);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    // Reports the answer directly, because the loop has already marked the right button of both
    // rows.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberArea
