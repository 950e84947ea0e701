/*
 * Runs a screen where the child completes a sentence by placing its words or its particles, either
 * by dragging cards onto slots or by tapping buttons in order. SetupAsync picks a pattern, clones
 * one line per word, fills and aligns the lines and connects the handlers. All of them share one
 * Closure, which records what has been placed. When the last entry is in, both ways of input
 * collect the pieces in reading order and hand them to ReadAndAnswerAsync, which plays the
 * sentence and reports the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/SentenceWordCombineCore.h"

#include <algorithm>
#include <optional>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/DragWordLayout.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/WordCombineRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Scripts/Common/CorrectChecker.h"

namespace MyProject::SentenceLevel5 {

// Registers the component under its own name with the type registry.
PLATFORM_REGISTER_COMPONENT(SentenceWordCombineCore, SentenceWordCombineCore);

using WordCombine::Place;

// The state of one setup, shared by its handlers and running answers through a shared_ptr, so a
// later setup that makes a new one does not pull it away from them. The pointers to pieces are
// borrowed. Which lists are filled depends on place and input; the rest stay empty.
struct SentenceWordCombineCore::Closure {
    SentenceWordCombineCore* controller = nullptr;
    IWorkMixScene* workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    const WorkSentenceWordCombine1PatternMaster* patternMaster = nullptr;
    Place place = Place::WORDS;
    // Optional because it needs the pattern row, which is known only during setup; nothing may
    // dereference it before that.
    std::optional<SentenceWordCombine::CorrectChecker> correctChecker;
    // The entries to place. The checker is given positions in this list, while choices holds the
    // order on screen, so a card's or button's index must be translated before it is judged.
    std::vector<std::string> placed;
    std::vector<std::string> choices;
    // Empty when words are dragged, since the cards themselves then stand for the words.
    std::vector<Platform::TextMesh*> wordTexts;
    std::vector<Platform::TextMesh*> particleTexts;
    // Filled when particles are dragged; their inner drop targets also go into dropComponents, so
    // cards work with one list in both drag modes.
    std::vector<SentenceDropComponent*> sentenceDropComponents;
    std::vector<DropComponent*> dropComponents;
    std::vector<SentenceSquareSpriteRenderer*> squareSpriteRenderers;
    std::vector<DraggableTextCard*> textCards;
    std::vector<ClickableCharacterText*> textButtons;
    // Drag works: the card dropped on each slot, and the slots still empty.
    std::vector<DraggableTextCard*> correctTextCards;
    CorrectIndices correctIndices = CorrectIndices::Create(0);
    // Tap works: the slot the next right tap fills, and where each used button's entry went.
    int currentIndex = 0;
    std::map<int, int> selectedIndexTable;

    // The voice of the sentence in the order the child built it.
    const std::string& VoiceFileName() const {
        // A pattern with several accepted orders has a voice for each: file 2 when words are
        // placed, file 3 when particles are. Otherwise file 1 serves both.
        if (!correctChecker->IsMulti()) return patternMaster->VoiceFileName1();
        return place == Place::WORDS ? patternMaster->VoiceFileName2() : patternMaster->VoiceFileName3();
    }
};

namespace {

// Stands in for the state before the first setup: the accessors then return empty lists, a null
// pattern row and index 0 instead of dereferencing a null m_closure.
const SentenceWordCombineCore::Closure kNotSetUp;

// The piece is switched off but stays in its list, so index i still means line i everywhere.
void Hide(Platform::Component* piece) { piece->GetNode()->SetActive(false); }

// Word 1, particle 1, word 2, ... up to the last word: the reading order of the lines. The second list
// ends with the text after the last word, or is one shorter and takes an empty place there.
std::vector<const Platform::Component*> Interleaved(const std::vector<const Platform::Component*>& words,
                                                    std::vector<const Platform::Component*> particles) {
    // Padding to equal length lets one pop finish both cases. Three words and two particles merge
    // to W1 P1 W2 P2 W3 null, and the null is dropped; with three particles it is P3 that is
    // dropped.
    particles.resize(words.size(), nullptr);
    std::vector<const Platform::Component*> out = Sorvel::EnumerableExtensionMethods::MergeInterleaved(words, particles);
    if (!out.empty()) out.pop_back();
    return out;
}

// A vector of derived pointers does not convert to a vector of base pointers, so the elements are
// converted one by one in the same order.
template <class T>
std::vector<const Platform::Component*> Components(const std::vector<T*>& items) {
    return std::vector<const Platform::Component*>(items.begin(), items.end());
}

}  // namespace

// The accessors below go through here and return references into the current closure; do not keep
// them across another SetupAsync, which replaces it.
const SentenceWordCombineCore::Closure& SentenceWordCombineCore::Shown() const { return m_closure ? *m_closure : kNotSetUp; }
const WorkSentenceWordCombine1PatternMaster* SentenceWordCombineCore::PatternRow() const { return Shown().patternMaster; }
const std::vector<std::string>& SentenceWordCombineCore::Placed() const { return Shown().placed; }
const std::vector<std::string>& SentenceWordCombineCore::Choices() const { return Shown().choices; }
const std::vector<DropComponent*>& SentenceWordCombineCore::Slots() const { return Shown().dropComponents; }
const std::vector<DraggableTextCard*>& SentenceWordCombineCore::Cards() const { return Shown().textCards; }
const std::vector<ClickableCharacterText*>& SentenceWordCombineCore::Buttons() const { return Shown().textButtons; }
const std::vector<Platform::TextMesh*>& SentenceWordCombineCore::WordTexts() const { return Shown().wordTexts; }
const std::vector<Platform::TextMesh*>& SentenceWordCombineCore::ParticleTexts() const { return Shown().particleTexts; }
int SentenceWordCombineCore::CurrentIndex() const { return Shown().currentIndex; }

Platform::Task<> SentenceWordCombineCore::SetupAsync(const WorkMixPatternSetupData& given) {
    // Copied because a coroutine keeps only the reference to its parameter, and setupData is used
    // again after the sprite has loaded.
    const WorkMixPatternSetupData setupData = given;
    // The local pointer keeps this setup on its own closure even if m_closure is replaced during
    // the await.
    auto closure = std::make_shared<Closure>();
    m_closure = closure;
    closure->controller = this;
    closure->workMixScene = setupData.WorkMixScene();
    closure->workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());

    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const Place place = WordCombine::PlaceOf(row.String("place"));
    // Any value other than "tap" gives dragging.
    const bool isTap = row.String("input") == "tap";
    closure->place = place;
    // The callback runs CheckedRow for its check alone and drops the row it returns; the row to
    // show is fetched below from an unused pattern id with the same place.
    const WorkTaskPatternMaster& task =
        SentenceSourceRows::CheckedTaskRow(setupData, [&](int patternId) { WordCombine::CheckedRow(tables, patternId, place); });
    closure->patternMaster = &WordCombine::CheckedRow(tables, UsedPatternIds::GetUnusedPatternId(task), place);
    const WorkSentenceWordCombine1PatternMaster& patternMaster = *closure->patternMaster;
    // The last argument is true only for tapped words; dragged words and both particle screens
    // pass false.
    closure->placed = WordCombine::PlacedList(patternMaster, place, isTap && place == Place::WORDS);
    // Card or button i shows choices[i], which is generally not placed[i].
    closure->choices = Sorvel::EnumerableExtensionMethods::ShuffleDistinctSafe(closure->placed);

    // One line per word; every kind of line piece is cloned on the same line positions.
    const int lines = static_cast<int>(patternMaster.Words().size());
    const float lineSpacing = m_wordTextLayoutSpacing;
    closure->particleTexts = CloneExtensionMethods::Clone(m_particleTextSource.Get(), lines, 1, lineSpacing);
    // The one case without word texts is dragging words, so code for that case must not touch
    // wordTexts.
    if (place == Place::PARTICLES || isTap) closure->wordTexts = CloneExtensionMethods::Clone(m_wordTextSource.Get(), lines, 1, lineSpacing);
    if (isTap) {
        closure->squareSpriteRenderers = CloneExtensionMethods::Clone(m_squareSpriteRendererSource.Get(), lines, 1, lineSpacing);
    } else if (place == Place::WORDS) {
        closure->dropComponents = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), lines, 1, lineSpacing);
    } else {
        closure->sentenceDropComponents = CloneExtensionMethods::Clone(m_sentenceDropComponentSource.Get(), lines, 1, lineSpacing);
        // Keeps slot i at line i, the last line included, although that slot is hidden later when
        // particles are placed.
        for (SentenceDropComponent* slot : closure->sentenceDropComponents) closure->dropComponents.push_back(slot->Drop());
    }
    const int choices = static_cast<int>(closure->placed.size());
    if (isTap) {
        closure->textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), choices, 1, m_textCardLayoutSpacing);
    } else {
        closure->textCards = CloneExtensionMethods::Clone(m_textCardSource.Get(), choices, 1, m_textCardLayoutSpacing);
        // One empty place per entry, filled by slot index as cards land, whatever order they are
        // dropped in.
        closure->correctTextCards.assign(closure->placed.size(), nullptr);
        closure->correctIndices = CorrectIndices::Create(closure->placed);
    }
    // Has to exist before any handler is connected, because drops, taps and the choice of voice
    // all dereference it.
    closure->correctChecker.emplace(patternMaster);

    // The component can be destroyed while the sprite loads. The closure survives through the
    // local pointer, but the pieces it points to may not, so nothing is shown then.
    const Platform::Ref<Platform::Component> alive(this);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(patternMaster, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);

    if (place == Place::WORDS) {
        ShowWordLines(*closure, isTap);
    } else {
        ShowParticleLines(*closure, isTap);
    }
    if (isTap) {
        // The handler holds the closure itself, so the state lives as long as a button can be
        // tapped.
        ISetupWithButtonExtensionMethods::Setup(closure->textButtons, closure->choices,
                                                [closure](int index, ClickableCharacterText* button) { return AnswerTapAsync(closure, index, button); });
        TweenSequenceInExtensionMethods::TweenSequenceIn(closure->textButtons);
        if (place == Place::WORDS) ClickableCharacterTextExtensionMethods::UpdateMinFontSizeDelay(closure->textButtons).Forget();
    } else {
        const std::vector<DraggableTextCard*>& cards = closure->textCards;
        for (size_t i = 0; i < cards.size(); ++i) {
            DraggableTextCard* card = cards[i];
            // Finds the card's entry by its text. With placed A, B, C and choices C, A, B, card 0
            // shows C and gets entry 2, so a drop on slot 0 is judged as IsCorrect(0, 2).
            const int entry = WordCombine::IndexOf(closure->placed, closure->choices[i]);
            card->Setup<DropComponent>(
                closure->dropComponents, closure->choices[i],
                [closure, entry](DraggableData<DropComponent> data) { return closure->correctChecker->IsCorrect(data.Index, entry); },
                [cards, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::ROW_SORTING_ORDER); },
                [closure, card](DraggableData<DropComponent> data) { AnswerDragAsync(closure, card, data.Index).Forget(); },
                [closure](DraggableData<DropComponent>) {
                    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(closure->controller->m_spriteRenderer.Get());
                });
        }
        // The particle cards are as wide as the longest particle, shown by the first particle text.
        if (place == Place::PARTICLES) DraggableTextCardExtensionMethods::SetSizeFromSentenceText(cards, closure->particleTexts.front());
        TweenSequenceInExtensionMethods::TweenSequenceIn(closure->textCards);
    }
    // Comes after the cards are sized, because it empties the particle texts whose width they were
    // measured from.
    if (place == Place::PARTICLES) AlignParticleLines(*closure, isTap);
    setupData.SetRowTitle({});
}

void SentenceWordCombineCore::ShowWordLines(Closure& closure, bool isTap) {
    const std::vector<std::string>& particles = closure.patternMaster->Particles();
    // Every line reads particles[i], even the last one that is hidden next, so the pattern needs
    // at least as many particles as words.
    for (size_t i = 0; i < closure.particleTexts.size(); ++i) closure.particleTexts[i]->SetText(particles[i]);
    Hide(closure.particleTexts.back());
    // Dragged words have no word texts, and front() below would fail on the empty list.
    if (!isTap) return;
    // The word places start blank, and the first gets the question text to show where the next tap
    // will go.
    for (Platform::TextMesh* text : closure.wordTexts) text->SetText("");
    MyProject_Text_TextExtensionMethods::SetAquaQuestionText(closure.wordTexts.front());
}

void SentenceWordCombineCore::ShowParticleLines(Closure& closure, bool /*isTap*/) {
    const std::vector<std::string>& words = closure.patternMaster->Words();
    for (size_t i = 0; i < closure.wordTexts.size(); ++i) closure.wordTexts[i]->SetText(words[i]);
    // Everything sized from a particle text fits the longest particle.
    const std::string maxParticle = Sorvel::StringExtensionMethods::MaxByLength(closure.placed);
    for (Platform::TextMesh* text : closure.particleTexts) text->SetText(maxParticle);
    Hide(closure.particleTexts.back());
    // Lines up each word with its particle place. The last line has no particle and is left out; i
    // + 1 < size also holds up for an empty list, where size - 1 would wrap around.
    for (size_t i = 0; i + 1 < closure.wordTexts.size(); ++i)
        Text_TextAlignner::Align(std::vector<Platform::TextBase*>{closure.wordTexts[i], closure.particleTexts[i]}, m_alignTextLayoutSpacing);
}

