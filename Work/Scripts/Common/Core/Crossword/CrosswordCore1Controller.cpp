/*
 * Builds a crossword with one empty cell and three draggable character cards, and finishes the
 * task after the right drop. SetupAsync parses the table, places the grid and pictures, picks the
 * choices, fills the cells and then wires the cards. The card callbacks compare with
 * m_correctCharacter and lead either to AnswerAsync or to the pictures' miss animation. The
 * panels, cards and buttons gathered during setup are what AnswerAsync animates later, so setup
 * has to be complete before a card is dropped.
 */
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordScreen.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CrosswordCore1Controller, CrosswordCore1Controller);
PLATFORM_REGISTER_COMPONENT_SCOPED(Crossword1::CharacterPanel, Crossword1CharacterPanel, "Crossword1::CharacterPanel");
PLATFORM_REGISTER_COMPONENT(EmptyCharacterPanel, EmptyCharacterPanel);

namespace {

// The right character plus two wrong ones; the check on the wrong characters and the selection
// both derive from this number.
constexpr int kCardCount = 3;

}  // namespace

Platform::Task<> CrosswordCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int emptyIndex, std::string textTable, bool isKatakana,
                                                      std::vector<std::string> names, std::vector<std::shared_ptr<Platform::Sprite>> sprites,
                                                      std::vector<std::string> voiceFileNames, std::vector<std::string> incorrectCharacters,
                                                      bool isDragTutorial, OnPlayVoice onPlayVoice) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_onPlayVoice = std::move(onPlayVoice);
    const CrosswordData data(emptyIndex, textTable, isKatakana);
    // Set before the choices are made, since the filter below, the card callbacks and the tutorial
    // all compare with it.
    m_correctCharacter = data.CorrectCharacter();
    // Holds one position per table cell, holes included, so the index of a text is also the index
    // of its position.
    const std::vector<glm::vec2> positions =
        CrosswordScreen::PlaceGrid(data, m_layoutSpacing, CrosswordScreen::Raw(m_arrows), m_arrowPositionOffset, m_arrowScaleOffset);
    // A tall grid leaves no room above it for the across arrow.
    m_rightArrow->GetNode()->SetActive(data.Height() < 4);

    m_buttons = CrosswordScreen::Raw(m_spriteButtons);
    CrosswordScreen::SetupPictures(m_buttons, names, sprites, voiceFileNames, m_workVoicePlayer);

    std::vector<std::string> wrong;
    // Drops the answer from the wrong characters, so that exactly one card can be right. With the
    // answer B, the list A, B, C leaves A and C, which is just enough.
    for (const std::string& character : incorrectCharacters)
        if (character != m_correctCharacter) wrong.push_back(character);
    if (wrong.size() < kCardCount - 1)
        throw Platform::InvalidOperationException("crossword: " + std::to_string(wrong.size()) + " wrong characters beside " + m_correctCharacter +
                                                  ", not " + std::to_string(kCardCount - 1));
    // Two shuffles with different jobs: this one decides which wrong characters are used, the one
    // after the answer is added decides where the answer lies.
    Sorvel::EnumerableExtensionMethods::Shuffle(wrong);
    std::vector<std::string> choices(wrong.begin(), wrong.begin() + (kCardCount - 1));
    choices.push_back(m_correctCharacter);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    for (size_t i = 0; i < data.Texts().size(); ++i) {
        const std::string& cell = data.Texts()[i];
        // Holes get no panel but still advance i, which keeps texts and positions in step.
        if (CrosswordData::IsHole(cell)) continue;
        // The empty cell uses the one panel already in the scene instead of a clone, and starts
        // its animation. It stays out of m_panels, so AnswerAsync has to address it separately.
        if (static_cast<int>(i) == emptyIndex) {
            m_emptyCharacterPanel->SetLocalPosition(positions[i]);
            m_emptyCharacterPanel->Setup();
            continue;
        }
        Crossword1::CharacterPanel* panel = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_characterPanelSource.Get());
        panel->SetLocalPosition(positions[i]);
        panel->Setup(cell);
        m_panels.push_back(panel);
    }

    // One card per choice: card i shows choices[i], a pairing the tutorial lookup below relies on.
    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), kCardCount, m_cardLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableTextCard* card = m_cards[i];
        // Copied for each card because the callbacks outlive the local choices vector.
        const std::string character = choices[i];
        // The callbacks in order: whether a drop is right, what happens when the drag starts, the
        // right drop, and the wrong drop.
        card->Setup(
            character, [this, character](DropComponent*) { return character == m_correctCharacter; },
            [this, card, character] {
                // Brings the picked card in front of the others before its character is spoken.
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                if (m_onPlayVoice) m_onPlayVoice(character);
            },
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            [this](DropComponent*) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_buttons); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    // The search always succeeds, because the answer was added to choices above. If the shuffled
    // order is C, B, A and the answer is B, the hand starts at m_cards[1] and leads to the empty
    // cell.
    const auto answer = std::find(choices.begin(), choices.end(), m_correctCharacter);
    m_dragTutorial->Setup(isDragTutorial, m_cards[static_cast<size_t>(answer - choices.begin())], m_emptyCharacterPanel.Get());
    co_return;
}

// Runs once the right card has landed: the word voice stops before the success sound, then cells,
// card and pictures play together, and the scene is told after the delay.
Platform::Task<> CrosswordCore1Controller::AnswerAsync(DraggableTextCard* card) {
    // Released however the routine ends.
    auto block = TapBlocker::Block("CrosswordCore1.Answer");
    // Taken before the wait so that it can show afterwards whether this component still exists;
    // members may be read only after that test.
    const Platform::Ref<Platform::Component> alive(this);
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_panels);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_emptyCharacterPanel.Get());
    // Ends the waiting animation that Setup started on the empty cell, now that the cell is
    // filled.
    m_emptyCharacterPanel->Stop();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    if (Platform::TextMesh* text = card->CharacterText()) text->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    CrosswordScreen::PlayPicturesCorrect(m_buttons);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The child may have left meanwhile: nothing of the screen is touched once it has gone.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
