/*
 * Declares a picture exercise as a component whose setup and answer both run as coroutines. The
 * references and layout numbers named in PLATFORM_FIELDS are its configuration, while the scene,
 * the draw and the picture list are runtime state kept out of that list. The const accessors hand
 * this state out by reference, so what they return must not be used after the controller is gone.
 */
#pragma once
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
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePatternDraw.h"

namespace MyProject::SelectPattern8 {

// Pictures of one thing that all carry the named pattern, or all but one; the child answers with the
// same or the different button whether every picture carries it.
class SelectPattern8Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SamePattern::Needs Needs();

    const SamePattern::Pick& Drawn() const { return m_pick; }
    const SamePattern::AllOrOne& Shown() const { return m_shown; }
    const std::vector<SpriteButtonWithCheckmark*>& Pictures() const { return m_pictures; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    glm::vec2 m_layoutSpacing{2.9f, 2.8f};
    LayoutArea m_maxColumnRowData{4, 2};
    // The names are repeated by hand, so a field that is added or renamed above has to be changed
    // here as well.
    PLATFORM_FIELDS(SelectPattern8Controller, m_spriteButtonSource, m_sameButton, m_differentButton, m_layoutSpacing, m_maxColumnRowData)

private:
    // The verdict arrives already decided, so the tapped button is needed only as a component.
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button);

    // Null until it is assigned, so nothing may use it before then.
    IWorkMixScene* m_scene = nullptr;
    SamePattern::Pick m_pick;
    SamePattern::AllOrOne m_shown;
    std::vector<SpriteButtonWithCheckmark*> m_pictures;
};

}  // namespace MyProject::SelectPattern8