void SentenceWordCombineCore::AlignParticleLines(Closure& closure, bool isTap) {
    // Every line starts where the one reaching furthest left starts.
    float left = 0.0f;
    // All edges are measured before anything moves. The list must not be empty, as the smallest
    // element is dereferenced, so a pattern needs at least one word.
    std::vector<float> edges;
    for (Platform::TextMesh* text : closure.wordTexts) edges.push_back(Sorvel::TextExtensionMethods::GetLocalEdgeLeft2(text));
    left = *std::min_element(edges.begin(), edges.end());
    for (size_t i = 0; i < closure.wordTexts.size(); ++i)
        for (Platform::TextMesh* text : {closure.wordTexts[i], closure.particleTexts[i]}) {
            glm::vec3 position = text->GetNode()->LocalPosition();
            // Word and particle shift by the same amount, which keeps the gap between them. With
            // edges -2.0, -1.5 and -1.8, left is -2.0 and the lines move by 0, -0.5 and -0.2.
            position.x += left - edges[i];
            text->GetNode()->SetLocalPosition(position);
        }
    // Particles stand between words, so three lines have two slots; the third line's square or
    // drop slot is hidden below.
    const size_t slots = closure.particleTexts.size() - 1;
    if (isTap) {
        // Fitted after the shift, so that the squares follow the final positions and still see the
        // longest particle.
        for (size_t i = 0; i < slots; ++i) closure.squareSpriteRenderers[i]->Setup(closure.particleTexts[i]);
        Hide(closure.squareSpriteRenderers.back());
    } else {
        for (size_t i = 0; i < slots; ++i) DragWord::FitSlot(closure.sentenceDropComponents[i], closure.particleTexts[i]);
        Hide(closure.sentenceDropComponents.back());
    }
    // The measuring text has done its work. Tapping fills these texts in later; with dragging the
    // cards show the particles and the texts stay empty.
    for (Platform::TextMesh* text : closure.particleTexts) text->SetText("");
    if (isTap) MyProject_Text_TextExtensionMethods::SetAquaQuestionText(closure.particleTexts.front());
}

