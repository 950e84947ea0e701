#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/IndexPoint.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/BasketSpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/Sphere.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::EraseSphere::EraseSphere1 {

// One try of the stage: the sample blocks, the spheres in their basket, and the taps that erase them;
// the remaining spheres forming the sample answer the task.
class EraseSphere1CoreController final : public Sorvel::CacheableBehaviour {
public:
    // Builds the try; isPlayEnter leaves the spheres invisible for the entrance.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int column, int row, int count, std::vector<int> cells,
                                std::vector<int> correctCells, std::vector<CommonSpriteColorType> colorTypes, IndexPoint indexPoint, bool isPlayEnter,
                                std::function<void()> onClickAllSquares);
    // The spheres' entrance, taps blocked while it plays.
    Platform::Task<> OnAfterPlayInAsync();

    // The cells after erasing clickedIndex: it empties and every cell above it in its column drops one row.
    static std::vector<int> Erase(const std::vector<int>& cells, int clickedIndex, int column, int row, IndexPoint indexPoint);

    const std::vector<Sphere*>& Squares() const { return m_squares; }
    const std::vector<int>& Cells() const { return m_cells; }

    Platform::Ref<Sphere> m_spherePrefab;
    Platform::Ref<Platform::Node> m_squareParent;
    Platform::Ref<Platform::SpriteRenderer> m_correctBlockSource;
    std::vector<Platform::Ref<WisdomFallShape1::BasketSpriteRenderer>> m_basketSpriteRenderers;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    std::vector<Platform::Ref<Platform::Node>> m_scaleBases;
    float m_moveDuration = 0.25f;
    Platform::Ease m_moveEase = Platform::Ease::OutBounce;
    float m_layoutSpacing = 1.0f;
    float m_fadeInDuration = 0.5f;
    float m_moveInEndValue = 1.4f;
    float m_moveInDuration = 0.75f;
    float m_basketPositionY = -0.025f;
    float m_basketSize = 1.4f;
    glm::vec2 m_basketSizeOffset{0.5f, 0.5f};
    std::vector<float> m_scales;
    PLATFORM_FIELDS(EraseSphere1CoreController, m_spherePrefab, m_squareParent, m_correctBlockSource, m_basketSpriteRenderers, m_tweenSpriteCorrects,
                    m_scaleBases, m_moveDuration, m_moveEase, m_layoutSpacing, m_fadeInDuration, m_moveInEndValue, m_moveInDuration,
                    m_basketPositionY, m_basketSize, m_basketSizeOffset, m_scales)

private:
    Platform::Task<> TapAsync(Sphere* sphere);

    IWorkMixScene* m_scene = nullptr;
    int m_column = 0;
    int m_row = 0;
    IndexPoint m_indexPoint;
    std::vector<Sphere*> m_squares;
    std::vector<Sphere*> m_standing;
    std::vector<int> m_cells;
    std::vector<int> m_correctCells;
    std::function<void()> m_onClickAllSquares;
    Platform::CancellationTokenSource m_cancellation;
};

}  // namespace MyProject::EraseSphere::EraseSphere1
