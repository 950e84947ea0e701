/*
 * Holds the scene references, layout values and running state for a question with two rockets and
 * two stars. SetupAsync fills the private state, and AnswerAsync then reads it each time a star
 * reports a hit.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorRocket.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/ColorStar.h"

namespace MyProject {

class IWorkMixScene;

namespace SelectColor5 {

// Two rockets of two colours in one column, two spinning stars of the same colours in another; the
// child flies each rocket into the star of its colour.
class SelectColor5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectColor::RowNeeds Needs();

    // Both parents have their x mirrored on even task numbers, so their placed positions describe
    // the odd ones.
    Platform::Ref<Platform::Node> m_colorRocketParent;
    Platform::Ref<Platform::Node> m_colorStarParent;
    // Templates that SetupAsync clones twice each; the clones are what gets a colour.
    Platform::Ref<ColorRocket> m_colorRocketSource;
    Platform::Ref<ColorStar> m_colorStarSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Passed to Clone as the distance between the two copies, separately for rockets and stars.
    float m_rocketLayoutSpacing = 3.6f;
    float m_starLayoutSpacing = 3.6f;
    PLATFORM_FIELDS(SelectColor5Controller, m_colorRocketParent, m_colorStarParent, m_colorRocketSource, m_colorStarSource, m_dragTutorial,
                    m_rocketLayoutSpacing, m_starLayoutSpacing)

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    // The first rocket carries the asked colour, and the drag hint starts from it.
    std::vector<ColorRocket*> m_rockets;
    std::vector<ColorStar*> m_stars;
    // Goes from 0 to 2; reaching 2 completes the question.
    int m_deliveredCount = 0;
};

}  // namespace SelectColor5
}  // namespace MyProject
