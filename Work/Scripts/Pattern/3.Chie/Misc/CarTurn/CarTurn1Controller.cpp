/*
 * Sets up a grid of road cells with a car and number buttons, judges the tapped number against the
 * turns on the car's route, and then drives the car along it. SetupAsync has the tables checked,
 * reads the map, derives the turning cells and from them the answer, then clones the roads and
 * makes the buttons. The results sit in a shared Context, which the button callback hands to
 * AnswerAsync. After a right choice the drive calls back at the turns, and ShowTurnAsync speaks
 * and writes the running count. The scene is told of the answer last.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CarTurn/CarTurn1Controller.h"
#include <algorithm>
#include <set>
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CarTurn1Controller, CarTurn1Controller);

namespace {
using RoadPuzzle::JsonMap;

// These bounds hold for the wrong choices only: a route with 0 or 9 turns still gets its own
// number on a button.
constexpr int kChoiceMin = 1;
constexpr int kChoiceMax = 8;
constexpr int kChoiceRange = 2;

// Cells are numbered row by row, so in a grid 3 wide index 7 lies at column 1, row 2. The width
// must not be zero, as it divides.
glm::ivec2 PointOf(int index, int width) { return {index % width, index / width}; }

// in: from the cell to the one before; out: from the cell to the one after; rows grow downward.
std::vector<int> TurnOrders(const std::vector<int>& orders, int width, bool isRight) {
    // Both steps are seen from the middle cell. With width 3 and orders 3, 4, 1 the cells are
    // (0,1), (1,1), (1,0): in is (-1,0) and out is (0,-1), so the car drives rightward on the grid
    // and then up, a left turn at cell 4.
    static const std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> kLeft{
        {{-1, 0}, {0, -1}}, {{0, -1}, {1, 0}}, {{1, 0}, {0, 1}}, {{0, 1}, {-1, 0}}};
    // These are the left pairs with in and out swapped, so a route driven backwards has a right
    // turn wherever it had a left one. A straight run such as (-1,0) with (1,0) is in neither set
    // and does not count.
    static const std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> kRight{
        {{-1, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 0}, {0, -1}}, {{0, -1}, {-1, 0}}};
    const auto& turns = isRight ? kRight : kLeft;
    std::vector<int> out;
    // The first and last cells lack a neighbour, so they cannot be turns. The bound adds to i
    // because size() - 1 would wrap round on an empty list; fewer than three cells give an empty
    // result.
    for (size_t i = 1; i + 1 < orders.size(); ++i) {
        const glm::ivec2 p = PointOf(orders[i - 1], width), q = PointOf(orders[i], width), r = PointOf(orders[i + 1], width);
        if (turns.count({{p.x - q.x, p.y - q.y}, {r.x - q.x, r.y - q.y}})) out.push_back(orders[i]);
    }
    return out;
}

JsonMap ReadMap(const TextAssetsSetting& maps, int fileNumber) {
    const Platform::TextAsset* asset = maps.GetByPatternId(fileNumber);
    if (!asset) throw Platform::InvalidOperationException("no road map file " + std::to_string(fileNumber));
    return JsonMap::Parse(asset->text(), asset->Name());
}

std::vector<const WorkRoadPuzzleSpriteMaster*> GroupRows(const CarTurn1Controller::SpriteTable& sprites, int groupId) {
    return RoadPuzzle::RoadPuzzleUtils::GroupRows(sprites.All(), groupId);
}
}  // namespace

// What one setup derives and the later answer needs. It is shared, so a button callback or a
// running AnswerAsync keeps the state it began with even after a new setup replaces m_context. The
// road and scene pointers are plain ones and own nothing.
struct CarTurn1Controller::Context {
    JsonMap map;
    std::vector<RoadPuzzle::Road*> roads;
    std::vector<int> turnOrders;
    // Set from the size of turnOrders, so the judged answer and the turns counted on the drive
    // come from the same list.
    int correctNumber = 0;
    // Kept in button order, because AnswerAsync looks the tapped number up by the button's index.
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
};

std::vector<int> CarTurn1Controller::GetRightTurnOrders(const std::vector<int>& orders, int width) { return TurnOrders(orders, width, true); }
std::vector<int> CarTurn1Controller::GetLeftTurnOrders(const std::vector<int>& orders, int width) { return TurnOrders(orders, width, false); }

std::vector<int> CarTurn1Controller::ChoiceNumbers(int correctNumber) {
    std::vector<int> near;
    // The draw below needs two candidates. Answer 0 leaves just 1 and 2, answer 9 leaves 7 and 8,
    // answer 4 leaves 2, 3, 5 and 6. An answer of 10 would leave only 8, hence the limit kMaxTurns
    // in Validate.
    for (int n = kChoiceMin; n <= kChoiceMax; ++n)
        if (n != correctNumber && std::abs(n - correctNumber) <= kChoiceRange) near.push_back(n);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements(near, 2);
    choices.push_back(correctNumber);
    // The answer was appended last, so without this it would stay on the last button.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

void CarTurn1Controller::Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const TextAssetsSetting& maps,
                                  const SpriteTable& sprites) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId());
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        // Every pattern the task may draw is checked, not just the one a run happens to pick, so a
        // bad row does not wait for its turn to show up.
        for (int patternId : task.PatternIds()) {
            const WorkCarTurn1PatternMaster* pattern = TaskPatternRows::Find(patterns, patternId);
            const std::string at = where + ", pattern " + std::to_string(patternId);
            if (!pattern) throw Platform::InvalidOperationException(at + ": no pattern row");
            JsonMap map;
            // ReadMap can name only the file, so its error is thrown again with the table, task
            // and pattern that led to it.
            try {
                map = ReadMap(maps, pattern->FileNumber());
            } catch (const Platform::Exception& e) {
                throw Platform::InvalidOperationException(at + ": " + e.what());
            }
            // Reversing swaps right and left turns, so it has to come before the count: a route
            // with one left turn and no right one has one right turn when driven backwards.
            if (pattern->IsReverse()) std::reverse(map.orders.begin(), map.orders.end());
            const size_t turns = (pattern->IsRight() ? GetRightTurnOrders(map.orders, map.width) : GetLeftTurnOrders(map.orders, map.width)).size();
            if (turns > static_cast<size_t>(kMaxTurns))
                throw Platform::InvalidOperationException(at + ": " + std::to_string(turns) + " turns, more than the buttons can offer");
            // Setup picks one of these groups for the whole road, so the map must be drawable with
            // each of them.
            for (int group : GROUP_IDS) {
                const auto rows = GroupRows(sprites, group);
                // These two kinds are required even if no cell of the map has them. The cells are
                // checked as read, without the ApplyDecoration step that setup runs.
                for (RoadType piece : {RoadType::NONE, RoadType::DECORATION})
                    if (!WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(rows, piece))
                        throw Platform::InvalidOperationException(at + ": sprite group " + std::to_string(group) + " has no empty or scenery picture");
                for (const RoadPuzzle::JsonMapCell& cell : map.cells)
                    if (!WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(rows, cell.roadType))
                        throw Platform::InvalidOperationException(at + ": sprite group " + std::to_string(group) + " has no picture for the piece of cell " +
                                                                  std::to_string(cell.index));
            }
        }
    }
}

Platform::Task<> CarTurn1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkCarTurn1PatternMaster>("patterns");
    const auto& sprites = tables.Get<WorkRoadPuzzleSpriteMaster>("sprites");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const TaskTable& table, const std::string& path) { Validate(table, path, patterns, m_textAssetsSetting, sprites); });
    // The dereference relies on Validate having refused a task with a pattern that has no row.
    const WorkCarTurn1PatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(task));

    auto context = std::make_shared<Context>();
    m_context = context;
    context->scene = setupData.WorkMixScene();
    context->map = ReadMap(m_textAssetsSetting, pattern.FileNumber());
    // Comes before the cells and orders are used, so the pictures, the turn list and the car work
    // from the same adjusted map.
    context->map.ApplyDecoration(pattern.IsReverse());
    const JsonMap& map = context->map;

    const auto rows = GroupRows(sprites, UsedValuesStatic::Get(GROUP_IDS));
    const auto cells = RoadPuzzle::JsonMapCellExtensionMethods::ToJsonMapCellWithSpriteMasters(map.cells, rows);
    context->turnOrders = pattern.IsRight() ? GetRightTurnOrders(map.orders, map.width) : GetLeftTurnOrders(map.orders, map.width);
    context->correctNumber = static_cast<int>(context->turnOrders.size());
    context->choiceNumbers = ChoiceNumbers(context->correctNumber);

    context->roads = CloneExtensionMethods::Clone(m_roadSource.Get(), map.Count(), map.width, m_roadLayoutSpacing);
    RoadPuzzle::RoadExtensionMethods::Setup(context->roads, cells);
    // The car is given the roads only after they are cloned and have their cells.
    m_car->Setup(map, context->roads);

    // The buttons keep the template's face; no colour is drawn for them.
    const std::vector<NumberButton*> buttons = NumberAdditionSharedSteps::MakeChoiceButtons(
        m_numberButtonSource.Get(), context->choiceNumbers, 1, m_numberButtonLayoutSpacing,
        [this, context](int index, NumberButton* button) { return AnswerAsync(context, index, button); }, true, false);

    setupData.SetRowTitle(pattern.IsRight() ? "right" : "left", {});
    co_return;
}

// The count is taken by value, so a call still waiting for its frame shows its own number even if
// the counter has moved on.
Platform::Task<> CarTurn1Controller::ShowTurnAsync(int count, IWorkMixScene* scene) {
    // The token is tied to this component's destruction, so the wait does not go on to touch
    // members of a destroyed object.
    co_await Platform::NextFrame(Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this));
    VoiceUtils::Play(this, count, scene);
    m_turnText->SetText(std::to_string(count));
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(m_turnText->AsComponent());
}

Platform::Task<> CarTurn1Controller::OnAfterPlayInAsync() {
    m_car->SetIsEnabled(true);
    co_return;
}

// The context is a parameter by value, so the coroutine holds its own share of it across the
// awaits.
Platform::Task<> CarTurn1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // A local of the coroutine, so it is held through judging and driving until the method ends,
    // early return included.
    auto block = TapBlocker::Block("CarTurn1.Answer");
    const int number = context->choiceNumbers[static_cast<size_t>(index)];
    if (!co_await NumberAdditionSharedSteps::JudgeChoiceAsync(this, context->scene, number, context->correctNumber, button, {}, nullptr))
        co_return;

    // The counter keeps the template's text until the car reaches its first turn.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    m_car->SetIsEnabled(true);
    // Raised before it is passed on, so the first turn shows 1; with one call per listed turn, a
    // route of three turns ends on 3, the number on the tapped button.
    auto counter = std::make_shared<int>(0);
    // Named before it is awaited: GCC 12 destroys a capturing lambda made inside a co_await twice.
    std::function<void()> onTurn = [this, counter, context] {
        // The call comes inside the drive's tween update; the count is shown from the frame loop.
        ShowTurnAsync(++*counter, context->scene).Forget();
    };
    // Awaited to the end, so the closing sound and effects do not cut into the counting.
    co_await m_car->PlayCorrectWithCallbackAsync(context->map, context->roads, context->turnOrders, std::move(onTurn));

    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_turnText->AsComponent());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject
