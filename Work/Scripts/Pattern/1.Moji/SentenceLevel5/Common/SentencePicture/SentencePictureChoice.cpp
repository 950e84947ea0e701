/*
 * Runs one sentence-to-picture task: it deals the right and the wrong picture to two panels, lays
 * out the underlined sentence and handles taps until the right picture is chosen. SetupAsync fills
 * the members that the click handlers read later, and it indexes panels and colours on the
 * strength of what Check has established. A right tap leads through the checkmark, a pause, the
 * reading and a second pause to the scene's Answer. The handlers capture `this`, so the Screen has
 * to stay alive as long as the buttons can be tapped.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePicture/SentencePictureChoice.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/Utils/CommonSpriteColorTypeSetColor.h"

namespace MyProject::SentencePictureChoice {

// The panels leave their Refs as plain pointers, so Parts neither owns the nodes nor notices when
// one is destroyed.
Parts MakeParts(const std::vector<Platform::Ref<Platform::Node>>& panels, Platform::TextMesh* sentenceText, ButtonEvent* sentenceButton,
                Platform::SpriteRenderer* underline, float underlineSizeOffset, std::vector<CommonSpriteColorType> underlineColorTypes) {
    Parts parts;
    for (const auto& panel : panels) parts.panels.push_back(panel.Get());
    parts.sentenceText = sentenceText;
    parts.sentenceButton = sentenceButton;
    parts.underline = underline;
    parts.underlineSizeOffset = underlineSizeOffset;
    parts.underlineColorTypes = std::move(underlineColorTypes);
    return parts;
}

void Check(const Sentence& sentence, const Parts& parts, const std::string& rowName) {
    // Compares paths, not image contents. With equal paths both panels would look alike, yet one
    // index alone would count as right.
    if (sentence.spritePath == sentence.incorrectSpritePath)
        throw Platform::InvalidOperationException(rowName + ": the right and the wrong picture are both " + sentence.spritePath);
    if (parts.underlineColorTypes.empty()) throw Platform::InvalidOperationException(rowName + ": no underline colour to pick");
    // SetupAsync has exactly two sprites and indexes them by panel: a third panel would read past
    // the end, and a single one could leave the right picture unshown.
    if (parts.panels.size() != 2) throw Platform::InvalidOperationException(rowName + ": two picture panels needed");
}

Platform::Task<> Screen::SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData, Sentence sentence, Parts parts) {
    m_owner = Platform::Ref<Platform::Component>(owner);
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(owner, m_scene);
    m_sentence = std::move(sentence);
    m_parts = std::move(parts);

    std::vector<std::string> paths{m_sentence.spritePath, m_sentence.incorrectSpritePath};
    Sorvel::EnumerableExtensionMethods::Shuffle(paths);
    // Finds where the shuffle put the right picture: an order of {wrong, right} gives 1. This
    // relies on the two paths differing, since equal ones would give 0 every time.
    m_correctIndex = static_cast<int>(std::find(paths.begin(), paths.end(), m_sentence.spritePath) - paths.begin());
    m_color = UsedColorTypes::UnusedElementAtRandom(m_parts.underlineColorTypes);

    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    for (const std::string& path : paths) loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, owner));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Awaited in the order of `paths`, so sprites[k] belongs to paths[k] and m_correctIndex names
    // the right panel whichever load finishes first.
    for (auto& load : loads) sprites.push_back(co_await std::move(load));
    if (!m_owner) co_return;

    std::vector<ButtonEvent*> buttons;
    for (size_t k = 0; k < m_parts.panels.size(); ++k) {
        Platform::Node* panel = m_parts.panels[k];
        // The panel's picture is its first renderer; its plate and border come after it.
        SpriteRendererExtensionMethods::SetSpriteAndScale(panel->GetComponentInChildren<Platform::SpriteRenderer>(), sprites[k]);
        ButtonEvent* button = panel->GetComponentInChildren<ButtonEvent>();
        const int index = static_cast<int>(k);
        // The index is captured by value, so each button keeps its own panel number after the loop
        // ends. Forget lets the answer run on by itself, because a click handler cannot await it.
        button->SetOnClick([this, index] { AnswerAsync(index).Forget(); });
        buttons.push_back(button);
    }

    m_parts.sentenceText->SetText(m_sentence.text);
    Platform::Node* underline = m_parts.underline->GetNode();
    // Takes over the sentence's x alone; the underline keeps the height and depth the template
    // gave it.
    glm::vec3 at = underline->LocalPosition();
    at.x = m_parts.sentenceText->GetNode()->LocalPosition().x;
    underline->SetLocalPosition(at);
    // The width is measured from the text, so SetText has to come before this. A preferred width
    // of 6 with an offset of 0.5 gives an underline 6.5 wide.
    Sorvel::SpriteRendererExtensionMethods::SetSizeX(
        m_parts.underline, Sorvel::TextExtensionMethods::GetPreferredSize(m_parts.sentenceText).x + m_parts.underlineSizeOffset);
    CommonSpriteColorTypeExtensionMethods::SetColorWithoutAlpha(*m_parts.underline, m_color);

    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    m_parts.sentenceButton->SetOnClick([this] { ReadSentence(); });
    setupData.SetRowTitle({});
}

// Stops the voice and the letter animation before starting them, so a tap during a reading begins
// it again instead of running two at once.
void Screen::ReadSentence() {
    m_voicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_parts.sentenceText);
    CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_parts.sentenceText, m_voicePlayer.get(), m_sentence.voiceFileName);
}

Platform::Task<> Screen::AnswerAsync(int index) {
    // Lives in the coroutine's frame until it ends: a right answer holds it through both pauses
    // and the reading, while a wrong one gives it up at the early return, so another tap can
    // follow at once.
    auto block = TapBlocker::Block("SentencePictureChoice.Answer");
    // A local copy of the reference, so the checks after each wait need no member of a Screen that
    // may have gone together with its owner.
    const Platform::Ref<Platform::Component> alive = m_owner;
    m_voicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_parts.sentenceText);
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    const Platform::Component* panel = m_parts.panels[static_cast<size_t>(index)]->GetComponentInChildren<ButtonEvent>();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(panel, isCorrect);
    // Nothing is disabled or reset here: the handlers stay in place, and tapping the same wrong
    // picture again counts as another miss.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(alive.Get());
    if (!alive) co_return;
    // Awaited, unlike the playback in ReadSentence, so the second correct effect and the scene's
    // Answer come after the sentence has been read out.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_parts.sentenceText, m_voicePlayer.get(), m_sentence.voiceFileName);
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(panel);
    co_await WorkMixConst::DelayCorrectSeconds(alive.Get());
    if (!alive) co_return;
    // The last step on purpose: no member is touched afterwards, so no further check of the owner
    // is needed.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SentencePictureChoice
