/*
 * Builds a drag puzzle from one stage map: some middle road pieces are hidden, a drop panel stands
 * in each place, and cards with the missing pieces, plus wrong ones if the task asks for more, are
 * laid out. CheckRows runs while the task row is looked up, and SetupAsync leans on what it
 * refused. Each fitting drop enters AnswerAsync, which counts up to the number of gaps, then lets
 * the car drive and answers the scene. Gaps, piece types, positions and panels share one order, so
 * a panel's index finds the piece it needs.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle2/RoadPuzzle2Controller.h"
#include <algorithm>
#include "Base/Master/RoadPuzzleMaster/Master/Generated/Scripts/Runtime/WorkRoadPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/RoadPuzzle1Controller.h"

namespace MyProject::RoadPuzzle::RoadPuzzle2 {

PLATFORM_REGISTER_COMPONENT(RoadPuzzle2Controller, RoadPuzzle2Controller);

namespace {

// Must equal the length of kPieces: CheckRows counts with the number, while SetupAsync draws cards
// from the list.
constexpr int kPieceCount = 6;
const std::vector<RoadType> kPieces{RoadType::LEFT_RIGHT, RoadType::TOP_BOTTOM, RoadType::LEFT_TOP,
                                    RoadType::LEFT_BOTTOM, RoadType::RIGHT_TOP, RoadType::RIGHT_BOTTOM};

// The returned numbers index both m_jsonMap.cells and m_roads in SetupAsync, so a cell's index has
// to match its place in the list.
std::vector<int> MiddleRoads(const JsonMap& map) {
    std::vector<int> out;
    for (const JsonMapCell& cell : map.cells)
        if (cell.IsMiddle() && RoadTypeExtensionMethods::IsRoad(cell.roadType)) out.push_back(cell.index);
    return out;
}

}  // namespace

void RoadPuzzle2Controller::CheckRows(const TaskTable& tasks, const std::string& tasksName, const TextAssetsSetting& maps, const SpriteTable& sprites) {
    // Has to come first: the loop below uses each stage file without a null test and counts on
    // missing ones having been refused here.
    RoadPuzzle1::RoadPuzzle1Controller::CheckRows(tasks, tasksName, maps, sprites);
    for (const WorkRoadPuzzle1Master& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        // In the card test below, 4 gaps leave at least 6 - 4 = 2 wrong pieces, so 6 cards pass
        // and 7 throw. With 7 gaps the min gives 0 spare pieces, and exactly 7 cards are needed.
        if (task.AnswerCount() < 1) throw MasterDataException(where + "no gap to fill");
        // Gaps of as many different pieces leave the fewest pieces to draw the other cards from.
        if (task.ChoiceCount() - task.AnswerCount() > kPieceCount - std::min(task.AnswerCount(), kPieceCount) || task.ChoiceCount() < task.AnswerCount())
            throw MasterDataException(where + std::to_string(task.ChoiceCount()) + " cards for " + std::to_string(task.AnswerCount()) + " gaps");
        for (int id : task.PatternIds()) {
            // Map numbers start at 1 and the file list at 0, so map 3 is read at index 2.
            const Platform::TextAsset* asset = maps.GetByIndex(id - 1);
            const JsonMap map = JsonMap::Parse(asset->text(), asset->Name());
            if (static_cast<int>(MiddleRoads(map).size()) < task.AnswerCount())
                throw MasterDataException(where + "map " + std::to_string(id) + ": fewer middle road pieces than " + std::to_string(task.AnswerCount()) + " gaps");
        }
    }
}

Platform::Task<> RoadPuzzle2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& sprites = tables.Get<WorkRoadPuzzleSpriteMaster>("sprites");
    const WorkRoadPuzzle1Master& task = KanaTaskTable::FindTaskRow<WorkRoadPuzzle1Master>(
        setupData, [&](const TaskTable& table, const std::string& name) { CheckRows(table, name, m_textAssetsSetting, sprites); });
    m_scene = setupData.WorkMixScene();

    const Platform::TextAsset* asset = m_textAssetsSetting.GetByIndex(UsedPatternIds::GetUnusedPatternId(task) - 1);
    m_jsonMap = JsonMap::Parse(asset->text(), asset->Name());
    // Decorated before the cells are paired with picture rows, so the rows fit the scenery as
    // well.
    m_jsonMap.ApplyDecoration(Sorvel::RandomUtils::FalseOrTrue());
    m_answerCount = task.AnswerCount();
    const auto rows = RoadPuzzleUtils::GroupRows(sprites.All(), UsedValuesStatic::Get(task.GroupIds()));
    const auto cells = JsonMapCellExtensionMethods::ToJsonMapCellWithSpriteMasters(m_jsonMap.cells, rows);

    const std::vector<int> gaps = Sorvel::EnumerableExtensionMethods::RandomElements(MiddleRoads(m_jsonMap), m_answerCount);
    m_correctLineTypes.clear();
    for (int gap : gaps) m_correctLineTypes.push_back(m_jsonMap.cells[static_cast<size_t>(gap)].roadType);
    m_currentIndex = 0;
    // Wrong cards come only from pieces that no gap needs, so none of them can fit. If the gaps
    // take LEFT_RIGHT, LEFT_RIGHT and LEFT_TOP with 5 cards, 5 - 3 = 2 are drawn from the other
    // four pieces, and the three needed ones are added with the double kept.
    std::vector<RoadType> others;
    for (RoadType piece : kPieces)
        if (std::find(m_correctLineTypes.begin(), m_correctLineTypes.end(), piece) == m_correctLineTypes.end()) others.push_back(piece);
    std::vector<RoadType> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, task.ChoiceCount() - m_answerCount);
    choices.insert(choices.end(), m_correctLineTypes.begin(), m_correctLineTypes.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    m_roads = CloneExtensionMethods::Clone(m_roadSource.Get(), m_jsonMap.Count(), m_jsonMap.width, m_roadLayoutSpacing);
    RoadExtensionMethods::Setup(m_roads, cells);
    std::vector<glm::vec2> gapPositions;
    for (int gap : gaps) {
        Platform::Node* road = m_roads[static_cast<size_t>(gap)]->GetNode();
        // The piece is hidden but stays in m_roads, which keeps that list in step with the cells
        // for the car.
        road->SetActive(false);
        gapPositions.emplace_back(road->LocalPosition());
    }
    const auto panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_roadPanelSource.Get(), gapPositions);
    m_car->Setup(m_jsonMap, m_roads);
    // Holds the car by Ref and tests it, so the call does nothing if the car has gone by then.
    m_onAfterPlayInAsync = [car = Platform::Ref<Car>(m_car.Get())] {
        if (Car* c = car.Get()) c->SetIsEnabled(true);
    };

    m_roadCards = CloneExtensionMethods::Clone(m_roadCard.Get(), static_cast<int>(choices.size()), kCardColumns, m_roadCardLayoutSpacing);
    for (size_t i = 0; i < m_roadCards.size(); ++i) {
        DraggableSpriteCard* card = m_roadCards[i];
        const WorkRoadPuzzleSpriteMaster* row = WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(rows, choices[i]);
        // Copied into the callback, as choices is gone once SetupAsync ends.
        const RoadType piece = choices[i];
        // A drop is judged by piece type and not by card, so two gaps that need the same piece
        // take either of its cards.
        card->Setup(
            panels, m_roadSpriteSetting.GetSprite(row->SpriteName()),
            [this, piece](DraggableData<DropComponent> gap) { return m_correctLineTypes[static_cast<size_t>(gap.Index)] == piece; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_roadCards, card, DraggableCardBase::ROW_SORTING_ORDER); }, {},
            [this, card](DraggableData<DropComponent>) { AnswerAsync(card).Forget(); });
        card->SetSpriteAndShadowLocalEulerAngleZ(row->Angle());
        card->SetShadowSprite(m_roadSpriteSetting.GetSprite(row->SpriteName()));
    }
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        const glm::vec2 at = m_jsonMap.GetRightBottomPosition(m_roadLayoutSpacing) + m_tweenCheckmarkOffset;
        Platform::Node* node = checkmark->GetNode();
        node->SetLocalPosition({at.x, at.y, node->LocalPosition().z});
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_roadCards);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> RoadPuzzle2Controller::OnAfterPlayInAsync() {
    if (m_onAfterPlayInAsync) m_onAfterPlayInAsync();
    co_return;
}

// Runs for each fitting drop. The tap block is held until this coroutine ends: at once for the
// early drops, after the drive for the last one.
Platform::Task<> RoadPuzzle2Controller::AnswerAsync(DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("RoadPuzzle2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    card->SetCanDrag(false);
    SeTypeExtensionMethods::Play(true);
    // With 3 gaps the first two drops make the count 1 and 2 and stop here; the third makes it 3
    // and goes on.
    if (++m_currentIndex < m_answerCount) co_return;
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller may be destroyed during a wait, so the Ref is tested before a member is
    // touched again.
    if (!alive) co_return;
    // Goes through every card, the unused ones too, and true takes in inactive children. With the
    // groups off, the sprites in a card are no longer sorted as one unit when the car drives.
    for (DraggableSpriteCard* c : m_roadCards)
        for (Platform::SortingGroup* group : c->GetNode()->GetComponentsInChildren<Platform::SortingGroup>(true)) group->SetEnabled(false);
    co_await m_car->PlayCorrectAsync(m_jsonMap, m_roads);
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::RoadPuzzle::RoadPuzzle2
