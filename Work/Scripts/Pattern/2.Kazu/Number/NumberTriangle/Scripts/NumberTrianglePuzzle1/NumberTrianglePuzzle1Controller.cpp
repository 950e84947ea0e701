/*
 * Runs a puzzle in which loose triangles are dragged into the frame of a shape. SetupAsync turns a
 * stage and builds from it both m_cells, which holds the rules, and m_targets, which ties the drop
 * targets to cell indices. A drop is first judged by CanDrop through m_cells and then carried out
 * by PlaceAsync, which shrinks m_loosePieces and finishes the work when it is empty. RotateAsync
 * turns m_cells and the loose pieces together, and the two must stay in step.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTrianglePuzzle1/NumberTrianglePuzzle1Controller.h"

#include <algorithm>
#include <map>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleRows.h"

namespace MyProject::NumberTriangle::NumberTrianglePuzzle1 {

PLATFORM_REGISTER_COMPONENT(NumberTrianglePuzzle1Controller, NumberTrianglePuzzle1Controller);

namespace {
// The highest cell code: 1 to 4 are single triangles by orientation, 5 is a square of two. It has
// to agree with the constant of the same name in PuzzleCells.cpp.
constexpr int kFullSquare = 5;
constexpr int kDragSortingOrder = 5;
// The collider of a piece against its picture's scale.
constexpr float kColliderSize = 1.28f;
constexpr double kSolvedPause = 0.75;
}  // namespace

// The first record wins if two share a count.
NumberTrianglePuzzle1Controller::Data NumberTrianglePuzzle1Controller::FindData(const std::vector<Data>& datas, int triangleCount) {
    const auto it = std::find_if(datas.begin(), datas.end(), [triangleCount](const Data& d) { return d.m_triangleCount == triangleCount; });
    return it == datas.end() ? Data{} : *it;
}

Platform::Task<> NumberTrianglePuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const std::string where = setupData.Row().Id();
    const TextAssetsSetting& files = m_textAssetsSetting;
    std::vector<int> laidOut;
    for (const Data& d : m_datas) laidOut.push_back(d.m_triangleCount);
    // laidOut holds the counts m_datas covers, the same ones FindData can find below, so the check
    // can hold the stages against them. The lambda refers to locals and must not outlive them.
    const auto& table = TaskTable::Load<WorkTaskPatternMaster>(setupData, [&files, &where, &laidOut](const std::string& path, const auto& rows) {
        const std::map<int, JsonStage> stages = TriangleRows::LoadAll(files, where);
        TriangleRows::CheckCountsLaidOut(stages, laidOut, where);
        TriangleRows::CheckPuzzle(path, rows, stages);
    });
    const WorkTaskPatternMaster& task = TaskTable::TaskRow(table.All(), setupData);
    const JsonStage stage = TriangleRows::LoadStage(m_textAssetsSetting, UsedPatternIds::GetUnusedPatternId(task), where);
    const JsonStage::Rotated shape = stage.Rotate(Sorvel::RandomUtils::Range(4));
    m_triangleCount = stage.TriangleCount();
    // Built from the same turned cells that number the targets below, so an index means one cell
    // in both. A new PuzzleCells starts at orientation 1, which the freshly cloned pieces have to
    // show.
    m_cells = PuzzleCells(shape.cells);

    // The frame: a target per triangle, two on a full square, a centred grid with the top row first.
    m_targets.clear();
    // Goes code by code because each has its own source at code - 1, so m_dropComponentSources
    // needs five entries in code order. A cell with a code outside 1 to 5 gets no target.
    for (int code = 1; code <= kFullSquare; ++code) {
        std::vector<int> cells;
        std::vector<glm::vec2> positions;
        for (int i = 0; i < static_cast<int>(shape.cells.size()); ++i) {
            if (shape.cells[static_cast<size_t>(i)] != code) continue;
            // With 3 columns, cell 5 is column 2 of row 1. The row's position is negated because
            // rows count downwards while y grows upwards.
            const glm::vec2 at{LayoutPositionCalculator::GetPosition(i % shape.columns, shape.columns, m_layoutSpacing),
                               -LayoutPositionCalculator::GetPosition(i / shape.columns, shape.rows, m_layoutSpacing)};
            // A full square enters the same index and position twice, so its two targets lie on
            // each other and share one entry in m_cells.
            for (int k = 0; k < JsonStage::GetTriangleCount(code); ++k) {
                cells.push_back(i);
                positions.push_back(at);
            }
        }
        DropComponent* source = m_dropComponentSources[static_cast<size_t>(code - 1)].Get();
        const std::vector<DropComponent*> copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions);
        // cells and positions were filled in step, so copy k belongs to cells[k]; this relies on
        // the copies coming back in the order of positions.
        for (size_t k = 0; k < copies.size(); ++k) m_targets.emplace_back(cells[k], copies[k]);
    }
    // The sources are only templates and are switched off once the last copy is made.
    for (const auto& source : m_dropComponentSources) source->GetNode()->SetActive(false);

    const Data data = FindData(m_datas, m_triangleCount);
    m_trianglePanelParent->SetLocalScale({data.m_scale, data.m_scale, 1.0f});
    m_pieces = CloneExtensionMethods::Clone(m_draggableSpriteCardSource.Get(), m_triangleCount, data.m_column, data.m_layoutSpacing);
    // m_pieces keeps all pieces for the sorting order, while m_loosePieces loses each one placed;
    // an empty list means the puzzle is solved.
    m_loosePieces = m_pieces;
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));
    for (DraggableSpriteCard* piece : m_pieces) {
        piece->Setup(
            m_triangleSprite.Shared(), [this](DropComponent* target) { return CanDrop(target); }, [this, piece] { OnBeginDrag(piece); }, {},
            [this, piece](DropComponent*) { PlaceAsync(piece).Forget(); }, {});
        piece->SetShadowSprite(m_triangleSprite.Shared());
        piece->SetSpriteLocalScale(data.m_scale);
        piece->SetShadowLocalScale(data.m_scale);
        // The collider follows the scale of the picture: a scale of 0.5 gives 0.64 a side.
        piece->SetBoxCollider2DSize({kColliderSize * data.m_scale, kColliderSize * data.m_scale});
        SetColorComponentExtensionMethods::SetColor2All(piece, color);
    }
    m_rotateButton->SetOnClick([this] { RotateAsync().Forget(); });
    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pieces);
    co_return;
}

// More than a question: a yes on a full square changes its cell, so it must be asked once per
// drop. With the loose pieces at orientation 1, the first call returns true and leaves 4, and a
// second would return false. A target that is not in m_targets is refused before m_cells is
// touched.
bool NumberTrianglePuzzle1Controller::CanDrop(DropComponent* target) {
    const auto it = std::find_if(m_targets.begin(), m_targets.end(), [target](const auto& pair) { return pair.second == target; });
    return it != m_targets.end() && m_cells.Drop(it->first);
}

void NumberTrianglePuzzle1Controller::OnBeginDrag(DraggableSpriteCard* piece) {
    IHasSortingOrderExtensionMethods::SetSortingOrders(m_pieces, piece, kDragSortingOrder);
}

// CanDrop has already recorded the drop in m_cells, so only the piece itself is dealt with here.
Platform::Task<> NumberTrianglePuzzle1Controller::PlaceAsync(DraggableSpriteCard* piece) {
    auto block = TapBlocker::Block("NumberTrianglePuzzle1.Place");
    IWorkMixScene& scene = *m_scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    piece->SetCanDrag(false);
    Sorvel::ComponentExtensionMethods::SetParent(piece, m_tweenSpriteCorrect.Get());
    // Removed before the test below, so that the last piece finds the list empty. It also keeps
    // RotateAsync from turning a piece that already sits in its cell.
    std::erase(m_loosePieces, piece);
    if (!m_loosePieces.empty()) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        co_return;
    }
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    m_tweenCheckmark->Play();
    m_tweenFadeOutOneShot->PlayTween();
    co_await Platform::DelaySeconds(kSolvedPause, false, Platform::PlayerLoopTiming::Update, Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this));
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene.Answer();
}

Platform::Task<> NumberTrianglePuzzle1Controller::RotateAsync() {
    for (DraggableSpriteCard* piece : m_loosePieces) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(piece);
    // Turns at once rather than after the tween, so a piece dropped while still turning is judged
    // by the new orientation.
    m_cells.Rotate();
    // Brings a running turn to its end before the angles are read. Without it a second tap at -45
    // degrees would head for -135 and leave the pieces off the quarter turns; with it they go from
    // -90 to -180.
    if (m_sequence) m_sequence->Complete(true);
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (DraggableSpriteCard* piece : m_loosePieces) {
        const float from = piece->SpriteLocalEulerAnglesZ();
        sequence.Join(Platform::To([piece] { return piece->SpriteLocalEulerAnglesZ(); }, [piece](float angle) { piece->SetSpriteAndShadowLocalEulerAngleZ(angle); },
                                   from - 90.0f, m_rotateDuration)
                          .SetEase(m_rotateEase));
    }
    m_sequence = sequence;
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

}  // namespace MyProject::NumberTriangle::NumberTrianglePuzzle1
