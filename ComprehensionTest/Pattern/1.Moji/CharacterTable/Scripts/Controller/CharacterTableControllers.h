#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/SetupData/CharacterTableSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/SetupDataCreator/CharacterTableSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// Kana table, one cell a ○: tap the kana that belongs there. The kana tapped is spoken, right or wrong.
class CharacterTableController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    // The question on screen (after setup), for the level player and the tests.
    const std::optional<CharacterTable::SetupData1>& Record() const { return m_record; }
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }
    Platform::TextMesh* HiddenText() const { return m_hiddenText.Get(); }

    // The answer to tap index: feedback, the tapped kana spoken, then the result to the scene.
    Platform::Task<> AnswerFor(int index);

private:
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<Platform::Node> m_circleText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<CharacterTable::SetupDataCreator1> m_setupDataCreator;
    float m_characterTextLayoutSpacing = 1.6f;

    IComprehensionTestWorkScene* m_scene = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<CharacterTable::SetupData1> m_record;
    std::vector<ChoiceButtonComponent*> m_buttons;
    Platform::Ref<Platform::TextMesh> m_hiddenText;

public:
    PLATFORM_FIELDS(CharacterTableController1, m_characterTextSource, m_circleText, m_choiceButtonSource, m_setupDataCreator, m_characterTextLayoutSpacing)
};

// Kana table as buttons, one cell holding a wrong kana: tap that cell. Blank cells have no button.
class CharacterTableController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    const std::optional<CharacterTable::SetupData2>& Record() const { return m_record; }
    // One per cell, blank cells' inactive.
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }
    // The kana each cell shows.
    const std::vector<std::string>& Cells() const { return m_cells; }

    Platform::Task<> AnswerFor(int index);


private:
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<CharacterTable::SetupDataCreator2> m_setupDataCreator;
    glm::vec2 m_characterTextLayoutSpacing{1.6f, 1.6f};

    IComprehensionTestWorkScene* m_scene = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    std::optional<CharacterTable::SetupData2> m_record;
    std::vector<ChoiceButtonComponent*> m_buttons;
    std::vector<std::string> m_cells;

public:
    PLATFORM_FIELDS(CharacterTableController2, m_choiceButtonSource, m_setupDataCreator, m_characterTextLayoutSpacing)
};

// Kana table, one cell a ○: write the kana that belongs there (the write-fill core judges it among the
// choices, leniently).
class CharacterTableController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

    const std::optional<CharacterTable::SetupData1>& Record() const { return m_record; }
    WriteFillControllerCore1* Core() const { return m_coreController.Get(); }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<CircleTextController> m_circleTextController;
    Platform::Ref<CharacterTable::SetupDataCreator1> m_setupDataCreator;
    float m_characterTextLayoutSpacing = 1.1f;

    std::optional<CharacterTable::SetupData1> m_record;

public:
    PLATFORM_FIELDS(CharacterTableController5, m_coreController, m_characterTextSource, m_circleTextController, m_setupDataCreator, m_characterTextLayoutSpacing)
};

}  // namespace MyProject
