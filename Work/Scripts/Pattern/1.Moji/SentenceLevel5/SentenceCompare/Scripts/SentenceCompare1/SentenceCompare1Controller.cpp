/*
 * Joins the scene's own nodes and one table row into the shared sentence-and-picture screen.
 * SetupAsync gathers the parts, draws a row with them, keeps it in m_row and then starts m_screen.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Scripts/SentenceCompare1/SentenceCompare1Controller.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePicture/SentencePictureRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCompare/Master/Generated/Scripts/Runtime/WorkSentenceCompare1PatternMaster.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceCompare::SentenceCompare1::SentenceCompare1Controller, SentenceCompare1Controller);

namespace SentenceCompare::SentenceCompare1 {

Platform::Task<> SentenceCompare1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    SentencePictureChoice::Parts parts = SentencePictureChoice::MakeParts(m_panels, m_sentenceText.Get(), m_sentenceButton.Get(),
                                                                          m_underlineSpriteRenderer.Get(), m_underlineSizeOffset, m_underlineColorTypes);
    // DrawRow reads the parts, so it has to run before they are moved away in the next statement.
    m_row = &SentencePictureChoice::DrawRow<WorkSentenceCompare1PatternMaster>(setupData, parts);
    // The parts are empty or unspecified after this move and must not be read again. The task gets
    // a name so that the awaited expression holds no temporaries.
    Platform::Task<> setup = m_screen.SetupAsync(this, setupData, SentencePictureChoice::SentenceOf(*m_row), std::move(parts));
    co_await setup;
}

}  // namespace SentenceCompare::SentenceCompare1
}  // namespace MyProject
