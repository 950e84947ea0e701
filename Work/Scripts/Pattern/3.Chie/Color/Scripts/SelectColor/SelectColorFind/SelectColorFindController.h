#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkMixScene;
class WorkRow;
class WorkVoicePlayer;

namespace SelectColorFind {

// A grid of colour pictures; the child taps every picture of one colour. The row's "sample" says who
// names it: a swatch of the colour with its "caption" at the left, or a sample picture of that colour.
class SelectColorFindController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // What the row's task table must hold for this screen.
    SelectColor::RowNeeds Needs(const WorkRow& row) const;

    Platform::Ref<Platform::Node> m_color;
    Platform::Ref<Platform::SpriteRenderer> m_colorSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_colorText;
    Platform::Ref<SpriteButton> m_spriteButtonSample;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    int m_maxColumn = 4;
    int m_maxRow = 2;
    PLATFORM_FIELDS(SelectColorFindController, m_color, m_colorSpriteRenderer, m_colorText, m_spriteButtonSample, m_tweenSpriteCorrect,
                    m_spriteButtonSource, m_maxColumn, m_maxRow)

private:
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::optional<CorrectIndices> m_correctIndices;
};

}  // namespace SelectColorFind
}  // namespace MyProject
