/*
 * Declares the controller that joins three parts for the written count: a creator that supplies
 * the question, a pile that shows it and a write core that receives the numbers. SetupAsync uses
 * them in that order and keeps the question, which Question() then hands out.
 */
#pragma once
#include <optional>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupDataCreator/NumberBlockCountSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"

namespace MyProject {

// One pile, its count written by hand on the write core.
class NumberBlockCountController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Empty until a setup has got its question. It is stored before the core and the pile are
    // checked, so a setup that then throws still leaves its question here.
    const std::optional<NumberBlockCount::SetupData5>& Question() const { return m_question; }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<BlockCount1::Blocks> m_blocks;
    Platform::Ref<NumberBlockCount::SetupDataCreator5> m_setupDataCreator;
    std::optional<NumberBlockCount::SetupData5> m_question;

public:
    PLATFORM_FIELDS(NumberBlockCountController5, m_coreController, m_blocks, m_setupDataCreator)
};

}  // namespace MyProject
