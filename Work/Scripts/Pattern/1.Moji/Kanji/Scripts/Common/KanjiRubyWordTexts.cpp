// The kanji-with-reading word widgets: all three write their pieces through the toolkit's kanji word
// (KanjiRubyChoiceButton), so they lay out like every other kanji word of the works.
#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {

// Each registration ties a component class to the name it is registered under, here the same word
// twice.
PLATFORM_REGISTER_COMPONENT(KanjiRubyWordText, KanjiRubyWordText);
PLATFORM_REGISTER_COMPONENT(KanjiRubyWordText2, KanjiRubyWordText2);
PLATFORM_REGISTER_COMPONENT(KanjiRubyButton, KanjiRubyButton);

namespace {

// Resolves the word reference for all three widgets, so a widget without one fails with its own
// name in the message, as in "KanjiRubyButton has no word texts", and not at some later null
// access.
KanjiRubyChoiceButton& Word(const Platform::Ref<KanjiRubyChoiceButton>& word, const char* owner) {
    KanjiRubyChoiceButton* found = word.Get();
    if (!found) throw Platform::NullReferenceException(std::string(owner) + " has no word texts");
    return *found;
}

// Valid indexes run from 0 to count - 1. With two pieces, hideIndex 2 throws "hideIndex 2 is no
// piece of a word of 2"; an empty word refuses every index.
void CheckIndex(int index, size_t count, const char* name) {
    // The negative test comes first, so the cast to size_t sees only values it can hold unchanged.
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw Platform::ArgumentOutOfRangeException(std::string(name) + " " + std::to_string(index) + " is no piece of a word of " +
                                                    std::to_string(count));
}

// New readings over the texts there are: one piece per text.
void Rewrite(const KanjiRubyChoiceButton& word, const std::vector<KanjiRubyData>& kanjiRubyDatas) {
    // The counts are compared before anything is written, so a mismatch leaves the shown word as
    // it was.
    const std::vector<Platform::TextMesh*>& texts = word.Texts();
    if (texts.size() != kanjiRubyDatas.size())
        throw Platform::ArgumentException(std::to_string(kanjiRubyDatas.size()) + " pieces for " + std::to_string(texts.size()) + " texts");
    // A vector of TextMesh pointers does not convert to one of TextBase pointers, so a new vector
    // is built from the range. Only the pointers are copied; the texts stay the word's.
    TextKatakanaRubyUtils::SetKanjiRubyText(std::vector<Platform::TextBase*>(texts.begin(), texts.end()), kanjiRubyDatas, word.RubySetting());
}

// Copies the pointers into the element type the hop tween takes, in piece order. The result is a
// snapshot: a later setup of the word does not change it.
std::vector<const Platform::Component*> Components(const std::vector<Platform::TextMesh*>& texts) { return {texts.begin(), texts.end()}; }

}  // namespace

void KanjiRubyWordText::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, int hideIndex) {
    // Checked before the word is touched, so a bad index throws with the former word and circle
    // still in place. It also covers the unchecked [hidden] accesses below.
    CheckIndex(hideIndex, kanjiRubyDatas.size(), "hideIndex");
    KanjiRubyChoiceButton& word = Word(m_word, "KanjiRubyWordText");
    word.Setup(kanjiRubyDatas);
    const auto hidden = static_cast<size_t>(hideIndex);
    // Taken only after word.Setup, since the pointer has to come from the texts of this word and
    // not of the one before.
    m_hideText = word.Texts()[hidden];

    // A second setup shows only its own word: the word's texts go with it, the old circle here.
    if (m_circleText) Platform::Destroy(m_circleText->GetNode());
    // The circle is cloned from the word's template text but is not among word.Texts(), so this
    // class has to destroy it itself on the next setup.
    m_circleText = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(word.TextSource());
    const std::string circle = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
    // The coloured circle stands where the kanji would, with the hidden piece's own reading above
    // it, so the reading still shows while the kanji does not.
    m_circleText->SetText(TextKatakanaRubyUtils::GetExpandKanjiText(circle, kanjiRubyDatas[hidden].Ruby(), word.RubySetting()));
    m_circleText->GetNode()->SetLocalPosition(m_hideText->GetNode()->LocalPosition());
    // Only the text component is switched off; its node stays active. PlayCorrect turns the same
    // switch back on.
    m_hideText->SetEnabled(false);

    // A copy, so that swapping in the circle leaves the word's own list alone. With three pieces
    // and hideIndex 1, DefaultTexts() gives first, circle, third, while Texts() still gives the
    // first, hidden and third text.
    m_defaultTexts = word.Texts();
    m_defaultTexts[hidden] = m_circleText;
}

void KanjiRubyWordText::Setup(const KanjiWordMaster& kanjiWordMaster, int hideIndex) { Setup(kanjiWordMaster.KanjiRubyDatas(), hideIndex); }

void KanjiRubyWordText::PlayCorrect() {
    // Setup assigns the hidden text and the circle together, so this one test guards both pointers
    // used below.
    if (!m_hideText) throw Platform::InvalidOperationException("KanjiRubyWordText answered before its setup");
    // Deactivated and not destroyed: m_circleText and m_defaultTexts still point to it, and the
    // next Setup destroys it.
    m_circleText->GetNode()->SetActive(false);
    m_hideText->SetEnabled(true);
    MyProject_Text_TextExtensionMethods::MarkAsRed(m_hideText);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_hideText);
}

