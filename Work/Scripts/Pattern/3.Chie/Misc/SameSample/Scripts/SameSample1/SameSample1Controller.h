#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Scripts/SameSample1/SameSampleArrangements.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SameSample::SameSample1 {

// A square grid of cells, each bordered, some holding a shape.
class ShapePanel final : public Sorvel::CacheableBehaviour {
public:
    // count cells on a centred grid of column columns; cell i shows shapeSprites[cells[i]] (none for 0).
    void Setup(int column, int count, const Cells& cells, const std::vector<std::shared_ptr<Platform::Sprite>>& shapeSprites, float layoutSpacing,
               float scale);

    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<Platform::SpriteRenderer> m_borderSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteRendererSource;
    PLATFORM_FIELDS(ShapePanel, m_scaleBase, m_borderSpriteRendererSource, m_shapeSpriteRendererSource)
};

// A grid panel tapped as a whole, its checkmark at its lower right corner.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int column, int row, int count, const Cells& cells, const std::vector<std::shared_ptr<Platform::Sprite>>& shapeSprites,
               float layoutSpacing, float scale, std::function<void()> onClick);

    Platform::Ref<ShapePanel> m_shapePanel;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_checkmarkOffset = 0.3f;
    PLATFORM_FIELDS(AnswerButton, m_shapePanel, m_button, m_boxCollider2D, m_tweenCheckmark, m_checkmarkOffset)
};

// A sample grid of shapes and answer panels of the same shapes, only one in the sample's arrangement;
// the child taps it. Table "tasks". A wrong tap is a miss.
class SameSample1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(int index, AnswerButton* panel);

    IWorkMixScene* m_scene = nullptr;
    int m_correctIndex = -1;

    Platform::Ref<ShapePanel> m_sampleShapePanel;
    Platform::Ref<AnswerButton> m_answerButtonSource;
    float m_shapeSpriteLayoutSpacing = 1.4375f;
    glm::vec2 m_answerButtonLayoutSpacing{1.68f, 1.68f};
    std::vector<float> m_scales;
    std::vector<std::string> m_commonLayoutNames;

public:
    PLATFORM_FIELDS(SameSample1Controller, m_sampleShapePanel, m_answerButtonSource, m_shapeSpriteLayoutSpacing, m_answerButtonLayoutSpacing, m_scales,
                    m_commonLayoutNames)
};

}  // namespace MyProject::SameSample::SameSample1
