#pragma once
#include <memory>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupData/KanjiFillSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"

namespace MyProject::KanjiFill {

struct Question1;
struct Question3;

// Level 1's screen: the word's picture over a column of spellings; tap the right one.
class KanjiFillControllerCore1 final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData1 record);
    static constexpr const char* TITLE = "<style=em>ただしい  かんじの  ことば</style>を  えらんでね";
    static constexpr const char* TITLE_VOICE = "comprehension_test_header/118_comprehension_test_header.ogg";

    // The spellings on screen, in the record's order, and which of them is right.
    const std::vector<KanjiRubyChoiceButton*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<Question1> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<KanjiRubyChoiceButton> m_choiceButtonSource;
    std::vector<KanjiRubyChoiceButton*> m_buttons;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(KanjiFillControllerCore1, m_spriteRenderer, m_choiceButtonSource)
};

// A level's question: its drawer's record on its screen. The kanji similar levels are the same class
// with the similar drawer on their templates.
class KanjiFillController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<KanjiFillControllerCore1> m_core;
    Platform::Ref<ISetupDataCreator<SetupData1>> m_setupDataCreator;

public:
    PLATFORM_FIELDS(KanjiFillController1, m_core, m_setupDataCreator)
};

// Level 3's screen: the picture over the word, the asked kanji under a circle with its reading above,
// and a column of kanji buttons; tap the one that belongs in the circle.
class KanjiFillControllerCore3 final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData3 record);
    static constexpr const char* TITLE = "<style=em>○</style> に  はいる  <style=em>かんじ</style>を  えらんでね";
    static constexpr const char* TITLE_VOICE = "comprehension_test_header/011_comprehension_test_header.ogg";

    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }
    int CorrectIndex() const { return m_correctIndex; }
    Platform::TextMesh* HiddenText() const { return m_hiddenText.Get(); }

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<Question3> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_rubyTextSource;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<Platform::Node> m_circleText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    std::vector<ChoiceButtonComponent*> m_buttons;
    Platform::Ref<Platform::TextMesh> m_hiddenText;
    Platform::Ref<Platform::TextMesh> m_hiddenRubyText;
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(KanjiFillControllerCore3, m_spriteRenderer, m_rubyTextSource, m_characterTextSource, m_circleText, m_choiceButtonSource)
};

class KanjiFillController3 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<KanjiFillControllerCore3> m_core;
    Platform::Ref<ISetupDataCreator<SetupData3>> m_setupDataCreator;

public:
    PLATFORM_FIELDS(KanjiFillController3, m_core, m_setupDataCreator)
};

}  // namespace MyProject::KanjiFill
