#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/HideCover.h"

namespace MyProject {
class TweenSequenceIn;
}

namespace MyProject::Kanji::KanjiCore {
class KanjiFindRound;
}

namespace MyProject::Kanji::KanjiHide::KanjiHide2 {

// One kanji under black covers that glide over it without stop, and five kanji buttons in a dealt
// layout; the child taps the hidden one. The right one stops the covers and shrinks them away. The
// problem is the row of the "patterns" table whose id is the task id; the row gives the title.
class KanjiHide2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int kButtonCount = 5;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const std::vector<std::string>& Choices() const { return m_choices; }
    const std::string& CorrectKanji() const { return m_correctKanji; }

    Platform::Ref<Platform::TextMesh> m_hiddenKanjiText;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    std::vector<Platform::Ref<HideCover>> m_hideCovers;
    float m_layoutSpacing = 2.3f;
    int m_maxColumn = 3;
    int m_maxRow = 2;

private:
    void Uncover();

    std::string m_correctKanji;
    std::vector<std::string> m_choices;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<KanjiCore::KanjiFindRound> m_round;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiHide2Controller, m_hiddenKanjiText, m_kanjiButtonSource, m_hideCovers, m_layoutSpacing, m_maxColumn, m_maxRow)
};

}  // namespace MyProject::Kanji::KanjiHide::KanjiHide2
