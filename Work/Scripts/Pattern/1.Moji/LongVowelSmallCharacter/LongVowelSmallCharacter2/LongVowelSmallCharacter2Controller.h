#pragma once
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Common/LongVowelSmallCharacterPatterns.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"

namespace MyProject {

// A picture and its sentence written with the wrong kana, shown as tappable kana; the child taps the wrong one.
class LongVowelSmallCharacter2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    LongVowelSmallCharacterPatterns& Patterns() { return m_patterns; }

    Platform::Ref<Sentence1CoreController> m_coreController;

private:
    LongVowelSmallCharacterPatterns m_patterns;

public:
    PLATFORM_FIELDS(LongVowelSmallCharacter2Controller, m_coreController)
};

}  // namespace MyProject
