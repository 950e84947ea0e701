#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class WorkSelectOverlap1Master;
class WorkSelectOverlap1PatternMaster;
}  // namespace MyProject

namespace MyProject::SelectOverlap1 {

// Three pictures lie in a pile, each pushed towards its own side and turned by its own angle; the child
// taps, among three picture buttons, the one at the layer the title asks (bottom, middle or top). The
// sorting order of a picture is its layer.
class SelectOverlap1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The nine places of a 3 x 3 grid around the pile's centre.
    enum class PositionType { LEFT_TOP = 0, TOP, RIGHT_TOP, LEFT, CENTER, RIGHT, LEFT_BOTTOM, BOTTOM, RIGHT_BOTTOM };
    // The unit offset of a place; ArgumentOutOfRangeException naming "positionType" for any other value.
    static glm::vec2 GetLocalPosition(PositionType positionType);
    // The sides the three pictures of a pile are pushed to, one set drawn per task.
    static const std::array<std::array<PositionType, 3>, 4>& PositionSets();

    static constexpr int kLayers = 3;
    using Pictures = std::vector<const WorkSelectOverlap1PatternMaster*>;

    // The pictures for layers 0, 1 and 2 of picture set typeId, drawn in turn: each of a colour not
    // chosen yet, with a lowest layer no above its own and not below the highest lowest layer chosen
    // so far. Empty when a layer is left without a candidate.
    static Pictures DrawPile(std::span<const WorkSelectOverlap1PatternMaster> pictures, int typeId);
    // Refuses, naming path and the task, a row whose layers are not 0 to 2 or whose picture set could
    // leave a layer of some pile without a picture, however the earlier layers were drawn.
    static void Check(const std::string& path, std::span<const WorkSelectOverlap1Master> tasks,
                      std::span<const WorkSelectOverlap1PatternMaster> pictures);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The asked layer of the task; the three pile renderers as they were made.
    int CorrectSortingOrder() const { return m_correctSortingOrder; }
    const std::vector<Platform::SpriteRenderer*>& PileRenderers() const { return m_pileRenderers; }

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRendererSource;
    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    float m_sampleLocalPositionDistance = 0.8f;
    std::vector<float> m_sampleLocalAngles;

private:
    Platform::Task<> AnswerAsync(bool isCorrect, SpriteButtonWithCheckmark* spriteButton);

    IWorkMixScene* m_scene = nullptr;
    int m_correctSortingOrder = 0;
    std::vector<Platform::SpriteRenderer*> m_pileRenderers;

public:
    PLATFORM_FIELDS(SelectOverlap1Controller, m_sampleSpriteRendererSource, m_spriteButtons, m_sampleLocalPositionDistance, m_sampleLocalAngles)
};

}  // namespace MyProject::SelectOverlap1
