#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTableUtils2.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberTable::NumberTable11 {

// The child builds the table of two fruits scattered on the field: each row's up button colours one
// more cell, its down button takes the last away, and the count is read aloud. One second after the
// last change a table holding both counts is solved; a wrong one is never a miss.
class NumberTable11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Equal counts may be built.
    static constexpr FruitRowRule RULE{true, FruitRowRule::Choices::None};
    // Seconds after the last change before the table is judged.
    static constexpr float kCheckDelaySeconds = 1.0f;

private:
    void Press(int row, bool isAdd);
    Platform::Task<> ChangeAsync(int row, int count, bool isAdd);
    Platform::Task<> CorrectAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_maxCount = 0;
    std::array<int, 2> m_correctCounts{};
    std::array<int, 2> m_selectedCounts{};
    std::array<std::vector<Platform::SpriteRenderer*>, 2> m_cellSpriteRenderersArray;
    std::vector<TweenSpriteCorrect*> m_shapeSpriteRenderers;
    std::vector<int> m_shapeTypeIndexes;
    std::optional<Platform::CancellationTokenSource> m_cts;

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    // The root of a fruit carries its correct hop; under it the sprite setter and the counting number.
    Platform::Ref<TweenSpriteCorrect> m_shapeSpriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_sampleNumberTextSource;
    std::vector<Platform::Ref<ButtonEvent>> m_upButtons;
    std::vector<Platform::Ref<ButtonEvent>> m_downButtons;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_sampleSpriteRenderers;
    std::vector<Platform::Ref<Platform::Node>> m_parents;
    Platform::Ref<Platform::SpriteRenderer> m_cellSpriteRendererSource;
    Platform::Ref<Platform::SpriteRenderer> m_backgroundSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<Platform::Node> m_offsetTransform;
    float m_shapeLayoutSpacing = 0.0f;
    float m_cellLayoutSpacing = 0.0f;
    PLATFORM_FIELDS(NumberTable11Controller, m_workVoicePlayer, m_shapeSpriteRendererSource, m_sampleNumberTextSource, m_upButtons, m_downButtons,
                    m_sampleSpriteRenderers, m_parents, m_cellSpriteRendererSource, m_backgroundSpriteRendererSource, m_tweenCheckmark, m_tweenJumpSetting,
                    m_offsetTransform, m_shapeLayoutSpacing, m_cellLayoutSpacing)
};

}  // namespace MyProject::NumberTable::NumberTable11
