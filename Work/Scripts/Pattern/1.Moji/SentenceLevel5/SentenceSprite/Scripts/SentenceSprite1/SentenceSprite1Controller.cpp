/*
 * Connects this component's serialized fields to the shared SentencePictureChoice code. SetupAsync
 * bundles the panels, text, button and underline into parts, draws a row with them, switches the
 * borders and then hands the parts to m_screen, which carries out the rest.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Scripts/SentenceSprite1/SentenceSprite1Controller.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePicture/SentencePictureRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceSprite::SentenceSprite1::SentenceSprite1Controller, SentenceSprite1Controller);

namespace SentenceSprite::SentenceSprite1 {

Platform::Task<> SentenceSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    SentencePictureChoice::Parts parts = SentencePictureChoice::MakeParts(m_panels, m_sentenceText.Get(), m_sentenceButton.Get(),
                                                                          m_underlineSpriteRenderer.Get(), m_underlineSizeOffset, m_underlineColorTypes);
    // Keeps the address of the row DrawRow returns by reference; the border setting and the
    // sentence below are both read from it.
    m_row = &SentencePictureChoice::DrawRow<WorkSentenceSprite1PatternMaster>(setupData, parts);
    for (const auto& border : m_borders) border->SetActive(m_row->IsBorder());
    // parts is moved away here, so anything that needs it, such as DrawRow, has to run earlier.
    Platform::Task<> setup = m_screen.SetupAsync(this, setupData, SentencePictureChoice::SentenceOf(*m_row), std::move(parts));
    co_await setup;
}

}  // namespace SentenceSprite::SentenceSprite1
}  // namespace MyProject