Platform::Task<> SentenceWordCombineCore::AnswerDragAsync(std::shared_ptr<Closure> closure, DraggableTextCard* card, int slot) {
    // Blocks taps until this coroutine ends: briefly for a card with others still to come, through
    // the reading and the answer for the last one.
    auto block = TapBlocker::Block("SentenceWordCombine.Answer");
    Platform::SpriteRenderer* picture = closure->controller->m_spriteRenderer.Get();
    closure->workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    // A rightly placed card is locked, so it cannot leave the slot it is recorded for.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    // Stored by slot, not by time: cards dropped on slots 2, 0, 1 still end up in sentence order
    // for the reading.
    closure->correctTextCards[static_cast<size_t>(slot)] = card;
    // True means slots are still open, and the answer ends here. The loop below dereferences every
    // stored card, so it may run only once all slots are filled.
    if (closure->correctIndices.Remove(slot)) co_return;

    std::vector<const Platform::Component*> cards;
    for (DraggableTextCard* placed : closure->correctTextCards) cards.push_back(placed->CharacterText());
    // Built before the await: a temporary of a conditional inside co_await is destroyed twice by the compiler.
    std::vector<const Platform::Component*> pieces;
    // The placed cards take the words' or the particles' turn in the reading order, and the fixed
    // texts take the other.
    if (closure->place == Place::WORDS) {
        pieces = Interleaved(cards, Components(closure->particleTexts));
    } else {
        pieces = Interleaved(Components(closure->wordTexts), cards);
    }
    co_await ReadAndAnswerAsync(closure, std::move(pieces));
}

