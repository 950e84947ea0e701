/*
 * Scatters blocks of three colours over a grid and asks which colour to erase so that a given
 * number of blocks remains. SetupAsync checks the tables, picks a grid, a pattern and colours,
 * builds blocks and answer buttons, and puts the remaining count into the title. The choices live
 * in a Context shared with the button callbacks; AnswerAsync reads it to judge a tap, then erases
 * the colour and counts what is left. Colours, block groups, pattern counts and buttons share one
 * index from 0 to 2, and that order must stay the same in all of them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/EraseColor/Scripts/EraseColor1/EraseColor1Controller.h"
#include <algorithm>
#include <numeric>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/EraseColor/Master/Generated/Scripts/Runtime/WorkNumberEraseColor1Master.h"

namespace MyProject::EraseColor::EraseColor1 {

PLATFORM_REGISTER_COMPONENT(EraseColor1Controller, EraseColor1Controller);

using C = CommonSpriteColorType;

// One row is used per setup, and its three colours must differ, since a colour is what ties a
// button to its blocks. No row has both GREEN and YELLOW_GREEN, or both BLUE and AQUA.
const std::array<std::array<CommonSpriteColorType, 3>, 9> EraseColor1Controller::COLOR_TYPES_DATAS{{
    {C::RED, C::GREEN, C::BLUE},
    {C::ORANGE, C::YELLOW_GREEN, C::AQUA},
    {C::RED, C::GREEN, C::AQUA},
    {C::ORANGE, C::YELLOW_GREEN, C::PURPLE},
    {C::RED, C::GREEN, C::PURPLE},
    {C::YELLOW_GREEN, C::AQUA, C::PURPLE},
    {C::GREEN, C::BLUE, C::ORANGE},
    {C::YELLOW_GREEN, C::AQUA, C::PINK},
    {C::GREEN, C::BLUE, C::PINK},
}};

// Each entry has at least as many cells as blocks, which the random placement needs: 6 blocks go
// into 8 or 9 cells, 15 into 16, 20 or 25. Repeated entries stay separate candidates, so 9 blocks
// have five to draw from.
const std::array<GridData, 30> EraseColor1Controller::GRID_DATAS{{
    {6, 2, 4},  {6, 4, 2},  {6, 3, 3},  {7, 2, 4},  {7, 4, 2},  {7, 3, 3},  {8, 3, 3},  {9, 3, 4},  {9, 4, 3},  {9, 3, 3},
    {9, 3, 4},  {9, 4, 3},  {10, 3, 4}, {10, 4, 3}, {10, 4, 4}, {11, 3, 4}, {11, 4, 3}, {11, 4, 4}, {12, 3, 5}, {12, 5, 3},
    {12, 4, 4}, {13, 3, 5}, {13, 5, 3}, {13, 4, 4}, {14, 3, 5}, {14, 5, 3}, {14, 4, 4}, {15, 4, 4}, {15, 5, 4}, {15, 5, 5},
}};

namespace {
constexpr float kCellSpacing = 1.40625f;
// The pause after each erased block starts to shrink; three blocks take 0.375 seconds.
constexpr double kShrinkStepSeconds = 0.125;

// Turns the three count columns into an array, so that a group index can pick its count.
std::array<int, 3> CountsOf(const WorkNumberEraseColor1PatternMaster& pattern) { return {pattern.Count1(), pattern.Count2(), pattern.Count3()}; }

// Returns pointers into the given rows, so the table must outlive the result. It is empty when no
// pattern has this block count.
std::vector<const WorkNumberEraseColor1PatternMaster*> PatternsOf(std::span<const WorkNumberEraseColor1PatternMaster> patterns, int blockCount) {
    std::vector<const WorkNumberEraseColor1PatternMaster*> out;
    for (const auto& pattern : patterns)
        if (pattern.BlockCount() == blockCount) out.push_back(&pattern);
    return out;
}

// Gives null when the number has no KO reading, which both callers test for.
const HowToCountTypeNumberMaster* KoReading(std::span<const HowToCountTypeNumberMaster> readings, int number) {
    return HowToCountTypeMasterExtensionMethods::FindBy(readings, HowToCountType::KO, number);
}
}  // namespace

// The state of one question. The button callbacks and a running AnswerAsync each hold it through a
// shared pointer, so it lasts as long as one of them needs it.
struct EraseColor1Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    // Already shuffled; entry k is the colour of group k and of button k.
    std::array<CommonSpriteColorType, 3> colors{};
    // All blocks in cell order, whatever their colour.
    std::vector<Platform::SpriteRenderer*> blocks;
    // The same blocks sorted by colour index, so that an answer can find the ones to erase.
    std::array<std::vector<Platform::SpriteRenderer*>, 3> groups;
    const WorkNumberEraseColor1PatternMaster* pattern = nullptr;
    // The number of blocks the title asks for, against which an answer is judged.
    int remaining = 0;
};

// An empty result means that no grid is listed for this count; Check and SetupAsync both turn that
// into an exception.
std::vector<GridData> EraseColor1Controller::GridsOf(int blockCount) {
    std::vector<GridData> out;
    for (const GridData& grid : GRID_DATAS)
        if (grid.blockCount == blockCount) out.push_back(grid);
    return out;
}

// The sum of the counts less the erased group: with 2, 3 and 4 blocks, erasing index 1 leaves 6.
// An index outside 0 to 2 makes at() throw.
int EraseColor1Controller::Remaining(const WorkNumberEraseColor1PatternMaster& pattern, int index) {
    const std::array<int, 3> counts = CountsOf(pattern);
    return std::accumulate(counts.begin(), counts.end(), 0) - counts.at(static_cast<size_t>(index));
}

// Compares the blocks left, not the index that was drawn, so colours with equal counts are equally
// right. With counts 2, 2 and 3 and 5 asked, index 0 and index 1 both pass, while index 2 leaves
// 4.
bool EraseColor1Controller::IsRight(const WorkNumberEraseColor1PatternMaster& pattern, int index, int asked) {
    return Remaining(pattern, index) == asked;
}

// Goes through the patterns first, then the tasks that rely on them, and throws at the first bad
// row with its table and position in the message.
void EraseColor1Controller::Check(const std::string& taskPath, std::span<const WorkNumberEraseColor1Master> tasks, const std::string& patternPath,
                                  std::span<const WorkNumberEraseColor1PatternMaster> patterns, std::span<const HowToCountTypeNumberMaster> readings) {
    const auto checkIndexes = [](const std::string& where, const std::vector<int>& indexes) {
        for (int index : indexes)
            if (index < 0 || index > 2) throw MasterDataException(where + ": erases group " + std::to_string(index) + " (0 to 2)");
    };
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkNumberEraseColor1PatternMaster& pattern = patterns[i];
        const std::string where = patternPath + " row " + std::to_string(i + 1);
        const std::array<int, 3> counts = CountsOf(pattern);
        if (std::ranges::any_of(counts, [](int c) { return c < 1; })) throw MasterDataException(where + ": a colour without blocks");
        // SetupAsync draws as many cells as the block count and deals them out by these counts. A
        // larger sum would run past the drawn cells, a smaller one would show too few blocks.
        if (std::accumulate(counts.begin(), counts.end(), 0) != pattern.BlockCount())
            throw MasterDataException(where + ": the colours do not add up to " + std::to_string(pattern.BlockCount()) + " blocks");
        // With 3, 3 and 3 each choice leaves 6. Two equal counts are allowed, because the third
        // colour is still wrong.
        if (counts[0] == counts[1] && counts[1] == counts[2]) throw MasterDataException(where + ": three equal colours leave no wrong answer");
        if (pattern.EraseIndexes().empty()) throw MasterDataException(where + ": erases no group");
        checkIndexes(where, pattern.EraseIndexes());
        // Tests all three groups, not just the pattern's own erase list, because a task may bring
        // a list that picks another group.
        for (int index = 0; index < 3; ++index) {
            const int left = Remaining(pattern, index);
            const HowToCountTypeNumberMaster* reading = KoReading(readings, left);
            if (!reading || reading->VoiceFileName().empty())
                throw MasterDataException(where + ": " + std::to_string(left) + " blocks left have no reading with the counter KO");
        }
    }
    // Tasks and patterns are joined by block count alone, so each task needs a grid and at least
    // one pattern of its size.
    for (const WorkNumberEraseColor1Master& task : tasks) {
        const std::string where = taskPath + " task " + std::to_string(task.TaskId());
        if (GridsOf(task.BlockCount()).empty())
            throw MasterDataException(where + ": " + std::to_string(task.BlockCount()) + " blocks, no grid holds them (6 to 15)");
        if (PatternsOf(patterns, task.BlockCount()).empty())
            throw MasterDataException(where + ": no pattern of " + std::to_string(task.BlockCount()) + " blocks in " + patternPath);
        // An empty list passes here, unlike for a pattern: it means that the pattern's list is
        // used.
        checkIndexes(where, task.EraseIndexes());
    }
}

// Makes the random choices first and builds the scene objects afterwards from the finished cell
// plan. The title comes after that, since it needs the count that the chosen erase index leaves.
Platform::Task<> EraseColor1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& tasks = setupData.Tables().Get<WorkNumberEraseColor1Master>("tasks");
    const auto& patterns = setupData.Tables().Get<WorkNumberEraseColor1PatternMaster>("patterns");
    const std::string& taskPath = setupData.Row().TablePath("tasks");
    const std::string& patternPath = setupData.Row().TablePath("patterns");
    setupData.Tables().CheckOnce([&] { Check(taskPath, tasks.All(), patternPath, patterns.All(), HowToCountTypeNumberMasterTable::All()); });

    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    const WorkNumberEraseColor1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(taskPath + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int n = task->BlockCount();

    const std::vector<GridData> grids = GridsOf(n);
    if (grids.empty()) throw Platform::InvalidOperationException(taskPath + ": no grid holds " + std::to_string(n) + " blocks");
    const GridData grid = Sorvel::EnumerableExtensionMethods::ElementAtRandom(grids);
    const std::vector<const WorkNumberEraseColor1PatternMaster*> pool = PatternsOf(patterns.All(), n);
    if (pool.empty()) throw Platform::InvalidOperationException(patternPath + ": no pattern of " + std::to_string(n) + " blocks");
    // Chosen from the patterns of this block count; the pointer refers to a row of the table, not
    // to a copy.
    context->pattern = UsedPatternMasters::Get(pool);
    const std::array<int, 3> counts = CountsOf(*context->pattern);

    context->colors = COLOR_TYPES_DATAS.at(static_cast<size_t>(setupData.GetRepeatedIndex(static_cast<int>(COLOR_TYPES_DATAS.size()))));
    // Shuffles which colour gets which count. The buttons follow this order too, so they need no
    // shuffle of their own.
    Sorvel::EnumerableExtensionMethods::Shuffle(context->colors);

    const int cellCount = grid.column * grid.row;
    std::vector<int> cells(static_cast<size_t>(cellCount));
    std::iota(cells.begin(), cells.end(), 0);
    // The n cells must be distinct: a repeated cell would be overwritten below and leave a block
    // missing.
    const std::vector<int> chosen = Sorvel::EnumerableExtensionMethods::RandomElements(cells, n);
    std::vector<int> groupOf(static_cast<size_t>(cellCount), 0);
    // Deals the drawn cells out group by group, storing the group plus 1 so that 0 can mean an
    // empty cell. With counts 2, 1 and 3, the first two drawn cells get 1, the next gets 2 and the
    // last three get 3.
    for (size_t k = 0, at = 0; k < 3; ++k)
        for (int c = 0; c < counts[k]; ++c) groupOf[static_cast<size_t>(chosen.at(at++))] = static_cast<int>(k) + 1;

    // A task's own erase list wins; without one, the pattern's list decides.
    const std::vector<int>& answers = task->EraseIndexes().empty() ? context->pattern->EraseIndexes() : task->EraseIndexes();
    const int answerIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(answers);
    context->remaining = Remaining(*context->pattern, answerIndex);

    for (int i = 0; i < cellCount; ++i) {
        const glm::vec2 at = LayoutPositionCalculator::GetPosition(i, grid.column, grid.row, kCellSpacing);
        // Each cell gets a border, also the empty ones, so this comes before the test that skips
        // cells without a block.
        Platform::SpriteRenderer* border = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_borderSource.Get());
        // Only x and y come from the layout; the copy keeps its own depth.
        border->GetNode()->SetLocalPosition({at.x, at.y, border->GetNode()->LocalPosition().z});
        const int k = groupOf[static_cast<size_t>(i)];
        if (k == 0) continue;
        Platform::SpriteRenderer* block = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_blockSource.Get());
        block->SetSprite(m_spriteSetting.GetSharedSprite(context->colors[static_cast<size_t>(k - 1)]));
        block->GetNode()->SetLocalPosition({at.x, at.y, block->GetNode()->LocalPosition().z});
        context->blocks.push_back(block);
        context->groups[static_cast<size_t>(k - 1)].push_back(block);
    }

    const std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositionsVertical(3, m_answerButtonLayoutSpacing);
    std::vector<ClickableCharacterText*> buttons;
    for (const glm::vec2& place : places) {
        ClickableCharacterText* button = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_answerButtonSource.Get());
        button->GetNode()->SetLocalPosition({place.x, place.y, button->GetNode()->LocalPosition().z});
        buttons.push_back(button);
    }
    const std::vector<std::string> names = CommonSpriteColorTypeExtensionMethods::GetNames(context->colors);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetPuzzleColors(context->colors);
    // Names come from the shuffled colours, so the index handed to the callback is also the group
    // index. The context is captured by value and thereby kept alive for later taps.
    ISetupWithButtonExtensionMethods::Setup(buttons, names, [this, context](int index, ClickableCharacterText* button) { return AnswerAsync(context, index, button); });
    for (size_t j = 0; j < buttons.size(); ++j) buttons[j]->Text()->SetColor(colors[j]);

    // The title needs this reading's voice file, so a missing reading stops the setup here instead
    // of being dereferenced.
    const HowToCountTypeNumberMaster* reading = KoReading(HowToCountTypeNumberMasterTable::All(), context->remaining);
    if (!reading) throw Platform::InvalidOperationException(std::to_string(context->remaining) + " has no reading with the counter KO");
    setupData.SetRowTitle({{"count", std::to_string(context->remaining), reading->VoiceFileName()}});

    std::vector<const Platform::Component*> popIns(buttons.begin(), buttons.end());
    TweenSequenceInExtensionMethods::TweenSequenceIn(popIns);
    // Nothing is awaited above, so this statement is what makes the method a coroutine that
    // returns a task.
    co_return;
}

// Takes the context by value, so the coroutine owns a share of it across its awaits. A wrong
// answer ends after the voice step and a reported miss; a right one goes on to erase, count and
// report.
Platform::Task<> EraseColor1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button) {
    // Named so that it lives until the coroutine returns; an unnamed result would be destroyed at
    // the end of this statement.
    auto block = TapBlocker::Block("EraseColor1.Answer");
    const bool isCorrect = IsRight(*context->pattern, index, context->remaining);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const std::string voice = CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(context->colors.at(static_cast<size_t>(index)));
    Platform::Task<float> started = context->voicePlayer->PlayAsync(voice);
    co_await started;
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Refers into the context, which the by-value parameter keeps in place during the animation.
    // With equal counts this is the tapped colour's group, which may differ from the one drawn in
    // setup.
    const std::vector<Platform::SpriteRenderer*>& erased = context->groups.at(static_cast<size_t>(index));
    std::vector<Platform::SpriteRenderer*> left;
    for (Platform::SpriteRenderer* b : context->blocks)
        if (std::ranges::find(erased, b) == erased.end()) left.push_back(b);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Starts the blocks shrinking one after another, each sound following its block by one pause.
    for (Platform::SpriteRenderer* gone : erased) {
        TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(gone);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kShrinkStepSeconds);
        SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR);
    }
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    CorrectNumberEffectExtensionMethods::Effects effects;
    for (Platform::SpriteRenderer* b : left)
        for (CorrectNumberEffect* effect : b->GetNode()->GetComponentsInChildren<CorrectNumberEffect>(true)) effects.push_back(effect);
    // Counts like reading: higher blocks first, and from left to right within a row. Effects at
    // (1, 2), (0, 1) and (0, 2) are played as (0, 2), (1, 2), (0, 1). The exact comparison of y
    // keeps the ordering consistent, which the sort requires; a tolerance could break it.
    std::ranges::stable_sort(effects, [](CorrectNumberEffect* a, CorrectNumberEffect* b) {
        const glm::vec3 pa = a->GetNode()->Position(), pb = b->GetNode()->Position();
        if (pa.y != pb.y) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    options.isForce = true;
    Platform::Task<> counting = CorrectNumberEffectExtensionMethods::PlaySequenceAsync(effects, this, m_tweenJumpSetting, options);
    co_await counting;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the right answer after the counting has finished.
    co_await context->scene->Answer();
}

}  // namespace MyProject::EraseColor::EraseColor1
