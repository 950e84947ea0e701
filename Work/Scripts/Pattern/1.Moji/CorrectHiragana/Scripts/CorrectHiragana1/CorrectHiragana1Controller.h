#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/Common/CorrectHiraganaPatterns.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"

namespace MyProject {

namespace CorrectHiragana::CorrectHiragana1 {

// A picture and its sentence written with the wrong kana in the blank, shown as tappable kana on the sentence core; the child taps the wrong one.
class CorrectHiragana1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    CorrectHiraganaPatterns& Patterns() { return m_patterns; }

    Platform::Ref<Sentence1CoreController> m_coreController;

private:
    CorrectHiraganaPatterns m_patterns{false};

public:
    PLATFORM_FIELDS(CorrectHiragana1Controller, m_coreController)
};

}  // namespace CorrectHiragana::CorrectHiragana1

}  // namespace MyProject
