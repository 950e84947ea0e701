#pragma once
#include <optional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectPattern11 {

// Pictures of one thing on a layout, all one picture or one of them another; the child answers with the
// same or the different button whether all are the same.
class SelectPattern11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // A task shows at most the layout limit's pictures.
    SelectPattern::Needs Needs() const;

    // The rows shown, the place of the other picture (none when all are the same).
    struct Draw {
        std::vector<const PatternSpriteMaster*> shown;
        std::optional<size_t> odd;
    };
    static Draw DrawPictures(const std::vector<const PatternSpriteMaster*>& candidates, int total, bool isSame);

    const Draw& Drawn() const { return m_draw; }
    const std::vector<SpriteButtonWithCheckmark*>& Pictures() const { return m_pictures; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    glm::vec2 m_layoutSpacing{2.9f, 2.8f};
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectPattern11Controller, m_spriteButtonSource, m_sameButton, m_differentButton, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, bool saysSame);

    IWorkMixScene* m_scene = nullptr;
    Draw m_draw;
    std::vector<SpriteButtonWithCheckmark*> m_pictures;
};

}  // namespace MyProject::SelectPattern11
