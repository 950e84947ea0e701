/*
 * Declares the controller of the skip-sequence question, along with the panels, keypad and answer
 * boxes it drives. SetupAsync fills the window and the answer, which the panels, the keypad and
 * AnswerAsync then share.
 */
#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSkip/Scripts/NumberSkip1/NumberPanel.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSkip1 {

// Five neighbouring members of a skip sequence, one blank; the child keys the missing number. Every
// panel reads its number when tapped, the blank one too.
class NumberSkip1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Empty until SetupAsync has drawn a question, just as Answer() is 0 until then.
    const std::vector<int>& Window() const { return m_window; }
    int Answer() const { return m_answer; }

private:
    Platform::Task<> AnswerAsync(int number);

    // Panel i shows m_window[i], so the list must follow the order of the row and hold no more
    // panels than the window has numbers.
    std::vector<Platform::Ref<NumberPanel>> m_numberPanels;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    PLATFORM_FIELDS(NumberSkip1Controller, m_numberPanels, m_correctPlayers, m_numberKeypad, m_resultNumber)

    IWorkMixScene* m_scene = nullptr;
    // m_answer is always one of these numbers once a question is drawn.
    std::vector<int> m_window;
    int m_answer = 0;
};

}  // namespace MyProject::NumberSkip1
