#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionHundredPictures.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore32 {

// How many more: the total's pictures and the left number's pictures of another kind face each
// other place by place; the child taps how many are left without a partner.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: one picture stands for the
// row's "step" (a round-ten row counts in tens), the buttons offer the right number and two more up to
// the row's "choices_below" (in steps), the count runs at its "speed" and the title, naming the two
// things, is the row's; the pictures are the row's "pictures" (the catalogue's, or the hundred works'
// bundles of ten, with single ones for what is less than a bundle on a template with one pictures: the
// choices and the count of the extra ones then go by one); the screen is placed by its "screen_scale"
// and "screen_raise".
class NumberAdditionCore32Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType, int step = 1,
                                NumberAdditionHundredPictures::Source source = NumberAdditionHundredPictures::Source::Catalogue);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& TotalSpriteButtons() const { return m_totalSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& LeftSpriteButtons() const { return m_leftSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& TotalOneSpriteButtons() const { return m_totalOneSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& LeftOneSpriteButtons() const { return m_leftOneSpriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_totalNumberParent;
    Platform::Ref<Platform::Node> m_leftNumberParent;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_haText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_yoriText;
    Platform::Ref<Platform::TextBase> m_ooiText;
    float m_spriteButtonLayoutSpacing = 0;
    // Most pictures per row; both rows share the total's grid.
    int m_spriteButtonColumn = 10;
    // The grid's spacing across and down for pictures far wider than tall (a bundle of ten in a row);
    // 0 across: m_spriteButtonLayoutSpacing both ways.
    glm::vec2 m_wideSpriteButtonLayoutSpacing{0.0f, 0.0f};
    float m_numberButtonLayoutSpacing = 0;
    // The grid each group may take: a little less than the 2.2 between the two groups' centres (a picture
    // is larger than its cell), so two rows of the total stay clear of the left group.
    glm::vec2 m_spriteButtonGroupArea{18.0f, 2.0f};
    // The single ones, on the templates that show them: their source and the two rows' parents.
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_totalOneNumberParent;
    Platform::Ref<Platform::Node> m_leftOneNumberParent;
    int m_oneSpriteButtonColumn = 10;
    float m_oneSpriteButtonLayoutSpacing = 1.0f;
    PLATFORM_FIELDS(NumberAdditionCore32Controller, m_spriteButtonSource, m_totalNumberParent, m_leftNumberParent, m_questionText,
                    m_numberButtonSource, m_totalNumberText, m_haText, m_leftNumberText, m_yoriText, m_ooiText, m_spriteButtonLayoutSpacing,
                    m_numberButtonLayoutSpacing, m_spriteButtonGroupArea, m_spriteButtonColumn, m_wideSpriteButtonLayoutSpacing, m_oneSpriteButtonSource, m_totalOneNumberParent, m_leftOneNumberParent,
                    m_oneSpriteButtonColumn, m_oneSpriteButtonLayoutSpacing)

    std::vector<NumberButton*> m_numberButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_totalSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_totalOneSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_leftOneSpriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore32
}  // namespace MyProject
