#pragma once
#include <array>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCreateShape/Scripts/WisdomCreateShape1/CreateShapeParts.h"

namespace MyProject {
class IWorkMixScene;
enum class CommonSpriteColorType : int;
}  // namespace MyProject

namespace MyProject::WisdomCreateShape1 {

// A sample shape made of two pieces and three pieces offered: the child taps the two that make it. A wrong
// piece is a miss; once both right ones are tapped they fly onto the sample and grow to its size.
class WisdomCreateShape1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The colour of a task's shapes, by task id.
    static const std::array<CommonSpriteColorType, 5> COLOR_TYPES;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Shape> m_sampleShape;
    // Shares the sample's place and scale, so a piece laid on its cells' middle covers them.
    Platform::Ref<Platform::Node> m_pieceParent;
    std::vector<Platform::Ref<ShapeButton>> m_shapeButtons;
    float m_layoutSpacing = 1.0f;
    // The sample's scale by its width from 3 squares.
    std::vector<float> m_scales;
    // The pieces' size before they grow onto the sample, as a share of the sample's: near enough to it
    // that a piece reads as the same squares.
    float m_buttonScale = 0.85f;
    // The end's hop of the pieces laid on the sample, played with the sample's own so they hop as one.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS(WisdomCreateShape1Controller, m_sampleShape, m_pieceParent, m_shapeButtons, m_layoutSpacing, m_scales, m_buttonScale,
                    m_tweenSpriteCorrect)

    // The buttons holding the first and the second right piece, and the wrong one.
    ShapeButton* RightButton(int k) const { return m_right[static_cast<size_t>(k)]; }
    ShapeButton* WrongButton() const { return m_wrong; }

private:
    Platform::Task<> AnswerAsync(ShapeButton* button, int piece);
    Platform::Task<> PlayCorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    ShapeData m_sample{0, 0, {}};
    std::array<ShapeButton*, 2> m_right{};
    ShapeButton* m_wrong = nullptr;
    // The right pieces (0, 1) not yet tapped.
    std::vector<int> m_waiting;
};

}  // namespace MyProject::WisdomCreateShape1
