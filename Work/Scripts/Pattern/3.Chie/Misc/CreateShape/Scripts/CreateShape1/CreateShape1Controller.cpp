/*
 * Sets up one enclosing task and judges it each time a handle is let go. SetupAsync checks the
 * rows, draws the place, turn, scale, picture and colour, loads the sprite, and only then clones
 * the handles and lines. Each handle calls back into LayoutLines while it is dragged and into
 * CheckAsync at its release. CheckAsync compares the handles' current positions with the
 * collider's outline, both in the coordinates of the handles' parent, and answers the scene when
 * the shape holds it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/CreateShape1/CreateShape1Controller.h"

#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PolygonCollider2DExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Master/Generated/Scripts/Runtime/WorkCreateShape1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/CreateShapeRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/EnclosingShape.h"

namespace MyProject::CreateShape::CreateShape1 {

PLATFORM_REGISTER_COMPONENT(CreateShape1Controller, CreateShape1Controller);

// Gives the number of handles, which is also the number of lines, and the picture's local y. A
// type without an enclosing shape throws here, before anything is loaded or cloned.
CreateShape1Controller::Data CreateShape1Controller::DataOf(ShapeType shapeType) {
    switch (shapeType) {
    case ShapeType::TRIANGLE: return {3, 0.5f};
    case ShapeType::SQUARE: return {4, 0.0f};
    default: throw Platform::ArgumentOutOfRangeException("no enclosing shape for the shape type " + std::to_string(static_cast<int>(shapeType)));
    }
}

// setupData is taken by reference and used again after the sprite load, so the caller has to keep
// it until the task has finished.
Platform::Task<> CreateShape1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkCreateShape1Master>("tasks").All();
    std::vector<const ShapeSpriteMaster*> pictures;
    for (const ShapeSpriteMaster& p : ShapeSpriteMasterTable::All()) pictures.push_back(&p);
    // Runs ahead of the draws because they pick from lists that must not be empty; the check
    // refuses a row without candidates or without a named picture.
    tables.CheckOnce([&] { CreateShapeRows::Check(row.TablePath("tasks"), tasks, pictures); });
    const WorkCreateShape1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_shapeType = task->GetShapeType();

    namespace Random = Sorvel::EnumerableExtensionMethods;
    // x and y are drawn separately, so the candidates are all pairings: two x values and two y
    // values give four places.
    const float x = Random::ElementAtRandom(task->X()), y = Random::ElementAtRandom(task->Y());
    const float angle = Random::ElementAtRandom(task->Angles()), scale = Random::ElementAtRandom(task->Scales());
    const Data data = DataOf(m_shapeType);
    std::vector<const ShapeSpriteMaster*> named;
    // Unnamed pictures are left out because the title set at the end needs the name.
    for (const ShapeSpriteMaster* p : pictures)
        if (p->GetShapeType() == m_shapeType && p->HasName()) named.push_back(p);
    // The sprite path is the key, so two picture rows with the same path count as one picture.
    const ShapeSpriteMaster* picture = AskedInScene::DrawNew([&] { return Random::ElementAtRandom(named); },
                                                             [](const ShapeSpriteMaster* p) { return "create_shape:" + p->SpritePath(); });
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));
    const glm::vec2 start = ShapeVertexBounds::StartPosition(m_shapeVertexStartPosition, setupData.IsLeftHanded());

    // The component can be destroyed during the load. No member may be touched after the co_await
    // until this reference has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    if (!alive) co_return;

    m_vertices = CloneExtensionMethods::Clone(m_shapeVertexSource.Get(), data.VertexCount);
    m_lines = CloneExtensionMethods::Clone(m_lineRendererSource.Get(), data.VertexCount);
    for (int i = 0; i < data.VertexCount; ++i) {
        // The first handle is drawn on top of the stack.
        ShapeVertex* vertex = m_vertices[static_cast<size_t>(i)];
        // The orders run 2, 1, 0 for a triangle and 3, 2, 1, 0 for a square. Both callbacks hold a
        // bare `this`, so the handles must not call them after the controller is gone.
        vertex->Setup(data.VertexCount - 1 - i, [this] { LayoutLines(); }, [this] { CheckAsync().Forget(); });
        Platform::Node* node = vertex->GetNode();
        // All handles get the same x and y, so the shape has no area until they are dragged apart.
        // Each keeps its own z.
        node->SetLocalPosition({start, node->LocalPosition().z});
        SetColorComponentExtensionMethods::SetColor2(vertex, color);
        SetColorComponentExtensionMethods::SetColor2(m_lines[static_cast<size_t>(i)], color);
    }
    Platform::Node* parent = m_shapeParent.Get();
    parent->SetLocalPosition({x, y, parent->LocalPosition().z});
    parent->SetLocalEulerAngles({0.0f, 0.0f, angle});
    parent->SetLocalScale({scale, scale, parent->LocalScale().z});
    Platform::Node* pictureNode = m_shapeSpriteRenderer->GetNode();
    const glm::vec3 at = pictureNode->LocalPosition();
    pictureNode->SetLocalPosition({at.x, data.OffsetY, at.z});
    m_shapeSpriteRenderer->SetSprite(sprite);
    // The outline to enclose is taken from the sprite just loaded, so this has to come before the
    // test below and before any call to Outline.
    Sorvel::PolygonCollider2DExtensionMethods::UpdateFromSprite(m_polygonCollider2D.Get(), sprite.get());
    // Any shape holds an outline of no points, so stacked handles would answer at the first release.
    if (m_polygonCollider2D->pathCount() == 0 || m_polygonCollider2D->points().empty())
        throw MasterDataException("Master/shape_sprite: picture " + std::to_string(picture->ShapeSpriteId()) + " (" + picture->SpritePath() +
                                  ") has no outline");
    LayoutLines();
    // Again when the layout has run.
    [](CreateShape1Controller* self) -> Platform::Task<> {
        // The controller comes in as a parameter, which the coroutine frame copies. A captured
        // `this` would live in the temporary lambda, which is gone before the next frame resumes
        // the coroutine.
        const Platform::Ref<Platform::Component> alive(self);
        co_await Platform::NextFrame(self->GetNode()->DestroyToken());
        if (!alive) co_return;
        self->LayoutLines();
    }(this).Forget();
    // Anything but a triangle is a square here, because DataOf has already thrown for the other
    // types.
    setupData.SetRowTitle(m_shapeType == ShapeType::TRIANGLE ? "triangle" : "square", {{"name", picture->Name(), ""}});
}

// Line i joins handle i to the next one and the last closes the shape: 0-1, 1-2, 2-0 for a
// triangle. The points are the handles' local positions, so the lines have to be drawn in that
// same space. With no handles yet the loop does not run, and the modulo by n is never reached.
void CreateShape1Controller::LayoutLines() {
    const size_t n = m_vertices.size();
    for (size_t i = 0; i < n && i < m_lines.size(); ++i) {
        m_lines[i]->SetPositionCount(2);
        m_lines[i]->SetPosition(0, m_vertices[i]->GetNode()->LocalPosition());
        m_lines[i]->SetPosition(1, m_vertices[(i + 1) % n]->GetNode()->LocalPosition());
    }
}

// Returns an empty list when the collider has no path. IsInside accepts an empty list for any
// shape, which is why SetupAsync refuses such a picture.
std::vector<glm::vec2> CreateShape1Controller::Outline() const {
    std::vector<glm::vec2> outline;
    if (m_polygonCollider2D->pathCount() == 0) return outline;
    Platform::Node* node = m_polygonCollider2D->GetNode();
    Platform::Node* handles = m_shapeVertexSource->GetNode()->Parent();
    for (glm::vec2 p : m_polygonCollider2D->points()) {
        // Goes through world space because the picture has its own turn, scale and place. The
        // result can be compared directly with the handles' local positions.
        const glm::vec3 at = handles->InverseTransformPoint(node->TransformPoint({p, 0.0f}));
        outline.emplace_back(at.x, at.y);
    }
    return outline;
}

// Reads the handles where they are now, in the order they were cloned. That order decides which
// corners are joined, so it must match the one LayoutLines draws. Before SetupAsync has set the
// shape type it is still NONE, and this throws.
bool CreateShape1Controller::IsEnclosed() const {
    std::vector<glm::vec2> vertices;
    for (const ShapeVertex* v : m_vertices) {
        const glm::vec3 p = v->GetNode()->LocalPosition();
        vertices.emplace_back(p.x, p.y);
    }
    const std::vector<glm::vec2> outline = Outline();
    if (m_shapeType == ShapeType::TRIANGLE) return Triangle(vertices).IsInside(outline);
    if (m_shapeType == ShapeType::SQUARE) return Quadrilateral(vertices).IsInside(outline);
    throw Platform::ArgumentOutOfRangeException("no enclosing shape for the shape type " + std::to_string(static_cast<int>(m_shapeType)));
}

Platform::Task<> CreateShape1Controller::CheckAsync() {
    // Held by the coroutine until it ends, so it also covers the wait for the answer. Meanwhile
    // ShapeVertex ignores moves and starts no second check at a release.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const Platform::Ref<Platform::Component> alive(this);
    m_workVoicePlayer->Stop();
    // Returning here drops the blocker, so the child can go on dragging from the same positions.
    if (!IsEnclosed()) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await m_scene->Answer();
}

}  // namespace MyProject::CreateShape::CreateShape1
