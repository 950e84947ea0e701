/*
 * Opens one place in the word, offers its kana beside a wrong one on two cards, and plays the
 * ending after the right card is dropped. SetupCards draws the open place before anything else,
 * because the boxes, the cards and the tutorial are all set from it. It hands AnswerAsync to the
 * cards as a callback, and AnswerAsync reads the same index again to know where the card stands in
 * the word. The characters and the boxes must be in place before SetupCards runs.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFillSingle/CompareFillSingleController.h"

#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::CompareFillSingle {

PLATFORM_REGISTER_COMPONENT(CompareFillSingleController, CompareFillSingleController);

namespace {
// Gap between the end of the closing-up tween and the start of the voice.
constexpr double kBeforeVoiceSeconds = 0.5;
// The hint runs on this task only.
constexpr int kTutorialTaskId = 2;
}  // namespace

void CompareFillSingleController::SetupCards(const WorkMixPatternSetupData& setupData) {
    // The index is used for m_characters here and for m_boxes below, so both must follow the
    // word's order and the word must have at least one kana.
    m_hiddenIndex = Sorvel::RandomUtils::Range(static_cast<int>(m_characters.size()));
    m_correctCharacter = m_characters[static_cast<size_t>(m_hiddenIndex)];
    // Leaving the right kana out of the draw keeps the two cards different, so exactly one of them
    // is right.
    const std::string wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(HiraganaUtils::Hiraganas(), m_correctCharacter);
    std::vector<std::string> cardCharacters{m_correctCharacter, wrong};
    Sorvel::EnumerableExtensionMethods::Shuffle(cardCharacters);
    // Looked up after the shuffle, as the tutorial has to point at the right card: with "あ" right,
    // {"ぬ", "あ"} gives 1.
    const auto correctCard = static_cast<size_t>(cardCharacters[0] == m_correctCharacter ? 0 : 1);

    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(m_boxes, m_hiddenIndex, m_characters);
    // The judging reads the card alone, so only the open box may take it.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (auto* drop = m_boxes[i]->GetNode()->GetComponent<DropComponent>()) drop->SetCanDrop(static_cast<int>(i) == m_hiddenIndex);

    // The 2 matches the entries of cardCharacters, and correctCard counts in the same order.
    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), 2, 1, m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        m_cards, m_correctCharacter, cardCharacters, [this](DraggableTextCard* card) { return AnswerAsync(card); }, [this] { PlayPictures(false); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);
    m_dragTutorial->Setup(setupData.TaskId() == kTutorialTaskId, m_cards[correctCard], m_boxes[static_cast<size_t>(m_hiddenIndex)]);
}

// Makes no check of its own and plays everything as correct, so it may be started for the right
// card only.
Platform::Task<> CompareFillSingleController::AnswerAsync(DraggableTextCard* card) {
    auto block = TapBlocker::Block("CompareFillSingle.Answer");
    // The component can be destroyed during a wait, so this is tested after each co_await before a
    // member is touched.
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    PlayPictures(true);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    m_workVoicePlayer->Stop();

    // The word as it now reads: the card in the open place, the boxes elsewhere.
    std::vector<const Platform::Component*> pieces;
    std::vector<Platform::Component*> texts;
    // Collects the pieces in reading order. In a word of three with place 1 open, that is box 0,
    // the card, box 2; the empty box under the card is left out.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const bool isCard = static_cast<int>(i) == m_hiddenIndex;
        Platform::TextBase* text = isCard ? card->CharacterText() : m_boxes[i]->CharacterText();
        CommonSpriteColorTypeExtensionMethods::SetColor(*text, CommonSpriteColorType::RED);
        pieces.push_back(isCard ? static_cast<const Platform::Component*>(card) : m_boxes[i]);
        texts.push_back(dynamic_cast<Platform::Component*>(text));
    }
    Sorvel::ComponentExtensionMethods::RemoveComponent<Platform::SortingGroup>(card);
    co_await m_tweenCorrect->PlayAsync(texts);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeVoiceSeconds);
    if (!alive) co_return;
    co_await m_workVoicePlayer->PlayAsync(*m_answerRow);
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(pieces, m_workVoicePlayer.get());
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Reported last, after the word has closed up, been read and jumped, so the scene is not told
    // of the answer while these still play.
    co_await m_scene->Answer();
}

}  // namespace MyProject::CompareFillSingle