Platform::Task<> SentenceWordCombineCore::AnswerTapAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block("SentenceWordCombine.Answer");
    const bool isWords = closure->place == Place::WORDS;
    Platform::SpriteRenderer* picture = closure->controller->m_spriteRenderer.Get();
    // On a word screen the title speech is stopped here and the voice player only after the
    // used-button check, so tapping a used button leaves the player alone. On a particle screen
    // the player is stopped on every tap.
    if (isWords) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*closure->workMixScene);
    } else {
        closure->workVoicePlayer->Stop();
    }
    // A reference into the closure, which this coroutine's own shared_ptr keeps alive.
    const std::vector<Platform::TextMesh*>& slotTexts = isWords ? closure->wordTexts : closure->particleTexts;
    // A button already used only hops again.
    if (const auto used = closure->selectedIndexTable.find(index); used != closure->selectedIndexTable.end()) {
        SeTypeExtensionMethods::Play(true);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(slotTexts[static_cast<size_t>(used->second)]);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
        co_return;
    }
    // In range because there are as many buttons as entries and each right tap uses one up: while
    // an unused button is left, a slot is left too.
    const int s = closure->currentIndex;
    Platform::TextMesh* slotText = slotTexts[static_cast<size_t>(s)];
    const std::string& entry = closure->choices[static_cast<size_t>(index)];
    // The tap is judged against the next open slot, with the button's text translated to its index
    // in placed.
    const bool ok = closure->correctChecker->IsCorrect(s, WordCombine::IndexOf(closure->placed, entry));
    if (isWords) closure->workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(ok);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(slotText, ok);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, ok);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, ok);
    // After a miss the slot and the button stay open, so the same slot can be tried again.
    if (!ok) {
        closure->workMixScene->Miss();
        co_return;
    }
    slotText->SetText(entry);
    CommonSpriteColorTypeExtensionMethods::SetColor(*slotText, CommonSpriteColorType::RED);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(slotText);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(closure->squareSpriteRenderers[static_cast<size_t>(s)]);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Recorded with the slot before currentIndex moves on; from here the button counts as used.
    closure->selectedIndexTable[index] = s;
    closure->currentIndex = s + 1;
    // With three entries the first right tap moves the index to 1 and puts the question text
    // there; the third makes it 3, equal to the count, and the reading follows.
    if (closure->currentIndex < static_cast<int>(closure->placed.size())) {
        MyProject_Text_TextExtensionMethods::SetAquaQuestionText(slotTexts[static_cast<size_t>(closure->currentIndex)]);
        co_return;
    }
    // Tapped entries were written into the line texts, so words and particles can be read straight
    // from them, whichever of the two was placed.
    std::vector<const Platform::Component*> pieces = Interleaved(Components(closure->wordTexts), Components(closure->particleTexts));
    co_await ReadAndAnswerAsync(closure, std::move(pieces));
}

// Takes the closure and the pieces by value, so both last through the waits.
Platform::Task<> SentenceWordCombineCore::ReadAndAnswerAsync(std::shared_ptr<Closure> closure, std::vector<const Platform::Component*> pieces) {
    SentenceWordCombineCore* self = closure->controller;
    // Each wait may outlive the component, so alive is tested after every one before the picture,
    // the pieces or the scene are used.
    const Platform::Ref<Platform::Component> alive(self);
    co_await WorkMixConst::DelayCorrectSeconds(self);
    if (!alive) co_return;
    // The pieces jump in list order along with the voice, which is why they must arrive in reading
    // order.
    co_await SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync(pieces, closure->workVoicePlayer.get(), closure->VoiceFileName());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(self->m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(self);
    if (!alive) co_return;
    // Comes last, after the picture's final hop has had its delay; the caller's tap block is still
    // held, as it awaits this function.
    co_await closure->workMixScene->Answer();
}

}  // namespace MyProject::SentenceLevel5
