#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/Common/HiddenPartDraw.h"

namespace MyProject {
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::SelectHiddenPart::SelectHiddenPart1 {

// A sample picture with one side under a cover, and two buttons that show that side of two pictures of
// the pattern; the button of the sample's picture is right, and its cover then shrinks away. The covers
// and the button sources are listed by side (LEFT, UP, RIGHT, DOWN). Tables "tasks" and "patterns".
class SelectHiddenPart1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CHOICE_COUNT = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int CorrectIndex() const { return m_correctIndex; }

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtonSources;
    std::vector<Platform::Ref<Platform::Node>> m_covers;
    glm::vec2 m_layoutSpacing{3.4f, 2.9f};
    PLATFORM_FIELDS(SelectHiddenPart1Controller, m_sampleSpriteRenderer, m_spriteButtonSources, m_covers, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton);

    IWorkMixScene* m_scene = nullptr;
    int m_correctIndex = 0;
    Platform::Node* m_cover = nullptr;
};

}  // namespace MyProject::SelectHiddenPart::SelectHiddenPart1
