#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/VectorTessellator.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/PieceComponent.h"

namespace Platform {
class Mesh;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::JigsawPuzzle {

// One task of the generated jigsaw: the task's picture cut into its grid of pieces, scattered around
// its outlined slots within the area m_layoutSize (centred on the root), none over another. A piece
// dropped with its own slot nearest under it snaps in for good, and a loose piece left lying on that slot
// goes back to where it lay at the start; with every piece in, the finish button pops in and ends the task. Nothing is a miss. The row's tables "tasks" (WorkJigsawPuzzle2Master) and
// "patterns" (WorkJigsawPuzzle2PatternMaster).
class JigsawPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The cut's fineness, in picture space (the picture is the unit square).
    static constexpr Platform::TessellationOptions kTessellation{.stepDistance = 100.0f, .maxCordDeviation = 0.05f,
                                                                 .maxTanAngleDeviation = 0.05f, .samplingStepSize = 0.1f};
    // Room kept between loose pieces and round the picture, in picture pixels.
    static constexpr float kScatterGap = 12.0f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void OnDestroy() override;

    // In generation order; slot i is piece i's.
    const std::vector<PieceComponent*>& Pieces() const { return m_pieceComponents; }
    const std::vector<DropComponent*>& Slots() const { return m_dropComponents; }
    ButtonEvent* ClearButton() const { return m_clearButton.Get(); }
    Platform::Node* Root() const { return m_root.Get(); }
    glm::vec2 LayoutSize() const { return m_layoutSize; }
    float SortingOrderSpacing() const { return m_sortingOrderSpacing; }

private:
    void OnPointerDown(PieceComponent* piece);
    void OnCorrect(int index, DropComponent* slot);
    Platform::Task<> FinishAsync();

    Platform::Ref<Platform::Node> m_parent;
    Platform::AssetRef<Platform::Material> m_materialSource;
    Platform::Ref<PieceComponent> m_pieceComponentSource;
    Platform::Ref<Platform::LineRenderer> m_pieceLineRendererSource;
    Platform::Ref<Platform::LineRenderer> m_sampleRendererSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<ButtonEvent> m_clearButton;
    Platform::Ref<Platform::Node> m_root;
    float m_maxDistance = 10.0f;
    glm::vec2 m_layoutSize{0.0f};
    float m_sortingOrderSpacing = 0.1f;

    std::shared_ptr<Platform::Material> m_material;
    std::vector<std::shared_ptr<Platform::Mesh>> m_meshes;
    IWorkMixScene* m_scene = nullptr;
    std::vector<PieceComponent*> m_pieceComponents;
    std::vector<DropComponent*> m_dropComponents;
    std::vector<PieceComponent*> m_unplacedPieceComponents;
    std::vector<PieceComponent*> m_placedPieceComponents;
    // Where each piece lay at the start, in generation order, and one grid cell of the picture.
    std::vector<glm::vec2> m_homes;
    glm::vec2 m_cellSize{0.0f};
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    bool m_isFinishing = false;

public:
    PLATFORM_FIELDS(JigsawPuzzle1Controller, m_parent, m_materialSource, m_pieceComponentSource, m_pieceLineRendererSource,
                    m_sampleRendererSource, m_dropComponentSource, m_tweenSpriteCorrect, m_clearButton, m_root, m_maxDistance, m_layoutSize,
                    m_sortingOrderSpacing)
};

}  // namespace MyProject::JigsawPuzzle
