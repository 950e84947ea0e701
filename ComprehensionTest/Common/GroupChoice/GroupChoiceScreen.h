#pragma once
#include <memory>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceDrawer.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

namespace GroupChoice {
struct Question;
}  // namespace GroupChoice

// Groups from the template's drawer on buttons in a row: tap the right group. Groups of pictures on picture
// buttons are scaled by the largest layout; a drawer that dresses its own buttons keeps their size. A tap reads the tapped group's voice, right or wrong. The row says whether each group carries
// its label ("pair_labels") and which faces the buttons wear ("faces": light, or strong with a white or dark
// label).
class GroupChoiceController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The picture buttons in choice order; empty before the set-up and where the drawer dresses its own buttons.
    const std::vector<MultipleSpriteChoiceButton*>& Buttons() const { return m_buttons; }
    // Every button in choice order, whatever it shows; empty before the set-up.
    const std::vector<Platform::Component*>& Choices() const { return m_choices; }
    // The right choice's index; -1 before the set-up.
    int CorrectIndex() const { return m_correctIndex; }
    // Whether the groups carry labels; false before the set-up.
    bool Labelled() const { return m_labelled; }
    // The family's record of the question, read back from its result as a result cell reads it; nullptr before
    // the set-up or for another family's record.
    template <class Record>
    const Record* Asked() const {
        const auto data = std::dynamic_pointer_cast<const ChoiceIndexResultData<Record>>(m_forced.ForceCorrectData());
        return data ? &data->SetupData() : nullptr;
    }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<GroupChoice::Question> question, int index);

    // A picture button, or the button a drawer dresses itself.
    Platform::Ref<Platform::Component> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_drawer;
    float m_layoutSpacing = 5.5f;
    // By the largest layout size - 1.
    std::vector<float> m_scales;
    std::vector<MultipleSpriteChoiceButton*> m_buttons;
    std::vector<Platform::Component*> m_choices;
    int m_correctIndex = -1;
    bool m_labelled = false;
    ComprehensionTestWorkPatternSetupReturnData m_forced;

public:
    PLATFORM_FIELDS(GroupChoiceController, m_choiceButtonSource, m_drawer, m_layoutSpacing, m_scales)
};

}  // namespace MyProject
