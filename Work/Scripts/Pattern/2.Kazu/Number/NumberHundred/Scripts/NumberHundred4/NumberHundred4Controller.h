#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/ScrollRect.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberHundred::NumberHundred4 {

// The numbers 1 to the row's last on a line longer than the screen, scrolled sideways; the child finds
// the row's asked number and taps it.
class NumberHundred4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    int Asked() const { return m_asked; }

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);
    // The ticks, numbers and bar are world pieces the viewport's canvas mask cannot clip: what lies
    // outside the viewport is hidden, and the bar is cut to it.
    void ClipToViewport();

    Platform::Ref<Platform::SpriteRenderer> m_numberLineSource;
    Platform::Ref<Platform::SpriteRenderer> m_lineBar;
    Platform::Ref<ClickableCharacterText> m_numberButtonSource;
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<Platform::Node> m_dragTutorialStartComponent;
    Platform::Ref<Platform::Node> m_dragTutorialEndComponent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_numberButtonLayoutSpacing = 160.0f;
    PLATFORM_FIELDS(NumberHundred4Controller, m_numberLineSource, m_lineBar, m_numberButtonSource, m_scrollRect, m_dragTutorialStartComponent,
                    m_dragTutorialEndComponent, m_dragTutorial, m_numberButtonLayoutSpacing)

    IWorkMixScene* m_scene = nullptr;
    std::vector<ClickableCharacterText*> m_buttons;
    std::vector<Platform::SpriteRenderer*> m_ticks;
    float m_barLeft = 0, m_barRight = 0;  // the whole bar, local to its parent
    int m_asked = 0;
};

}  // namespace MyProject::NumberHundred::NumberHundred4
