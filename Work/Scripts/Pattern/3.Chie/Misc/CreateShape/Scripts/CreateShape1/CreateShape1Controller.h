#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/ShapeVertex.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::CreateShape::CreateShape1 {

// A picture of a triangular or square thing, turned and scaled, and three or four handles stacked on
// one point: the child drags them apart into a closed shape, judged at every release; right when the
// shape holds the picture's whole outline. A shape that does not is not yet right, never a miss.
// The row's table "tasks"; its title cases "triangle" and "square" take the picture's name as {name}.
class CreateShape1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    struct Data {
        int VertexCount;
        float OffsetY;
    };
    static Data DataOf(ShapeType shapeType);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ShapeVertex*>& Vertices() const { return m_vertices; }
    ShapeType GetShapeType() const { return m_shapeType; }
    // The picture's outline in the handles' coordinates: the host sets the task below the screen's
    // centre, so the outline's world points are taken into the handles' parent.
    std::vector<glm::vec2> Outline() const;
    // Whether the handles' shape now holds the outline.
    bool IsEnclosed() const;

private:
    void LayoutLines();
    Platform::Task<> CheckAsync();

    Platform::Ref<ShapeVertex> m_shapeVertexSource;
    Platform::Ref<Platform::LineRenderer> m_lineRendererSource;
    Platform::Ref<Platform::Node> m_shapeParent;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRenderer;
    Platform::Ref<Platform::PolygonCollider2D> m_polygonCollider2D;
    std::vector<CommonSpriteColorType> m_colorTypes;
    glm::vec2 m_shapeVertexStartPosition{};

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    ShapeType m_shapeType = ShapeType::NONE;
    std::vector<ShapeVertex*> m_vertices;
    std::vector<Platform::LineRenderer*> m_lines;

public:
    PLATFORM_FIELDS(CreateShape1Controller, m_shapeVertexSource, m_lineRendererSource, m_shapeParent, m_shapeSpriteRenderer, m_polygonCollider2D,
                    m_colorTypes, m_shapeVertexStartPosition)
};

}  // namespace MyProject::CreateShape::CreateShape1
