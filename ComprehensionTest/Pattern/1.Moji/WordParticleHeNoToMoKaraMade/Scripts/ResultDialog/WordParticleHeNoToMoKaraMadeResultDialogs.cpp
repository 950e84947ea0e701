/*
 * Shows a question's rows again in a result dialog, one card and one sentence per row. Both Open
 * overloads end in a task that nobody awaits; it opens the dialog shell, runs Build once and then
 * waits for the shell to be disposed. Build clones the templates and keeps cards, sentences and
 * pictures in lists that share the row index.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/ResultDialog/WordParticleHeNoToMoKaraMadeResultDialogs.h"
#include <exception>
#include <utility>
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::WordParticleHeNoToMoKaraMade {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, WordParticleHeNoToMoKaraMadeResultDialog1);

namespace {

// The child still closes the dialog when filling it failed; the failure follows.
template <class Build>
Platform::Task<> RunAsync(ResultDialogComponent* shell, Build build) {
    if (!shell) throw Platform::NullReferenceException("the result dialog has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    std::exception_ptr failure;
    try {
        build();
    } catch (...) {
        // co_await is not allowed inside a catch block, so the exception is stored and the wait
        // for closing happens after it.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

// Only the address of the row is passed on, so the row must belong to a table that stays loaded
// and must not be a temporary.
void ResultDialog1::Open(std::vector<SpritePtr> sprites, const WorkParticle2PatternMaster& row) { Open({std::move(sprites)}, {&row}); }

void ResultDialog1::Open(std::vector<std::vector<SpritePtr>> spritesArray, std::vector<const WorkParticle2PatternMaster*> rows) {
    OpenAsync(std::move(spritesArray), std::move(rows)).Forget();
}

Platform::Task<> ResultDialog1::OpenAsync(std::vector<std::vector<SpritePtr>> spritesArray, std::vector<const WorkParticle2PatternMaster*> rows) {
    // The captured references point at this coroutine's own parameters, which stay valid because
    // it awaits RunAsync to its end.
    auto build = [this, &spritesArray, &rows] { Build(spritesArray, rows); };
    co_await RunAsync(m_resultDialogComponent.Get(), build);
}

void ResultDialog1::Build(const std::vector<std::vector<SpritePtr>>& spritesArray, const std::vector<const WorkParticle2PatternMaster*>& rows) {
    // Checked before anything is cloned, as the loop below uses one index for the cards, the rows
    // and the picture lists.
    if (spritesArray.size() != rows.size()) throw Platform::ArgumentException("one picture list per row");
    if (!m_choiceButtonSource || !m_nameTextSource) throw Platform::NullReferenceException("the result dialog has no card or sentence template");
    m_cards = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(rows.size()), m_layoutSpacing);
    // The same count and spacing as for the cards, so that sentence i lines up with card i.
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), static_cast<int>(rows.size()), m_layoutSpacing);
    // The other two lists are replaced by assignment, but this one grows by push_back and would
    // keep the pictures of an earlier call.
    m_cardPictures.clear();
    for (size_t i = 0; i < m_cards.size(); ++i) {
        Platform::Node* pictureNode = m_cards[i]->GetNode()->Find("Picture");
        auto* picture = pictureNode ? pictureNode->GetComponent<Platform::UI::Image>() : nullptr;
        if (!picture) throw Platform::NullReferenceException("a result card without its picture template");
        // One clone per sprite, so k is valid in both lists: three sprites give three pictures
        // m_pictureSpacing apart.
        std::vector<Platform::UI::Image*> pictures = CloneExtensionMethods::Clone(picture, static_cast<int>(spritesArray[i].size()), m_pictureSpacing);
        for (size_t k = 0; k < pictures.size(); ++k) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(pictures[k], spritesArray[i][k]);
        m_cardPictures.push_back(pictures);
        SetAlphaComponentExtensionMethods::SetAlpha2All(m_cards[i], !rows[i]->HasBackground());
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_cards[i], m_workVoicePlayer.Get(), m_nameTexts[i], rows[i]->VoiceFileName(), true);
        // The pictures get the same sentence and voice file as their card, so a tap reads row i
        // wherever the template has put the button.
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(pictures, m_workVoicePlayer.Get(), m_nameTexts[i], rows[i]->VoiceFileName(), true);
        m_nameTexts[i]->SetText(rows[i]->MultilineSentenceMarkAsRed());
    }
}

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
