#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Common/LongVowelSmallCharacterPatterns.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence2CoreController.h"

namespace MyProject {

// A picture and its sentence with a circle for the deciding kana, written by hand and told apart from the wrong one.
class LongVowelSmallCharacter3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    LongVowelSmallCharacterPatterns& Patterns() { return m_patterns; }

    Platform::Ref<Sentence2CoreController> m_coreController;

private:
    LongVowelSmallCharacterPatterns m_patterns;

public:
    PLATFORM_FIELDS(LongVowelSmallCharacter3Controller, m_coreController)
};

}  // namespace MyProject
