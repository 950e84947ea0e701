#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPanelController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceTime/Scripts/SentenceTime9/SentenceTime9Options.h"

namespace MyProject::SentenceTime::SentenceTime9 {

// The title names a time word; two pictures, each with its sentence and red verb, and the child taps
// the one told of that time. No sentence is read, and a tap lets the title speak on.
class SentenceTime9Controller final : public TwoPanelController {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const TimeOptions& Options() const { return m_options; }

private:
    TimeOptions m_options;

public:
    PLATFORM_FIELDS_BASE(SentenceTime9Controller, TwoPanelController)
};

}  // namespace MyProject::SentenceTime::SentenceTime9
