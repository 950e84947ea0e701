/*
 * Runs an exercise in which word cards are dragged onto pictures. Setup draws the rows, keeps
 * their words in picture order and again in a shuffled card order, loads the sprites, and gives
 * the cloned cards callbacks that work on those lists. A right drop reaches AnswerAsync, which
 * plays the effects and strikes the card off m_correctIndices until the scene can be answered.
 * Card indices and drop indices are different numberings and must not be mixed.
 */
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia2/Onomatopoeia2Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Onomatopoeia2Controller, Onomatopoeia2Controller);

namespace {
constexpr int kPictures = 3;
constexpr float kPictureScaleRate = 0.75f;
}  // namespace

Platform::Task<> Onomatopoeia2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Checked before anything is indexed, since one index below serves for the picture, its drop
    // place and its word.
    if (m_spriteRenderers.size() != kPictures || m_dropComponents.size() != kPictures)
        throw Platform::InvalidOperationException("Onomatopoeia2 needs three pictures, each with its drop place");
    Onomatopoeia::OnomatopoeiaTask task = Onomatopoeia::Begin(setupData, this, kPictures, Onomatopoeia::Words::NotAllSame);
    m_scene = task.scene;
    m_voicePlayer = task.voicePlayer;
    // Row i, picture i, drop place i and m_correctWords[i] belong together, so this order must not
    // change after setup.
    m_rows = task.Rows(UsedPatternIds::GetUnusedPatternIds(*task.task, kPictures));
    // Emptied first because the loop appends; words left from an earlier setup would shift every
    // index.
    m_correctWords.clear();
    for (const WorkOnomatopoeia1PatternMaster* row : m_rows) m_correctWords.push_back(row->Onomatopoeia());
    // A separate list in card order: m_cardWords[i] is the word on card i, while m_correctWords
    // keeps the order of the pictures.
    m_cardWords = Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafe(m_correctWords);
    m_correctIndices = CorrectIndices::Create(kPictures);

    // Tested after loading, because the component may be gone by then and the rest of the setup
    // writes to its members.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_rows.begin(), m_rows.end()), this);
    if (!alive) co_return;
    for (size_t i = 0; i < sprites.size(); ++i) SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderers[i].Get(), sprites[i], kPictureScaleRate);

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), kPictures, m_cardLayoutSpacing);
    std::vector<DropComponent*> drops;
    for (const Platform::Ref<DropComponent>& drop : m_dropComponents) drops.push_back(drop.Get());
    // The callbacks run after setup has returned, so they capture this and read the member lists,
    // never the locals of this coroutine.
    DraggableTextCardExtensionMethods::Setup(
        m_cards, drops, m_correctWords, m_cardWords, [this](int index, DraggableTextCard* card, int dropIndex) { return AnswerAsync(index, card, dropIndex); },
        [this](int dropIndex) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_spriteRenderers[static_cast<size_t>(dropIndex)].Get()); },
        [this](int index) {
            const std::string& word = m_cardWords[static_cast<size_t>(index)];
            // The index is that of a card, and cards are shuffled, so m_rows[index] could be
            // another word. The row is found by its text instead; if two rows share the word, the
            // first one's voice is played.
            const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&](const WorkOnomatopoeia1PatternMaster* r) { return r->Onomatopoeia() == word; });
            if (row != m_rows.end()) m_voicePlayer->Play((*row)->ShortVoiceFileName());
        });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle(Onomatopoeia::TitleCase(*m_rows[0]), {});

    // Finds the picture that the first card belongs to. With picture words A, B, C and card words
    // C, A, B the first card is C, so the target is 2, the third drop place. With a repeated word
    // the first match is taken.
    const size_t target = static_cast<size_t>(std::find(m_correctWords.begin(), m_correctWords.end(), m_cardWords[0]) - m_correctWords.begin());
    // Set up for every task, with the flag true for task 1 alone.
    m_dragTutorial->Setup(setupData.TaskId() == 1, m_cards[0], m_dropComponents[target].Get());
}

// Handles right drops: index is the card's and is used for the bookkeeping, dropIndex is the
// picture's and picks the renderer to animate.
Platform::Task<> Onomatopoeia2Controller::AnswerAsync(int index, DraggableTextCard* card, int dropIndex) {
    // Held by the coroutine until it ends, so after the last card it also covers the delay and the
    // answer.
    auto block = TapBlocker::Block("Onomatopoeia2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    // Locks the card before its effects start, so a card already placed cannot be picked up again.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    // Cuts off a word still sounding on the player that the card voice callback uses.
    m_voicePlayer->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderers[static_cast<size_t>(dropIndex)].Get());
    // A true result ends this drop here, which leaves the exercise open for further cards. The
    // delay and the answer follow when Remove returns false.
    if (m_correctIndices.Remove(index)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may have gone during the delay, and m_scene is a member, so this test has to
    // come before the answer.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
