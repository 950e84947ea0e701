#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/Common/CorrectHiraganaPatterns.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence2CoreController.h"

namespace MyProject {

namespace CorrectHiragana::CorrectHiragana3 {

// A picture and its sentence with an aqua circle in the blank, on the handwriting sentence core; the child writes the right kana, told apart from the wrong one.
class CorrectHiragana3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    CorrectHiraganaPatterns& Patterns() { return m_patterns; }

    Platform::Ref<Sentence2CoreController> m_coreController;

private:
    CorrectHiraganaPatterns m_patterns{true};

public:
    PLATFORM_FIELDS(CorrectHiragana3Controller, m_coreController)
};

}  // namespace CorrectHiragana::CorrectHiragana3

}  // namespace MyProject
