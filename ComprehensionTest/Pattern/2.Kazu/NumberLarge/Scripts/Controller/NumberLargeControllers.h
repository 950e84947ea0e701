#pragma once
#include <optional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/SetupDataCreator/NumberLargeSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// Number buttons: tap the largest (or the smallest) of them (level 1), or, where the template holds a given
// number, the one number larger (or smaller) than it (level 2). The buttons stand in a row at the spacing's x
// where the template gives no grid (m_maxColumn 0), else at the places of a layout of at most m_maxColumn x
// m_maxRow. The title is the row's of the asked side, its two-number case where the row has one.
class NumberLargeChoiceController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberLarge::SetupData1>& Question() const { return m_question; }

private:
    Platform::Ref<Platform::TextMesh> m_sampleNumberText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberLarge::SetupDataCreator1> m_setupDataCreator;
    int m_maxColumn = 0;
    int m_maxRow = 0;
    glm::vec2 m_layoutSpacing{5.5f, 0.0f};
    std::vector<CommonSpriteColorType> m_colorTypes;
    // By digit count of the longest number on screen: entry d - 1 for d digits.
    std::vector<float> m_sampleNumberFontSizes;
    std::vector<float> m_choiceButtonFontSizes;
    std::optional<NumberLarge::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberLargeChoiceController, m_sampleNumberText, m_choiceButtonSource, m_setupDataCreator, m_maxColumn, m_maxRow, m_layoutSpacing,
                    m_colorTypes, m_sampleNumberFontSizes, m_choiceButtonFontSizes)
};

// The numbers shown; the largest (or the smallest) is written by hand on the write core.
class NumberLargeController5_1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberLarge::SetupData1>& Question() const { return m_question; }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<NumberLarge::SetupDataCreator1> m_setupDataCreator;
    glm::vec2 m_layoutSpacing{3.4f, 3.0f};
    std::optional<NumberLarge::SetupData1> m_question;

public:
    PLATFORM_FIELDS(NumberLargeController5_1, m_coreController, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
