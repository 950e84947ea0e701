#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPanelController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective15/SentenceAdjective15Pairs.h"

namespace MyProject::SentenceAdjective::SentenceAdjective15 {

// The two pictures of one row, each with its own subject and the same red adjective at the end; the
// child taps the pair the adjective fits.
class SentenceAdjective15Controller final : public TwoPanelController {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const AdjectivePairs& Pairs() const { return m_pairs; }

private:
    AdjectivePairs m_pairs;

public:
    PLATFORM_FIELDS_BASE(SentenceAdjective15Controller, TwoPanelController)
};

}  // namespace MyProject::SentenceAdjective::SentenceAdjective15
