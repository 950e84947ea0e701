#pragma once
#include <memory>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceDrawer.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

namespace ShownChoice {
struct Question;
}  // namespace ShownChoice

// A thing shown, dressed by the template's drawer, and answer buttons stacked in a column in strong random
// colours under the row's title: tap the one that tells it. The row says whether the first choice stands on
// top or at the bottom ("first_at_bottom") and what a tap reads ("read_tapped": the tapped button's voices, right
// or wrong, while the button hops or shakes; or "right_only": a right one's while its label hops, a wrong
// button only shaking). The shown thing hops or shakes with every answer.
class ShownChoiceController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The buttons in choice order; empty before the set-up.
    const std::vector<ChoiceButtonComponent*>& Choices() const { return m_choices; }
    // What the drawer dressed to hop or shake; empty before the set-up.
    const std::vector<const Platform::Component*>& Shown() const { return m_shownTargets; }
    // The right choice's index; -1 before the set-up.
    int CorrectIndex() const { return m_correctIndex; }
    // The family's record of the question, as a result cell reads it; nullptr before the set-up or for another
    // family's record.
    template <class Record>
    const Record* Asked() const {
        const auto data = std::dynamic_pointer_cast<const ChoiceIndexResultData<Record>>(m_forced.ForceCorrectData());
        return data ? &data->SetupData() : nullptr;
    }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<ShownChoice::Question> question, int index);

    Platform::Ref<Platform::Component> m_shown;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_drawer;
    std::vector<ChoiceButtonComponent*> m_choices;
    std::vector<const Platform::Component*> m_shownTargets;
    int m_correctIndex = -1;
    ComprehensionTestWorkPatternSetupReturnData m_forced;

public:
    PLATFORM_FIELDS(ShownChoiceController, m_shown, m_choiceButtonSource, m_drawer)
};

}  // namespace MyProject
