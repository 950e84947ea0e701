/*
 * Sets up a heap of blocks with one right and several wrong number buttons, and judges the taps.
 * SetupAsync validates the table, draws a stage file, picks the numbers and builds the heap with
 * its entrance paused; OnAfterPlayInAsync then starts that entrance, so it has to run after setup.
 * The button callbacks share a Context with AnswerAsync, which reports a miss or runs the counting
 * before telling the scene the task is answered. Setup relies on limits that Check has enforced,
 * such as enough wrong numbers and a label for the digit count.
 */
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/BlockCount1/BlockCount1Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Tween/TweenTask.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Master/Generated/Scripts/Runtime/WorkNumberBlockCount1Master.h"

namespace MyProject::BlockCount1 {

PLATFORM_REGISTER_COMPONENT(BlockCount1Controller, BlockCount1Controller);

namespace {
// Counts the characters of the decimal text: 7 gives 1 and 12 gives 2. A minus sign would count as
// well, but the check calls this only after refusing counts below 1.
int DigitCount(int number) { return static_cast<int>(std::to_string(number).size()); }
// Each floor step raises a block's draw order by one, a layer by ten: deeper heaps would draw a lower
// layer over the next.
constexpr int kMaxFloorSteps = 9;
}  // namespace

// One task's state, held by shared pointer because the button callbacks outlive SetupAsync.
// numbers[i] is the number on button i, and count is the right one.
struct BlockCount1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int count = 0;
    std::vector<int> numbers;
};

std::vector<int> BlockCount1Controller::Candidates(int count, int buttonCount, int maxCount) {
    std::vector<int> out;
    // With count 3, four buttons and a maximum of 6, v runs from -1 to 7 and leaves 1, 2, 4, 5 and
    // 6. The results are distinct and ascending, so the caller has to shuffle them.
    for (int v = count - buttonCount; v <= count + buttonCount; ++v)
        if (v != count && v <= maxCount && v > 0) out.push_back(v);
    return out;
}

// Stops at the first fault by throwing, so a normal return means the rows' stages all passed. The
// order matters: the digit and candidate tests work on a count already known to be at least 1.
void BlockCount1Controller::Check(const std::string& path, std::span<const WorkNumberBlockCount1Master> rows, const TextAssetsSetting& stages,
                                  int buttonCount, int labelCount) {
    for (const WorkNumberBlockCount1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        if (row.FileNumbers().empty()) throw MasterDataException(where + ": names no stage file");
        for (int file : row.FileNumbers()) {
            const std::string at = where + ", stage " + std::to_string(file);
            if (file < 1 || file > stages.Count()) throw MasterDataException(at + ": no such stage file (1 to " + std::to_string(stages.Count()) + ")");
            int count = 0;
            try {
                const Stage stage(*stages.GetByNumber(file));
                // The farthest floor cell is width - 1 plus depth - 1 steps away. A 5 by 6 stage
                // reaches 9 and passes, a 6 by 6 one reaches 10 and fails. The throw is caught
                // just below, which adds the table, task and stage to the message.
                if (stage.Width() + stage.Depth() - 2 > kMaxFloorSteps) throw MasterDataException("wider and deeper than the draw order serves");
                count = stage.BlockCount();
            } catch (const std::exception& e) {
                throw MasterDataException(at + ": " + e.what());
            }
            if (count < 1) throw MasterDataException(at + ": holds no block");
            if (count > row.MaxCount()) throw MasterDataException(at + ": " + std::to_string(count) + " blocks, above the largest number " + std::to_string(row.MaxCount()));
            if (DigitCount(count) > labelCount) throw MasterDataException(at + ": " + std::to_string(count) + " has more digits than the answer labels");
            // One button shows the count itself, so one fewer wrong number than buttons is enough.
            // Count 1 with four buttons and a maximum of 3 leaves only 2 and 3, which is one
            // short.
            if (static_cast<int>(Candidates(count, buttonCount, row.MaxCount()).size()) < buttonCount - 1)
                throw MasterDataException(at + ": too few other numbers up to " + std::to_string(row.MaxCount()) + " for " + std::to_string(buttonCount) + " buttons");
        }
    }
}

Platform::Task<> BlockCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& table = setupData.Tables().Get<WorkNumberBlockCount1Master>("tasks");
    const std::string& path = setupData.Row().TablePath("tasks");
    const int n = static_cast<int>(m_numberButtons.size());
    // Checks the whole table and not just this task's row, and does so before a stage is drawn,
    // since the code below does not repeat these tests.
    setupData.Tables().CheckOnce([&] { Check(path, table.All(), m_textAssetsSetting, n, static_cast<int>(m_correctNumberTexts.size())); });
    const WorkNumberBlockCount1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));

    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const int file = UsedValuesStatic::Get(row->FileNumbers());
    // File numbers start at 1 and the index at 0, so file 1 is index 0.
    const Stage stage(*m_textAssetsSetting.GetByIndex(file - 1));
    context->count = stage.BlockCount();

    std::vector<int> candidates = Candidates(context->count, n, row->MaxCount());
    // This shuffle decides which wrong numbers are used; the one after the count is added hides
    // its place. Taking n - 1 from the front stays inside the list only because the check made
    // sure there are that many.
    Sorvel::EnumerableExtensionMethods::Shuffle(candidates);
    context->numbers.assign(candidates.begin(), candidates.begin() + (n - 1));
    context->numbers.push_back(context->count);
    Sorvel::EnumerableExtensionMethods::Shuffle(context->numbers);

    for (const auto& text : m_correctNumberTexts) text->GetNode()->SetActive(false);
    // The labels are indexed by digit count, so 12 uses the second one. All are switched off
    // first, leaving a single label visible.
    Platform::TextMesh* label = m_correctNumberTexts.at(static_cast<size_t>(DigitCount(context->count) - 1)).Get();
    label->SetText(std::to_string(context->count));
    label->GetNode()->SetActive(true);

    m_blocks->Setup(stage);

    std::vector<ClickableCharacterText*> buttons;
    // Kept in the same order as context->numbers, because AnswerAsync looks the tapped number up
    // by the button's index.
    for (const auto& button : m_numberButtons) buttons.push_back(button.Get());
    ISetupWithButtonExtensionMethods::Setup(buttons, context->numbers,
                                            [this, context](int index, ClickableCharacterText* button) { return AnswerAsync(context, index, button); });

    m_sequence = m_blocks->PlayFadeInTween();
    // Built now but held, so the blocks do not start falling before OnAfterPlayInAsync.
    m_sequence.Pause();
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> BlockCount1Controller::OnAfterPlayInAsync() {
    m_sequence.SetLink(GetNode());
    // Must be started before it is awaited: setup left it paused, and a paused sequence never
    // reaches its end.
    m_sequence.Play();
    Platform::Task<> fallIn = Platform::ToTask(m_sequence);
    co_await fallIn;
}

// The context is taken by value, so the coroutine's own copy of the pointer keeps it alive across
// the waits.
Platform::Task<> BlockCount1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("BlockCount1.Answer");
    const int number = context->numbers.at(static_cast<size_t>(index));
    const bool isCorrect = number == context->count;
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, context->scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong tap counts as a miss and ends here, which also drops the tap block, so the child can
    // try again on the same numbers.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    for (const auto& pop : m_tweenScaleOneShot2s) pop->PlayTween();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The heap is taken apart and counted in full before the scene hears of the answer, with a
    // pause on either side.
    co_await m_tweenCorrect->PlayAsync(m_blocks->List());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::BlockCount1
