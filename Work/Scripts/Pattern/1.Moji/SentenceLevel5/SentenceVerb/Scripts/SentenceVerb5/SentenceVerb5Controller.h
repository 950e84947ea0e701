#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPanelController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Pairs.h"

namespace MyProject::SentenceVerb::SentenceVerb4 {

// Two pictures, each with the start of its own sentence and the same red verb at the end; the child
// taps the pair whose verb fits its picture.
class SentenceVerb5Controller final : public TwoPanelController {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const VerbPairs& Pairs() const { return m_pairs; }

private:
    VerbPairs m_pairs;

public:
    PLATFORM_FIELDS_BASE(SentenceVerb5Controller, TwoPanelController)
};

}  // namespace MyProject::SentenceVerb::SentenceVerb4
