#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class TweenSequenceIn;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiFindRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore12 {

// A sample kanji apart and five kanji buttons in a random layout, some of them right for the sample
// (the driver says which); the child taps every right one, and the sample turns red with the last.
// The driver sets the title.
class KanjiCore12Controller final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int kButtonCount = 5;

    // Every right kanji gets a button (one per entry); the others are drawn from the wrong kanji that
    // are neither the sample nor right. InvalidOperationException, naming the core, for no right kanji
    // (the task could never end), more right kanji than buttons or too few wrong ones to fill them.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string sampleKanji, std::vector<std::string> correctKanjis,
                                std::vector<std::string> incorrectKanjis);

    // The buttons in their order, each showing its kanji.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const KanjiFindRound& Round() const { return *m_round; }

    Platform::Ref<ClickableCharacterText> m_sampleKanjiButton;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    float m_layoutSpacing = 2.3f;
    int m_maxColumn = 3;
    int m_maxRow = 2;

private:
    std::shared_ptr<KanjiFindRound> m_round;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore12Controller, m_sampleKanjiButton, m_kanjiButtonSource, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore12
