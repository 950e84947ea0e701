#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/Verb5TweenCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbCardsControllerBase.h"

namespace MyProject::Verb5 {

// One slot of the verb blank and two cards, its character and another of the 46 plain hiragana; only
// the blank slot takes a card, and the right one closes the word up, which is then read.
class Verb5Controller final : public VerbCardsControllerBase {
public:
    int BlankIndex() const { return m_blankIndex; }

    Platform::Ref<TweenCorrect> m_tweenCorrect;

protected:
    void SetupCards(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    int m_blankIndex = 0;
    std::string m_correctCharacter;

public:
    PLATFORM_FIELDS_BASE(Verb5Controller, VerbCardsControllerBase, m_tweenCorrect)
};

}  // namespace MyProject::Verb5
