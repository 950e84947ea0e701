#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Scripts/NumberSelectOrder1/SpriteButtonWithNumberLayout.h"

namespace MyProject {
class IWorkMixScene;
class UsedValues;
class WorkNumberSelectOrderMaster;
}  // namespace MyProject

namespace MyProject::NumberSelectOrder1 {

// A row of different pictures of one category with an arrow over one: the child says at which place
// it stands, counted from the left or the right, with a numeral button.
class NumberSelectOrder1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The index from the left of the picture standing at `place` counted from the asked side.
    static int IndexFromLeft(int count, int place, bool isRight) { return isRight ? count - place : place - 1; }
    // The numeral buttons: choiceCount - 1 of the choice numbers other than the place, and the place,
    // in ascending order.
    static std::vector<int> ChoiceNumbers(const std::vector<int>& choiceNumbers, int choiceCount, int place);
    // The places asked for the whole run of the app, so a place comes back only once the row's are used up.
    static UsedValues& UsedCorrectNumbers();

private:
    Platform::Task<> AnswerAsync(int number, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberLayout> m_spriteButtonLayout;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<NumberButton> m_numberButtonSource;
    float m_spriteButtonLayoutSpacing = 1.8f;
    float m_numberButtonLayoutSpacing = 2.6f;
    PLATFORM_FIELDS(NumberSelectOrder1Controller, m_spriteButtonLayout, m_correctPlayers, m_numberButtonSource, m_spriteButtonLayoutSpacing,
                    m_numberButtonLayoutSpacing)

    IWorkMixScene* m_scene = nullptr;
    int m_place = 0;
    bool m_isRight = false;
};

// InvalidOperationException naming the table and task of the first row the screen cannot play: no
// place to ask, a place outside 1 to the count, too few other numbers for the buttons, or more
// pictures than the smallest category holds.
void CheckRows(const std::string& path, std::span<const WorkNumberSelectOrderMaster> rows, int smallestCategory);

}  // namespace MyProject::NumberSelectOrder1
