#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
class WorkTrumpPattern1Master;
class WorkTrumpSpriteMaster;
}  // namespace MyProject

namespace MyProject::TrumpPattern {

// Card works that teach the suits' names by voice: every answer tap says the suit of what was tapped.
// The row's "rule": tap the card of the named suit ("named"), the two cards of one suit ("suit_pair"), every
// card once, none of it wrong ("touch"), or the name of the shown card's suit among name buttons
// ("name"). Cards show their suit's name on a label that pops when tapped.
class TrumpPatternSpokenSuitController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task shows: the cards in screen order (for "name" the one shown card), the places that
    // are right, the suit asked for, and for "name" the suits of the buttons in screen order.
    struct Draw {
        std::vector<const WorkTrumpSpriteMaster*> cards;
        std::vector<size_t> right;
        TrumpType suit = TrumpType::NONE;
        std::vector<TrumpType> choices;
    };
    // The cards by the rule, through the work scene's value picker and the run's suit picker.
    static Draw DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row, std::span<const WorkTrumpSpriteMaster* const> cards);
    // InvalidOperationException naming the table and task of the first row the rule cannot play: a
    // count the screen cannot hold (beyond maxCards cards, or name buttons), or a table too small for
    // the row: too few cards of the other suits ("named"), of a suit for a pair or of the suits to
    // show ("suit_pair", "touch"), or of a suit to ask ("name").
    static void Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                      std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards);

    // The card source of the grid or the row of cards, with its suit label.
    Platform::Ref<SetSpriteComponent> m_trumpButtonSource;
    glm::vec2 m_layoutSpacing{2.4f, 3.0f};
    LayoutArea m_maxColumnRowData{3, 2};
    // "name": the shown card and the name button source.
    Platform::Ref<SetSpriteComponent> m_trumpButton;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    // "name": the most buttons the column holds.
    int m_maxChoices = 4;

private:
    struct Screen;
    Platform::Task<> AnswerCardAsync(std::shared_ptr<Screen> screen, size_t index);
    Platform::Task<> AnswerNameAsync(std::shared_ptr<Screen> screen, size_t index);

public:
    PLATFORM_FIELDS(TrumpPatternSpokenSuitController, m_trumpButtonSource, m_layoutSpacing, m_maxColumnRowData, m_trumpButton, m_choiceButtonSource,
                    m_maxChoices)
};

}  // namespace MyProject::TrumpPattern
