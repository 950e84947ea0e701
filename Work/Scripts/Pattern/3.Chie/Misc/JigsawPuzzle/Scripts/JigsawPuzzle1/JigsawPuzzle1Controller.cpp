/*
 * Builds one jigsaw task and runs it to its end. SetupAsync checks the rows, loads the picture,
 * has it cut into pieces, makes one slot per piece, scatters the pieces and gives them their
 * callbacks. From then on input drives the work: a touch reorders the loose pieces, a correct drop
 * goes to OnCorrect, the last one reveals the button, and the button starts FinishAsync. One index
 * in generation order ties together m_pieceComponents, m_dropComponents, m_homes and
 * m_correctIndices, so these must keep their order; the placed and unplaced lists exist for depth
 * and may be reordered.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzle1Controller.h"

#include <algorithm>
#include <limits>
#include <string>
#include <glm/common.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Master/Generated/Scripts/Runtime/WorkJigsawPuzzle2Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzleRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawGenerateUtil.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawParam.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawScatter.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/PolygonCollider2DToLineRenderer.h"

namespace MyProject::JigsawPuzzle {

PLATFORM_REGISTER_COMPONENT(JigsawPuzzle1Controller, JigsawPuzzle1Controller);

namespace {

// The outline of a piece for its lines: as drawn, and walked back.
struct Outline {
    std::vector<glm::vec3> points, reversed;
};

// Reads only the collider's first path. A piece without a collider or path gives an empty outline,
// which BoundsOf and the line creation below must then cope with.
Outline OutlineOf(const PieceComponent& piece, float maxDistance) {
    Outline o;
    const Platform::PolygonCollider2D* collider = piece.PolygonCollider2D();
    if (!collider || collider->pathCount() == 0) return o;
    o.points = PolygonCollider2DToLineRenderer::InterpolateVectors(collider->GetPath(0), maxDistance);
    o.reversed.assign(o.points.rbegin(), o.points.rend());
    return o;
}

// The box starts inside out, so the first point sets both corners: (-3, 2) and (5, -1) end as min
// (-3, -1) and max (5, 2). `lowest()` is needed because `min()` of a float is the smallest
// positive value. Without points the inverted box would survive, so a default one is returned
// instead.
ScatterBox BoundsOf(const Outline& outline) {
    ScatterBox box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& p : outline.points) {
        box.min = glm::min(box.min, glm::vec2(p));
        box.max = glm::max(box.max, glm::vec2(p));
    }
    return outline.points.empty() ? ScatterBox{} : box;
}

}  // namespace

Platform::Task<> JigsawPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkJigsawPuzzle2Master>("tasks").All();
    const auto& patterns = tables.Get<WorkJigsawPuzzle2PatternMaster>("patterns").All();
    tables.CheckOnce([&] { JigsawPuzzleRows::Check(row.TablePath("tasks"), tasks, row.TablePath("patterns"), patterns); });
    const WorkJigsawPuzzle2Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    // The row check covers the picture ids of the tasks but not the task id asked for here, so
    // this lookup can still fail on rows that passed.
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const WorkJigsawPuzzle2PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, task->PatternId());
    if (!pattern) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no picture " + std::to_string(task->PatternId()));
    const int column = task->Column(), rowCount = task->Row();
    const int pieceCount = column * rowCount;
    m_correctIndices = CorrectIndices::Create(pieceCount);
    setupData.SetRowTitle({});

    // The component can be destroyed while the picture loads. After the wait, `alive` has to be
    // tested before any member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*pattern, this);
    if (!alive) co_return;
    if (!sprite || !sprite->sharedTexture())
        throw Platform::InvalidOperationException(row.TablePath("patterns") + ": the picture " + pattern->SpritePath() + " did not load");
    // A copy, because the picture is set on it next: writing to the source would change the
    // material for whatever else uses it.
    m_material = m_materialSource ? Platform::Material::Copy(*m_materialSource.Get()) : Platform::Material::Create();
    m_material->SetTexture("_MainTex", sprite->sharedTexture());

    const JigsawParam param(m_parent.Get(), column, rowCount, kTessellation, m_material, *sprite->sharedTexture(), m_pieceComponentSource.Get());
    GenerateJigsawResult result = JigsawGenerateUtil::GenerateJigsaw(param);
    m_meshes = std::move(result.Meshes);
    m_pieceComponents = result.PieceComponents;

    m_dropComponents = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_dropComponentSource.Get(), pieceCount);
    for (int i = 0; i < pieceCount; ++i) {
        // The slot takes x and y from the cut and keeps the depth of its source.
        const glm::vec3 at = m_dropComponents[i]->localPosition();
        m_dropComponents[i]->SetLocalPosition(glm::vec3(result.PieceLayoutPositions[i], at.z));
    }

    // Only this copy is shuffled. It decides which loose piece lies over which at the start, while
    // m_pieceComponents stays in generation order for the index lookups.
    m_unplacedPieceComponents = m_pieceComponents;
    Sorvel::EnumerableExtensionMethods::Shuffle(m_unplacedPieceComponents);
    m_placedPieceComponents.clear();
    m_placedPieceComponents.reserve(pieceCount);

    std::vector<Outline> outlines;
    std::vector<ScatterBox> bounds;
    // Filled in piece order, so outlines[i], bounds[i] and later scatter.Centres[i] all belong to
    // piece i.
    for (PieceComponent* piece : m_pieceComponents) {
        outlines.push_back(OutlineOf(*piece, m_maxDistance));
        bounds.push_back(BoundsOf(outlines.back()));
    }
    // Around the picture, apart from each other: a piece over the slots or over another hides outlines.
    const glm::vec2 picture(sprite->sharedTexture()->width(), sprite->sharedTexture()->height());
    const ScatterResult scatter = JigsawScatter::Scatter(m_layoutSize, picture, kScatterGap, bounds);
    if (scatter.Crowded > 0)
        Platform::Log::Warning("jigsaw: " + std::to_string(scatter.Crowded) + " of " + std::to_string(pieceCount) + " pieces of task " +
                               std::to_string(setupData.TaskId()) + " find no free place around the picture");

    for (int i = 0; i < pieceCount; ++i) {
        PieceComponent* piece = m_pieceComponents[i];
        const auto place = std::find(m_unplacedPieceComponents.begin(), m_unplacedPieceComponents.end(), piece);
        // The place in the shuffled list becomes the depth: with a spacing of 0.1, the third piece
        // in the list has depth 2 and lies at z = -0.2, in front of the two before it.
        const float depth = static_cast<float>(place - m_unplacedPieceComponents.begin());
        // The piece knows nothing of its index, so the callbacks carry it: a slot is right for
        // piece i only when it stands at position i in m_dropComponents. A slot that is not in the
        // list is wrong for every piece.
        piece->Setup(
            -depth * m_sortingOrderSpacing, [this, piece] { OnPointerDown(piece); },
            [this, i](DropComponent* slot) {
                const auto at = std::find(m_dropComponents.begin(), m_dropComponents.end(), slot);
                return at != m_dropComponents.end() && at - m_dropComponents.begin() == i;
            },
            [this, i](DropComponent* slot) { OnCorrect(i, slot); });
        // Only x and y come from the scatter; z is the depth just given by Setup.
        piece->SetLocalPosition(glm::vec3(scatter.Centres[i], piece->localPosition().z));
        PolygonCollider2DToLineRenderer::Create(outlines[i].points, outlines[i].reversed, m_pieceLineRendererSource.Get(), piece->GetNode());
    }
    // Each slot shows the same outline as its piece, drawn with the sample's line source and
    // attached to the slot's node.
    for (int i = 0; i < pieceCount; ++i)
        PolygonCollider2DToLineRenderer::Create(outlines[i].points, outlines[i].reversed, m_sampleRendererSource.Get(), m_dropComponents[i]->GetNode());

    if (ButtonEvent* button = m_clearButton.Get()) button->SetOnClick([this] { FinishAsync().Forget(); });
    // Pieces and slots end under the same parent. NearestSlot, the snap and the test in OnCorrect
    // compare or copy their local positions directly, which has a meaning only in one shared
    // space.
    for (PieceComponent* piece : m_pieceComponents) piece->GetNode()->SetParent(m_root.Get(), true);
    for (DropComponent* slot : m_dropComponents) slot->GetNode()->SetParent(m_root.Get(), true);
    // Read after the change of parent, since EaseTo moves in local space: positions taken earlier
    // would belong to the old parent.
    m_homes.clear();
    for (PieceComponent* piece : m_pieceComponents) m_homes.emplace_back(piece->localPosition());
    // A picture of 600 x 400 pixels cut into 4 x 2 gives cells of 150 x 200.
    m_cellSize = picture / glm::vec2(column, rowCount);
    if (ButtonEvent* button = m_clearButton.Get()) button->GetNode()->SetActive(false);
}

// Renumbers all loose pieces on each touch. With A, B, C, D from back to front and a spacing of
// 0.1, touching B gives A, C, D, B at z 0, -0.1, -0.2, -0.3. The sort must be stable, or the
// untouched pieces could change places among themselves.
void JigsawPuzzle1Controller::OnPointerDown(PieceComponent* piece) {
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The touched piece goes last, so it lies in front of every other loose one.
    std::stable_sort(m_unplacedPieceComponents.begin(), m_unplacedPieceComponents.end(),
                     [piece](const PieceComponent* a, const PieceComponent* b) { return (a == piece) < (b == piece); });
    for (size_t k = 0; k < m_unplacedPieceComponents.size(); ++k)
        m_unplacedPieceComponents[k]->SetSortingOrder(-static_cast<float>(k) * m_sortingOrderSpacing);
}

// Runs from the piece's OnPointerUp, when its ease into the slot has been started but the piece
// still lies where it was dropped.
void JigsawPuzzle1Controller::OnCorrect(int index, DropComponent* slot) {
    PieceComponent* piece = m_pieceComponents[index];
    piece->SetCanDrag(false);
    slot->SetCanDrop(false);
    // Has to happen before the loop below: the piece lies near its own slot, so it would be found
    // there as a loose one and its snap replaced by an ease back home.
    m_unplacedPieceComponents.erase(std::remove(m_unplacedPieceComponents.begin(), m_unplacedPieceComponents.end(), piece),
                                    m_unplacedPieceComponents.end());
    m_placedPieceComponents.push_back(piece);
    SeTypeExtensionMethods::Play(SeType::POCO);
    // Placed pieces lie behind the loose ones, so a wrong piece left on this slot would hide the one
    // just put in: it goes back to its place off the picture.
    const glm::vec2 cell(slot->GetNode()->LocalPosition());
    for (PieceComponent* loose : m_unplacedPieceComponents) {
        const glm::vec2 off = glm::abs(glm::vec2(loose->localPosition()) - cell);
        // Measured from the centre of the loose piece, half a cell each way. For a cell of 150 x
        // 200, a piece 60 across and 90 up from the slot is sent home; one 80 across stays, as 80
        // is not below 75.
        if (off.x >= m_cellSize.x * 0.5f || off.y >= m_cellSize.y * 0.5f) continue;
        // The loose list is shuffled, so the home is found through the piece's index in generation
        // order.
        const auto home = std::find(m_pieceComponents.begin(), m_pieceComponents.end(), loose) - m_pieceComponents.begin();
        loose->EaseTo(m_homes[static_cast<size_t>(home)]);
    }
    // Placed pieces lie behind every loose one, the latest placed in front of the earlier ones.
    const float back = m_sortingOrderSpacing * static_cast<float>(m_pieceComponents.size());
    // With 6 pieces and a spacing of 0.1, `back` is 0.6: the first placed piece lies at 0.6 and
    // the sixth at 0.1. Even the last stays behind the rearmost loose piece, which is at 0.
    for (size_t k = 0; k < m_placedPieceComponents.size(); ++k)
        m_placedPieceComponents[k]->SetSortingOrder(back - m_sortingOrderSpacing * static_cast<float>(k));
    // True while other pieces are still to be placed; the button appears only after the last one.
    if (m_correctIndices.Remove(index)) return;
    if (ButtonEvent* button = m_clearButton.Get()) {
        button->GetNode()->SetActive(true);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(button);
    }
}

Platform::Task<> JigsawPuzzle1Controller::FinishAsync() {
    // The one finish: the block holds until the scene has taken the answer.
    if (m_isFinishing) co_return;
    // Set before the first wait, so a second click during the finish leaves at the test above. It
    // is not set back: a task finishes once.
    m_isFinishing = true;
    auto block = TapBlocker::Block("JigsawPuzzle1.Finish");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (TweenSpriteCorrect* tween = m_tweenSpriteCorrect.Get()) tween->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The correct sound and tween play twice, first over the completed picture and again a second
    // after its pieces begin to fade. Each wait is followed by a test of `alive`, since the work
    // can be torn down in between.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_pieceComponents);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    if (TweenSpriteCorrect* tween = m_tweenSpriteCorrect.Get()) tween->Play();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

// Gives up this component's share of the material and the cut meshes, which it has held since
// SetupAsync.
void JigsawPuzzle1Controller::OnDestroy() {
    m_material.reset();
    m_meshes.clear();
}

}  // namespace MyProject::JigsawPuzzle