// Hops the word's own texts, which include the hidden piece and not the circle. Call it after
// PlayCorrect if the hidden kanji is to be seen hopping.
Platform::Task<> KanjiRubyWordText::PlayJumpOneShotSequenceAsync(IWorkVoicePlayer* workVoicePlayer) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(Texts()), workVoicePlayer);
}

Platform::Task<> KanjiRubyWordText::PlayJumpOneShotSequenceAsync(IWorkVoicePlayer* workVoicePlayer, std::vector<std::string> voiceFileNames) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(Texts()), workVoicePlayer, std::move(voiceFileNames));
}

Platform::Task<> KanjiRubyWordText::PlayJumpOneShotSequenceAsync(float duration) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(Texts()), duration);
}

// The reference is to the list held by the word component, so it is good only as long as that
// component, and a new Setup can change what it holds.
const std::vector<Platform::TextMesh*>& KanjiRubyWordText::Texts() const { return Word(m_word, "KanjiRubyWordText").Texts(); }

void KanjiRubyWordText2::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, int questionIndex) {
    // As in the other word text, the index is checked first, so a bad one leaves the shown word
    // unchanged.
    CheckIndex(questionIndex, kanjiRubyDatas.size(), "questionIndex");
    KanjiRubyChoiceButton& word = Word(m_word, "KanjiRubyWordText2");
    word.Setup(kanjiRubyDatas);
    MyProject_Text_TextExtensionMethods::MarkAsRed(word.Texts()[static_cast<size_t>(questionIndex)]);
}

// Only the text is written here, on the same text objects; the red set by Setup is not applied
// again.
void KanjiRubyWordText2::SetText(const std::vector<KanjiRubyData>& kanjiRubyDatas) { Rewrite(Word(m_word, "KanjiRubyWordText2"), kanjiRubyDatas); }

Platform::Task<> KanjiRubyWordText2::PlayJumpOneShotSequenceAsync(IWorkVoicePlayer* workVoicePlayer) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(Texts()), workVoicePlayer);
}

const std::vector<Platform::TextMesh*>& KanjiRubyWordText2::Texts() const { return Word(m_word, "KanjiRubyWordText2").Texts(); }

void KanjiRubyButton::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, std::function<void()> onClick) {
    // The other overloads all end here. The word is written before the button is looked up, so a
    // missing button throws with the new word already showing.
    Word(m_word, "KanjiRubyButton").Setup(kanjiRubyDatas);
    ButtonEvent* button = m_button.Get();
    if (!button) throw Platform::NullReferenceException("KanjiRubyButton has no button");
    button->SetOnClick(std::move(onClick));
}

// A two-character word becomes two pieces, each with an empty reading, and then takes the same
// path as a word with readings.
void KanjiRubyButton::Setup(const std::string& kanjiWord, std::function<void()> onClick) {
    std::vector<KanjiRubyData> pieces;
    for (std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(kanjiWord)) pieces.emplace_back(std::move(character), "");
    Setup(pieces, std::move(onClick));
}

void KanjiRubyButton::Setup(const KanjiWordMaster& kanjiWordMaster, std::function<void()> onClick) {
    Setup(kanjiWordMaster.KanjiRubyDatas(), std::move(onClick));
}

// A number passes through two more overloads: 3 finds its word row, the row gives its pieces with
// readings, and the pieces reach the first overload. A number without a row throws before word or
// button is changed.
void KanjiRubyButton::Setup(const int& number, std::function<void()> onClick) {
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByNumber(number);
    if (!word) throw Platform::InvalidOperationException("kanji_word has no word for the number " + std::to_string(number));
    Setup(*word, std::move(onClick));
}

void KanjiRubyButton::SetText(const std::vector<KanjiRubyData>& kanjiRubyDatas) { Rewrite(Word(m_word, "KanjiRubyButton"), kanjiRubyDatas); }

// A missing button is passed over here, whereas Setup throws for it.
void KanjiRubyButton::SetCollider2DEnabled(bool enabled) {
    if (ButtonEvent* button = m_button.Get()) button->SetCollider2DEnabled(enabled);
}

// The whole word hops, all its pieces being handed to the tween; the button itself is not among
// them.
Platform::Task<> KanjiRubyButton::PlayJumpOneShotAsync(IWorkVoicePlayer* workVoicePlayer) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(Texts()), workVoicePlayer);
}

Platform::Task<> KanjiRubyButton::PlayJumpOneShotAsync(float length) {
    return TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(Texts()), length);
}

const std::vector<Platform::TextMesh*>& KanjiRubyButton::Texts() const { return Word(m_word, "KanjiRubyButton").Texts(); }

Platform::Task<> PlayTracedWordAnswerAsync(const Platform::Component& owner, IWorkMixScene& scene, WorkVoicePlayer& player,
                                           const KanjiWordMaster& word, KanjiRubyWordText& text, const Platform::Component* hop) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Whatever the player is still playing ends first, so it does not run into the right sound and
    // the reading.
    player.Stop();
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(hop);
    // Comes before the reading, so the hidden kanji is back in the word when its characters hop.
    // It throws when text was never set up.
    text.PlayCorrect();
    // Handed over as a function, so the hop can start when the reading does and not now. It holds
    // references, so text and player must live until the awaited routine has ended.
    const std::function<Platform::Task<>()> jump = [&text, &player] { return text.PlayJumpOneShotSequenceAsync(&player); };
    // The awaited routine takes a non-const owner, hence the cast. Awaiting it here also keeps
    // jump and the tap block alive until it is done.
    co_await Kanji::KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(const_cast<Platform::Component*>(&owner), &scene, &player, word, hop, jump);
}

}  // namespace MyProject
