#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/Verb5TweenCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFill/CompareFillControllerBase.h"

namespace MyProject {

namespace CompareFillSingle {

// The opposite word with one kana left open and two cards: that kana and another of the 46 plain
// hiragana. Only the open box takes a card; the right one closes the word up, which is then read.
class CompareFillSingleController final : public CompareFillControllerBase {
public:
    CompareFillSingleController() {
        m_iconLayoutSpacing = 2.25f;
        m_cardLayoutSpacing = 2.75f;
    }

    int HiddenIndex() const { return m_hiddenIndex; }

    Platform::Ref<Verb5::TweenCorrect> m_tweenCorrect;

private:
    void SetupCards(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    int m_hiddenIndex = 0;
    std::string m_correctCharacter;

public:
    PLATFORM_FIELDS_BASE(CompareFillSingleController, CompareFillControllerBase, m_tweenCorrect)
};

}  // namespace CompareFillSingle

}  // namespace MyProject
