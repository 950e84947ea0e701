/*
 * Shows a sentence with a blank where the particle belongs and later puts the particle back. Both
 * panels set their texts with the real particle, let LayOutAsync align the row one frame later and
 * then swap in the blank, so the gap already has the particle's width. PlayCorrect writes back the
 * particle remembered by Setup, which must therefore run first.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/FillChoice/SentencePanels.h"

#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"

namespace MyProject::Particle {

PLATFORM_REGISTER_COMPONENT(SingleSentencePanel, SingleSentencePanel);
PLATFORM_REGISTER_COMPONENT(MultiSentencePanel, MultiSentencePanel);

namespace {
// Line breaks become spaces, so that these words stay on the particle's line.
std::string Spaced(const std::string& text) { return MasterText::ReplaceAll(text, "\n", " "); }

// One frame after the texts were set, so their sizes are those of the particle in place: the row is
// centred without gaps, and only then the blank replaces the particle.
Platform::Task<> LayOutAsync(Platform::Component* panel, std::vector<Platform::Ref<Platform::TextMesh>> texts, Platform::Ref<Platform::TextMesh> particleText,
                             std::string blank) {
    // Setup has returned by the time this resumes, which is why the texts and the blank are taken
    // by value.
    co_await Platform::NextFrame(panel->GetNode()->DestroyToken());
    std::vector<Platform::TextBase*> row;
    // References that are unset or gone are left out of the row.
    for (const auto& text : texts)
        if (text) row.push_back(text.Get());
    if (row.empty() || !particleText) co_return;
    // World texts carry no rectangle fitted to their text, so the row goes by the drawn widths.
    Text_TextAlignner::Align(row, 0.0f);
    particleText->SetText(blank);
}

void Reveal(Platform::TextMesh* particleText, const std::string& particle) {
    particleText->SetText(particle);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(particleText);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(particleText);
}
}  // namespace

void SingleSentencePanel::Setup(const std::string& first, const std::string& particle, const std::string& second) {
    // The template's blank is read once, before the particle overwrites it; a later Setup would
    // find the previous task's text there.
    if (m_blank.empty()) m_blank = m_particleText->text();
    m_particle = particle;
    m_firstText->SetText(Spaced(first));
    m_particleText->SetText(particle);
    m_secondText->SetText(Spaced(second));
    LayOutAsync(this, m_sentenceTexts, m_particleText, m_blank).Forget();
}

void SingleSentencePanel::PlayCorrect() { Reveal(m_particleText.Get(), m_particle); }

void MultiSentencePanel::Setup(const std::string& first, const std::string& particle, const std::string& second) {
    if (m_blank.empty()) m_blank = m_particleText->text();
    m_particle = particle;
    // "きのう\nこうえん" gives "きのう" above and "こうえん" before the particle. Without a line break the whole
    // text goes above and the words before the particle are empty. Just the first break splits.
    const size_t lineBreak = first.find('\n');
    m_topText->SetText(first.substr(0, lineBreak));
    m_firstText->SetText(lineBreak == std::string::npos ? std::string() : first.substr(lineBreak + 1));
    m_particleText->SetText(particle);
    m_secondText->SetText(Spaced(second));
    LayOutAsync(this, m_sentenceTexts, m_particleText, m_blank).Forget();
}

void MultiSentencePanel::PlayCorrect() { Reveal(m_particleText.Get(), m_particle); }

}  // namespace MyProject::Particle
