#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace Platform {
class Mesh;
class Sprite;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class WorkCutSprite2PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::CutSprite::CutSprite2 {

// The knife cut: one guide line crosses a catalogue picture drawn as a mesh, and the child drags the
// knife along it; when the line is done the picture is cut in two along it and the halves slide apart.
// Nothing is a miss. Tables "tasks" (WorkTaskPatternMaster) and "patterns" (WorkCutSprite2PatternMaster).
class CutSprite2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Every task names patterns in the table, each with its picture in the catalogue, a scale above 0 and
    // a line the child can follow. MasterDataException naming table, task and pattern.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<WorkCutSprite2PatternMaster>& patterns, const std::string& patternsName);
    // A quad of the sprite's size about its pivot, its texture coordinates over the sprite's part of the
    // texture, facing the camera.
    static std::shared_ptr<Platform::Mesh> PictureMesh(const Platform::Sprite& sprite);

    SplineGroup::SplineGroupRenderer* Renderer() const { return m_splineGroupRenderer.Get(); }
    SplineGroup::SplineGroupTracer* Tracer() const { return m_splineGroupTracer.Get(); }
    // The picture until it is cut, then none.
    Platform::MeshRenderer* Picture() const { return m_meshRenderer.Get(); }
    // The upper and the lower half once cut.
    const std::vector<Platform::Ref<Platform::Node>>& Halves() const { return m_halves; }
    const std::vector<glm::vec2>& Perpendiculars() const { return m_perpendiculars; }

    Platform::Ref<SplineGroup::SplineGroup> m_splineGroup;
    Platform::Ref<Platform::MeshRenderer> m_meshRenderer;
    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    Platform::Ref<TraceLine::TraceLineTaskController> m_traceLineTaskController;
    Platform::Ref<SplineGroup::SplineGroupTracer> m_splineGroupTracer;
    Platform::Ref<SplineGroup::SplineGroupRenderer> m_splineGroupRenderer;
    Platform::AssetRef<Platform::Material> m_materialSource;
    Platform::Ref<Platform::Node> m_cursorSource;
    float m_moveEndValue = 0.125f;
    float m_moveDuration = 0.5f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;

private:
    void Cut(int step);
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::shared_ptr<Platform::Material> m_material;
    std::vector<glm::vec2> m_points;
    glm::vec2 m_centerPoint{0.0f};
    glm::vec2 m_perpendicular{0.0f};
    std::vector<glm::vec2> m_perpendiculars;
    int m_step = 0;
    std::vector<Platform::Ref<Platform::Node>> m_halves;
    std::vector<std::shared_ptr<Platform::Mesh>> m_halfMeshes;
    Platform::Sequence m_parting;

public:
    PLATFORM_FIELDS(CutSprite2Controller, m_splineGroup, m_meshRenderer, m_splineContainer, m_traceLineTaskController, m_splineGroupTracer,
                    m_splineGroupRenderer, m_materialSource, m_cursorSource, m_moveEndValue, m_moveDuration, m_moveEase)
};

}  // namespace MyProject::CutSprite::CutSprite2
