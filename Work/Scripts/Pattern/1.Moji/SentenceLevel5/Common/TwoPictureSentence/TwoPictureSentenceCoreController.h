#pragma once
#include <array>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPanelController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceSource.h"

namespace MyProject {

// Two pictures, each with a sentence under one tap target; only one sentence reads right for its
// picture. The row's "source" draws the second row and makes both sentences from the drawn pattern
// row.
class TwoPictureSentenceCoreController final : public TwoPanelController {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Panel i as set up: its sentence and whether it is the right one.
    const std::array<TwoPictureSentence::Panel, 2>& Panels() const { return m_panels; }

private:
    std::array<TwoPictureSentence::Panel, 2> m_panels;

public:
    PLATFORM_FIELDS_BASE(TwoPictureSentenceCoreController, TwoPanelController)
};

}  // namespace MyProject
