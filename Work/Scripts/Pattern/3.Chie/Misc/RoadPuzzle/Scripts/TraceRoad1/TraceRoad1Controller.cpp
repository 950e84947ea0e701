/*
 * Builds a road map through which the child drives a car from the start cell to the flag at the
 * end. SetupAsync picks a map and a picture group, places road pieces, car and flag from one list
 * of cell positions, and leaves the car's body out of the physics until the play-in has ended. The
 * car's OnHit leads to AnswerAsync, which blocks taps and answers the scene. The colour buttons
 * change the car's look, and in an aging test the car drives itself along m_jsonMap.orders.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/TraceRoad1/TraceRoad1Controller.h"
#include <glm/geometric.hpp>
#include "Base/Master/RoadPuzzleMaster/Master/Generated/Scripts/Runtime/WorkTraceRoad1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::TraceRoad::TraceRoad1 {

PLATFORM_REGISTER_COMPONENT(TraceRoad1Controller, TraceRoad1Controller);

using RoadPuzzle::CarColorType;
using RoadPuzzle::JsonMap;
using RoadPuzzle::Road;

namespace {

// Throws when there is no stage file, so both callers get an error instead of a null; CheckRows
// turns it into a MasterDataException that names the task and map.
JsonMap ReadMap(const TextAssetsSetting& maps, int patternId) {
    const Platform::TextAsset* asset = maps.GetByPatternId(patternId);
    if (!asset) throw Platform::InvalidOperationException("no stage file for map " + std::to_string(patternId));
    return JsonMap::Parse(asset->text(), asset->Name());
}

// Keeps z, so placing a node does not change its depth.
void SetLocal(Platform::Node* node, glm::vec2 at) { node->SetLocalPosition({at.x, at.y, node->LocalPosition().z}); }

}  // namespace

void TraceRoad1Controller::CheckRows(const TaskTable& tasks, const std::string& tasksName, const TextAssetsSetting& maps, const SpriteTable& sprites) {
    for (const WorkTraceRoad1Master& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        // SetupAsync picks one map and one group from these lists, so neither may be empty.
        if (task.PatternIds().empty()) throw MasterDataException(where + "no maps");
        if (task.GroupIds().empty()) throw MasterDataException(where + "no picture groups");
        for (int id : task.PatternIds()) {
            try {
                // The map itself is dropped; reading it is the test.
                ReadMap(maps, id);
            } catch (const Platform::Exception& e) {
                throw MasterDataException(where + "map " + std::to_string(id) + ": " + e.what());
            }
        }
        // Any empty cell may turn into scenery, so every group shows every piece.
        for (int group : task.GroupIds()) {
            const auto rows = RoadPuzzle::RoadPuzzleUtils::GroupRows(sprites.All(), group);
            // Covers each value from NONE to DECORATION, both included, and counts on the enum's
            // values running without holes.
            for (int piece = static_cast<int>(RoadType::NONE); piece <= static_cast<int>(RoadType::DECORATION); ++piece)
                if (!WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(rows, static_cast<RoadType>(piece)))
                    throw MasterDataException(where + "picture group " + std::to_string(group) + " has no picture of piece " + std::to_string(piece));
        }
    }
}

Platform::Task<> TraceRoad1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& sprites = tables.Get<WorkRoadPuzzleSpriteMaster>("sprites");
    const WorkTraceRoad1Master& task = KanaTaskTable::FindTaskRow<WorkTraceRoad1Master>(
        setupData, [&](const TaskTable& table, const std::string& name) { CheckRows(table, name, m_textAssetsSetting, sprites); });
    m_scene = setupData.WorkMixScene();
    m_isAnswered = false;

    m_jsonMap = ReadMap(m_textAssetsSetting, UsedPatternIds::GetUnusedPatternId(task));
    // Done before the cells get their picture rows, so that scenery gets its picture too.
    m_jsonMap.ApplyDecoration(Sorvel::RandomUtils::FalseOrTrue());
    const auto rows = RoadPuzzle::RoadPuzzleUtils::GroupRows(sprites.All(), UsedValuesStatic::Get(task.GroupIds()));
    const auto cells = RoadPuzzle::JsonMapCellExtensionMethods::ToJsonMapCellWithSpriteMasters(m_jsonMap.cells, rows);
    // One position per cell, in cell order; the roads, the start and the flag take theirs from
    // here.
    const auto positions = LayoutPositionCalculator::GetPositions(m_jsonMap.Count(), m_jsonMap.width, glm::vec2(m_roadLayoutSpacing));

    // The walls close on the map's sides; their other measures are the template's.
    const float w = m_roadLayoutSpacing * static_cast<float>(m_jsonMap.width);
    m_wallLeft->SetOffset({-w / 2, m_wallLeft->offset().y});
    m_wallRight->SetOffset({w / 2, m_wallRight->offset().y});
    m_wallTop->SetSize({w, m_wallTop->size().y});
    m_wallBottom->SetSize({w, m_wallBottom->size().y});

    // These are the templates to copy, so they must not show or collide themselves.
    for (auto& source : m_roadSources) source->GetNode()->SetActive(false);
    m_roads.clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        const RoadType type = cells[i].GetRoadType();
        // m_roadSources is indexed by road type, but scenery borrows the NONE template and gets
        // its own picture from cells[i] in Setup.
        const size_t from = type == RoadType::DECORATION ? static_cast<size_t>(RoadType::NONE) : static_cast<size_t>(type);
        Road* road = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_roadSources.at(from).Get(),
                                                                                             m_compositeCollider2D->GetNode());
        SetLocal(road->GetNode(), positions[i]);
        road->Setup(cells[i]);
        // Kept in cell order, because the cell indexes in orders are looked up here later.
        m_roads.push_back(road);
    }

    DraggableCar* car = m_draggableCar.Get();
    // orders lists the route's cells from start to end, so the first one places the car and the
    // last one the flag.
    SetLocal(car->GetNode(), positions[static_cast<size_t>(m_jsonMap.orders.front())]);
    car->Setup(m_scene);
    SetLocal(m_flag.Get(), positions[static_cast<size_t>(m_jsonMap.orders.back())]);
    SetLocal(m_tweenCheckmark->GetNode(), m_jsonMap.GetRightBottomPosition(m_roadLayoutSpacing) + m_tweenCheckmarkOffset);
    car->OnHit = [this] { AnswerAsync().Forget(); };
    m_car->Setup(m_jsonMap, m_roads);

    // The body joins the physics only now, when the play-in is over; SetDriving then takes over
    // the node's current place.
    m_onAfterPlayInAsync = [this] {
        m_car->SetIsEnabled(true);
        m_draggableCar->SetDriving(true);
        if (WorkAgingTest::IsEnable()) AutoDriveAsync().Forget();
    };

    const auto& colors = RoadPuzzle::CarColorTypeExtensionMethods::All;
    m_carButtons = CloneExtensionMethods::Clone(m_carButtonSource.Get(), static_cast<int>(colors.size()), 1, m_carButtonLayoutSpacing);
    for (size_t i = 0; i < m_carButtons.size(); ++i) {
        CarButton* button = m_carButtons[i];
        const CarColorType color = colors[i];
        button->Setup(color, [this, color, button] { SelectCarColor(color, button); });
        TweenCheckmarkExtensionMethods::ReadyCheckmarkIn(button);
        // SetupAsync does not reset the chosen colour, so the button of that colour shows its
        // checkmark at once.
        if (color == s_selectedCarColorType) TweenSearch::First<TweenCheckmark>(button, true)->SetActive(true);
    }
    m_car->SetCarColorType(s_selectedCarColorType);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> TraceRoad1Controller::OnAfterPlayInAsync() {
    if (m_onAfterPlayInAsync) m_onAfterPlayInAsync();
    co_return;
}

void TraceRoad1Controller::SelectCarColor(CarColorType carColorType, CarButton* button) {
    // A tap on the current colour would otherwise replay its checkmark.
    if (carColorType == s_selectedCarColorType) return;
    s_selectedCarColorType = carColorType;
    // All the checkmarks are reset first, so just the tapped button ends up with one.
    TweenCheckmarkExtensionMethods::ReadyCheckmarkIn(m_carButtons);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_car->SetCarColorType(carColorType);
}

glm::vec2 TraceRoad1Controller::CellTarget(int index) const {
    // Where the cell stands on screen, as the car's target is a point on screen.
    return glm::vec2(m_roads[static_cast<size_t>(index)]->GetNode()->Position());
}

Platform::Task<> TraceRoad1Controller::AutoDriveAsync() {
    const Platform::Ref<Platform::Component> alive(this);
    co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
    // Starts at 1 because the car already stands on orders[0].
    for (size_t k = 1; k < m_jsonMap.orders.size(); ++k) {
        if (!alive || m_draggableCar->IsCleared) co_return;
        const int index = m_jsonMap.orders[k];
        m_draggableCar->SetLastTarget(CellTarget(index));
        const glm::vec2 cell(m_roads[static_cast<size_t>(index)]->GetNode()->LocalPosition());
        // The target is a world point, but the distance is taken in local positions, as car and
        // roads were placed from the same list. With the default m_correctDistance of 0.6, the hit
        // on the flag ends the last leg before 0.125 is reached.
        while (alive && !m_draggableCar->IsCleared && glm::length(glm::vec2(m_draggableCar->GetNode()->LocalPosition()) - cell) > 0.125f) {
            co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this);
        }
    }
}

Platform::Task<> TraceRoad1Controller::AnswerAsync() {
    // OnHit can come again on a later frame, and a task must be answered once.
    if (m_isAnswered) co_return;
    m_isAnswered = true;
    auto block = TapBlocker::Block("TraceRoad1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    m_car->SetIsEnabled(false);
    // From here Update skips the hit test and uses m_correctSmoothTime, gliding the car onto the
    // flag while the delay runs.
    m_draggableCar->IsCleared = true;
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller may be gone after the delay, so alive is tested before m_scene is read.
    if (!alive || !m_scene) co_return;
    // Settled on the flag; it leaves with its task.
    m_draggableCar->SetDriving(false);
    co_await m_scene->Answer();
}

}  // namespace MyProject::TraceRoad::TraceRoad1
