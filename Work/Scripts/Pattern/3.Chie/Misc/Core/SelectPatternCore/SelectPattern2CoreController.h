#pragma once
#include <optional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class ILoadableSprite;
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::SelectPattern2Core {

// A sample picture over picture buttons on a layout; the child taps every button that shows the
// sample. Rows are told apart by instance: a caller that wants several right buttons puts the right
// row into the list several times. The caller shuffles, sets the title after the setup, and keeps the
// rows alive for the task; from the setup on the core judges every tap and answers the host.
class SelectPattern2CoreController final : public Sorvel::CacheableBehaviour {
public:
    // The list must hold the right row (else the set-up fails naming it). Fails when a picture or a
    // layout does not load.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctPatternSpriteMaster,
                                std::vector<const ILoadableSprite*> patternSpriteMasters);

    const std::vector<const ILoadableSprite*>& SpriteMasters() const { return m_spriteMasters; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }
    // The places of the right row not found yet.
    const std::vector<int>& ToFind() const { return m_correctIndices->Indices(); }

    Platform::Ref<SpriteButton> m_spriteButtonSample;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_layoutSpacing = 3.0f;
    LayoutArea m_maxColumnRowData{4, 2};

private:
    IWorkMixScene* m_scene = nullptr;
    std::vector<const ILoadableSprite*> m_spriteMasters;
    const ILoadableSprite* m_correctSpriteMaster = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    std::optional<CorrectIndices> m_correctIndices;

public:
    PLATFORM_FIELDS(SelectPattern2CoreController, m_spriteButtonSample, m_spriteButtonSource, m_tweenSpriteCorrect, m_layoutSpacing,
                    m_maxColumnRowData)
};

}  // namespace MyProject::SelectPattern2Core
