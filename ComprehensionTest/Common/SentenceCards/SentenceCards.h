#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/SentenceCards/SentenceCardsDrawer.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

namespace SentenceCards {

// What a finder reads of the cards on screen: the buttons in choice order, their sentences, the right one.
struct ShownQuestion {
    std::vector<Platform::Node*> choices;
    std::vector<std::string> texts;
    int correctIndex = -1;
};

struct Question;

}  // namespace SentenceCards

// Cards of a picture and a sentence each, from the template's drawer: tap the card whose sentence is right.
// A tap is judged by the card tapped. A right one turns red and hops while its row is read; the tapped
// card hops or shakes, or only its picture where the level row sets "tween_picture".
class SentenceCardsController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    SentenceCards::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<SentenceCards::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::Component> m_drawer;
    std::shared_ptr<SentenceCards::Question> m_question;

public:
    PLATFORM_FIELDS(SentenceCardsController, m_choiceButtonSource, m_drawer)
};

}  // namespace MyProject
