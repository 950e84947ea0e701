#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpritePanel.h"

namespace MyProject {

class ILoadableSprite;
class IWorkMixScene;
class WorkMixPatternSetupData;

// Two panels of the same pictures at the same places, the right one differing at one place; a tap on
// that place on either side is the answer, any other place one miss. The caller draws the pictures and
// the place; the core lays out both sides, sets its title and judges. Its tables have one entry for up
// to four pictures and one for more.
class SpotTheDifferenceSpriteCoreController final : public Sorvel::CacheableBehaviour {
public:
    // Completes when both sides are built and the title is set; a caller may set its own title after.
    Platform::Task<> SetupAsync(WorkMixPatternSetupData setupData, int count, int correctIndex,
                                std::vector<const ILoadableSprite*> correctSpriteMasters, std::vector<const ILoadableSprite*> incorrectSpriteMasters,
                                float scaleRate, float layoutSpacingRate);

    // The table entry a count uses.
    static int EntryOf(int count) { return count > 4 ? 1 : 0; }

    SpotTheDifferenceSprite::SpritePanel* LeftPanel() const { return m_leftSpritePanel.Get(); }
    SpotTheDifferenceSprite::SpritePanel* RightPanel() const { return m_rightSpritePanel.Get(); }

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* selectSpriteButton, SpriteButtonWithCheckmark* otherSpriteButton);

    int m_correctIndex = 0;
    IWorkMixScene* m_scene = nullptr;

    Platform::Ref<SpotTheDifferenceSprite::SpritePanel> m_leftSpritePanel;
    Platform::Ref<SpotTheDifferenceSprite::SpritePanel> m_rightSpritePanel;
    std::vector<float> m_scales{0.625f, 0.5f};
    std::vector<glm::vec2> m_layoutSpacings{{1.289063f, 1.289063f}, {1.03125f, 1.03125f}};
    std::vector<LayoutArea> m_maxColumnRowDatas{{2, 2}, {3, 3}};
    std::vector<glm::vec2> m_checkMarkPositions{{1.0f, -1.0f}, {0.75f, -0.75f}};

public:
    PLATFORM_FIELDS(SpotTheDifferenceSpriteCoreController, m_leftSpritePanel, m_rightSpritePanel, m_scales, m_layoutSpacings, m_maxColumnRowDatas,
                    m_checkMarkPositions)
};

}  // namespace MyProject
