/*
 * Shows a picture as a textured quad and cuts it in two along a traced line. SetupAsync takes the
 * line and the directions of parting from one pattern row, builds the quad with PictureMesh and
 * hooks up the trace events. Cut hands the picture's node to MeshSlicer, which destroys it, then
 * takes the two halves over as children and slides them apart. Both the step event and AnswerAsync
 * call Cut; the picture reference, empty after a cut, keeps the slicing from running twice.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/CutSprite2/CutSprite2Controller.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Base/Master/CutSpriteMaster/Master/Generated/Scripts/Runtime/WorkCutSpriteMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/CutSpriteLines.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/CutSpriteRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CutSprite/Scripts/Common/MeshSlicer.h"

namespace MyProject::CutSprite::CutSprite2 {

PLATFORM_REGISTER_COMPONENT(CutSprite2Controller, CutSprite2Controller);

void CutSprite2Controller::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                     const MasterTableObject<WorkCutSprite2PatternMaster>& patterns, const std::string& patternsName) {
    CutSprite::CheckRows(tasks, tasksName, patterns, patternsName, [](const WorkCutSprite2PatternMaster& p) -> std::string {
        // Only the two ends count, as SetupAsync also lays the guide straight from the first point
        // to the last; points between them are not tested.
        const glm::vec2 start = p.Points().front(), end = p.Points().back();
        return CutSpriteLines::Traceable(start, end) ? std::string() : CutSpriteLines::TooShort(start, end);
    });
}

std::shared_ptr<Platform::Mesh> CutSprite2Controller::PictureMesh(const Platform::Sprite& sprite) {
    // The pivot is a fraction of the size, so the node's origin falls on it: size (2, 1) with
    // pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
    const glm::vec2 size = sprite.size(), low = -sprite.pivot() * size, high = low + size;
    const glm::vec2 uvLow = sprite.uvMin(), uvHigh = sprite.uvMax();
    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices({{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}});
    // Same corner order as the vertices: bottom left, top left, top right, bottom right. Changing
    // one list alone would twist the picture.
    mesh->SetUVs({uvLow, {uvLow.x, uvHigh.y}, uvHigh, {uvHigh.x, uvLow.y}});
    // Wound to face the camera (-z), as the halves the cut makes are.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Normals come from the vertices and triangles, and tangents need the normals and texture
    // coordinates, so these calls follow the setters in this order.
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    return mesh;
}

Platform::Task<> CutSprite2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkCutSprite2PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { CheckRows(table, name, patterns, patternsName); });
    const WorkCutSprite2PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, UsedPatternIds::GetUnusedPatternId(task));
    const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
    // The row's geometry is copied into members because Cut needs it long after this method has
    // returned.
    m_points = pattern.Points();
    m_centerPoint = pattern.CenterPoint();
    m_perpendicular = pattern.Perpendicular();
    m_perpendiculars = pattern.Perpendiculars();
    m_step = 0;
    // The source material is copied, since the picture's texture is set on it below and must not
    // end up in the shared asset. Without a source a new material takes its place.
    if (m_materialSource.Get()) m_material = std::make_shared<Platform::Material>(*m_materialSource.Get());
    else m_material = Platform::Material::Create();

    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadAsyncFromSpriteId(GetNode(), pattern.CommonSpriteId());
    // The component can be gone once the load is over, and everything below works on its members.
    if (!alive) co_return;

    m_material->SetTexture("_MainTex", sprite->sharedTexture());
    Platform::MeshRenderer* renderer = m_meshRenderer.Get();
    renderer->SetMaterial(m_material);
    // The mesh filter has to sit on the renderer's own node: MeshSlicer looks for both on the node
    // it is given and cuts nothing if one is lacking.
    renderer->GetNode()->GetComponent<Platform::MeshFilter>()->SetSharedMesh(PictureMesh(*sprite));
    Platform::Node* node = renderer->GetNode();
    const glm::vec3 at = node->LocalPosition(), scale = node->LocalScale();
    node->SetLocalPosition({pattern.Position(), at.z});
    node->SetLocalEulerAngles({0.0f, 0.0f, pattern.Rotation()});
    node->SetLocalScale({pattern.Scale(), pattern.Scale(), scale.z});

    // The line has to be in the container before the group goes to the renderer on the next line.
    CutSpriteLines::Append(*m_splineContainer, m_points.front(), m_points.back());
    m_splineGroupRenderer->SetSplineGroupTemplate(m_splineGroup.Get());
    m_splineGroupTracer->SetData(*m_scene);
    if (Platform::Node* knife = m_cursorSource.Get()) knife->SetActive(false);

    TraceLine::TraceLineTaskController* events = m_traceLineTaskController.Get();
    events->OnStart = [this] { m_workVoicePlayer->Stop(); };
    events->OnStepComplete = [this](int step) { Cut(step); };
    events->OnCompleteTask = [this] { AnswerAsync().Forget(); };
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
}

void CutSprite2Controller::Cut(int step) {
    // Kept so that AnswerAsync can pass the number that follows: after Cut(0) it calls Cut(1).
    m_step = step;
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    Platform::MeshRenderer* picture = m_meshRenderer.Get();
    // Slicing destroys the picture's node and with it this renderer, so a later call ends here,
    // having only stopped the voice and played the sound.
    if (!picture) return;
    // The row's line is in the line container's frame; the cut plane is taken there too, so a screen
    // that moves or scales the work still cuts along the line the child followed.
    Platform::Node* frame = m_splineContainer->GetNode();
    // The centre is carried over as a point and the perpendicular as a direction, because moving
    // the frame must shift the plane but not tilt it.
    const glm::vec3 position = frame->TransformPoint(glm::vec3(m_centerPoint, 0.0f));
    const glm::vec3 up = frame->TransformDirection(glm::vec3(m_perpendicular, 0.0f));
    // Read before the slice, as the node they come from no longer exists after it.
    const int order = picture->sortingOrder(), layer = picture->GetNode()->Layer();
    // The cut face gets no material: the picture is a flat quad, so its cut is a line without
    // area.
    const MeshSlicer::Halves halves = MeshSlicer::Slice(picture->GetNode(), position, up, nullptr);

    Platform::Sequence parting = Platform::Sequence::Create();
    int k = 0;
    for (Platform::Node* half : {halves.upper, halves.lower}) {
        // The first direction belongs to the upper half, the second to the lower. If the list is
        // too short, the half gets a zero offset and stays where it is.
        const glm::vec2 away = k < static_cast<int>(m_perpendiculars.size()) ? m_perpendiculars[static_cast<size_t>(k)] : glm::vec2(0.0f);
        // Counted before the test for a missing half, so that the lower half keeps index 1 even if
        // there is no upper one.
        ++k;
        if (!half) continue;
        if (auto* collider = half->GetComponent<Platform::MeshCollider>()) {
            // The list shares ownership of the half's mesh, which therefore outlives the collider
            // destroyed next.
            m_halfMeshes.push_back(collider->sharedMesh());
            Platform::DestroyImmediate(collider);
        }
        // Without collider and rigid body, physics has no hold on the half and the tween alone
        // moves it.
        if (auto* body = half->GetComponent<Platform::Rigidbody>()) Platform::DestroyImmediate(body);
        half->SetParent(GetNode(), true);
        half->SetLayer(layer);
        half->GetComponent<Platform::MeshRenderer>()->SetSortingOrder(order);
        m_halves.emplace_back(half);
        // Read after the new parent is set, because the tween works in local coordinates. With the
        // default 0.125, a direction of (0, 1) ends 0.125 above this position.
        const glm::vec3 from = half->LocalPosition();
        parting.Join(Platform::DOLocalMove(half, from + glm::vec3(away * m_moveEndValue, 0.0f), m_moveDuration).SetEase(m_moveEase));
    }
    m_parting = Platform::SetLink(parting, this);
}

Platform::Task<> CutSprite2Controller::AnswerAsync() {
    auto block = TapBlocker::Block("CutSprite2.Answer");
    // Makes sure the picture is cut by the time the answer is given; if a step has already cut it,
    // this adds only the sound.
    Cut(m_step + 1);
    CutSpriteLines::HideGuide(m_splineGroupRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::CutSprite::CutSprite2
