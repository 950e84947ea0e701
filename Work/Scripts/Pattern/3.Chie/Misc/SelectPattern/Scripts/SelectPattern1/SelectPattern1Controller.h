#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectPattern1 {

// A picture of a thing at the left and one at the right, the same picture or two patterns of it; the
// child answers with the same or the different button.
class SelectPattern1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectPattern::Needs Needs();

    // The second picture of a different pair: another picture of the group, of another pattern unless
    // the first shows none (then any other picture).
    static const PatternSpriteMaster* Second(const std::vector<const PatternSpriteMaster*>& candidates, const PatternSpriteMaster* first);

    // The left and the right picture shown.
    const PatternSpriteMaster* Shown(size_t side) const { return m_shown.at(side); }
    bool IsSame() const { return m_isSame; }

    // The left and the right picture holders.
    std::vector<Platform::Ref<Platform::Node>> m_spriteParents;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    PLATFORM_FIELDS(SelectPattern1Controller, m_spriteParents, m_sameButton, m_differentButton)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, bool saysSame);

    IWorkMixScene* m_scene = nullptr;
    std::vector<const PatternSpriteMaster*> m_shown;
    std::vector<const Platform::Component*> m_pictures;
    bool m_isSame = false;
};

}  // namespace MyProject::SelectPattern1
