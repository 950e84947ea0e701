/*
 * Runs a word-chain task: a top row of pictures with one place hidden, and a shuffled set of cards
 * of which one fits. SetupAsync finds the task row, with Validate as its table check, turns names
 * into picture records, loads their sprites and wires the callbacks of each card. Card, record and
 * sprite are matched by index, and the right card is known by its record pointer. AnswerAsync then
 * uncovers the name, reads the chain aloud and hands over to the scene; m_isAnswer lets that
 * happen once per setup.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Scripts/Shiritori/ShiritoriController.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Master/Generated/Scripts/Runtime/WorkShiritoriMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/Common/ShiritoriChain.h"

namespace MyProject::Shiritori {

PLATFORM_REGISTER_COMPONENT(ShiritoriController, ShiritoriController);

namespace {
constexpr float kBeforeNamesSeconds = 1.0f;
constexpr float kAfterNameSeconds = 0.5f;
// Must equal a row's wrong names plus the right one: SetupAsync makes this many cards and uses
// each card's index to read m_cardRecords and cardSprites.
constexpr int kCardCount = 3;
// Every card draws at this order while one is dragged, the dragged one just above.
constexpr int kDragSortingOrder = 10;

// Picture lookups use the unconverted name; the converted one serves the labels and the chain
// comparison.
std::string Shown(const std::string& name, bool isKatakana) { return isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(name) : name; }
}  // namespace

// Stops at the first fault it meets, so later checks can count on earlier ones: wrong cards are
// tried only in a chain already known to hold.
void ShiritoriController::Validate(const MasterTableObject<WorkShiritoriMaster>& table, const std::string& tableName) {
    const auto pictures = CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All());
    for (const WorkShiritoriMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        std::vector<std::string> names = row.Names();
        names.insert(names.end(), row.IncorrectNames().begin(), row.IncorrectNames().end());
        for (const std::string& name : names)
            if (!CommonSpriteMasterExtensionMethods::FindByName(pictures, name)) throw Platform::InvalidOperationException(where + "no picture named " + name);
        // The chain is tested in the script the child sees, so a katakana row is compared in
        // katakana.
        std::vector<std::string> chain;
        for (const std::string& name : row.Names()) chain.push_back(Shown(name, row.IsKatakana()));
        if (const std::string fault = ShiritoriChain::Fault(chain); !fault.empty()) throw Platform::InvalidOperationException(where + "no chain: " + fault);
        for (const std::string& wrong : row.IncorrectNames()) {
            // Each wrong name is tried in a fresh copy of the chain. With names A, B, C and
            // EmptyIndex 1, a wrong card W gives A, W, C; if that chained too, the child could
            // complete the chain with a card that SetupAsync marks as wrong.
            std::vector<std::string> filled = chain;
            filled[static_cast<size_t>(row.EmptyIndex())] = Shown(wrong, row.IsKatakana());
            if (ShiritoriChain::IsChain(filled)) throw Platform::InvalidOperationException(where + "the wrong card " + wrong + " completes the chain too");
        }
    }
}

Platform::Task<> ShiritoriController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Cleared here so that the controller can be answered again after another setup.
    m_isAnswer = false;

    // m_master keeps the address of the table's row, not a copy, so the row has to outlive this
    // task.
    m_master = &KanaTaskTable::FindTaskRow<WorkShiritoriMaster>(setupData, &Validate);
    const bool isKatakana = m_master->IsKatakana();
    // at() throws if the scene has too few panels for the row's hidden place. This panel is the
    // tutorial's target and the one AnswerAsync uncovers.
    m_emptyPanel = m_topPanels.at(static_cast<size_t>(m_master->EmptyIndex())).Get();

    const auto all = CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All());
    m_topRecords = CommonSpriteMasterExtensionMethods::FindAllByName(all, m_master->Names());
    // Searched among the chain's own records, so this is the pointer held in m_topRecords; the
    // cards below are compared with it by address, not by name.
    m_correctRecord = CommonSpriteMasterExtensionMethods::FindByName(m_topRecords, m_master->CorrectName());
    m_cardRecords = CommonSpriteMasterExtensionMethods::FindAllByName(all, m_master->IncorrectNames());
    m_cardRecords.push_back(m_correctRecord);
    // Shuffling has to come before the load: sprites are paired with m_cardRecords by index, and a
    // later shuffle would put pictures over the wrong names.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_cardRecords);

    auto topLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_topRecords);
    auto cardLoad = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_cardRecords);
    const std::vector<CommonSpriteLoader::SpritePtr> topSprites = co_await std::move(topLoad);
    const std::vector<CommonSpriteLoader::SpritePtr> cardSprites = co_await std::move(cardLoad);

    // Runs over the scene's panels and indexes records and sprites unchecked, so there must be no
    // more panels than names in the chain.
    for (size_t k = 0; k < m_topPanels.size(); ++k) {
        TopPanel* panel = m_topPanels[k].Get();
        const CommonSpriteMaster* record = m_topRecords[k];
        panel->Setup(static_cast<int>(k) == m_master->EmptyIndex(), Shown(record->Name(), isKatakana), topSprites[k], [this, panel, record] {
            CharTweenerJumpExtensionMethods::PlayCharTweenerJump(panel, m_workVoicePlayer.get(), *record, std::nullopt, true);
        });
    }

    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_draggableObjectSource.Get(), kCardCount,
                                                                          LayoutPositionCalculator::GetPositions(kCardCount, kCardCount, m_layoutSpacing));
    DraggableSpriteCard* rightCard = nullptr;
    for (size_t j = 0; j < m_cards.size(); ++j) {
        DraggableSpriteCard* card = m_cards[j];
        const CommonSpriteMaster* record = m_cardRecords[j];
        const bool isRight = record == m_correctRecord;
        if (isRight) rightCard = card;
        // The first callback judges a drop by the flag captured for this card. AnswerAsync does
        // not test the card again.
        card->Setup(
            cardSprites[j], [isRight](DropComponent*) { return isRight; },
            [this, card, record] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, kDragSortingOrder);
                // m_cards includes the card just picked up, so this stop comes before its own text
                // tween starts.
                TweenTextInOutExtensionMethods::StopTweenTextInOut(m_cards);
                TweenTextInOutExtensionMethods::PlayTweenTextInOutInOnly(card);
                m_workVoicePlayer->Play(*record, true);
            },
            [this, card](DropComponent*) {
                // Once an answer is taken, the card's text is left to AnswerAsync.
                if (!m_isAnswer) TweenTextInOutExtensionMethods::PlayTweenTextInOutOutOnly(card);
            },
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); });
        card->SetShadowSprite(cardSprites[j]);
        card->SetText(Shown(record->Name(), isKatakana));
    }

    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({});
    // The tutorial flag is true for task 1 alone. rightCard is set by then, because
    // m_correctRecord was added to the records and kCardCount gives each record a card.
    m_dragTutorial->Setup(setupData.TaskId() == 1, rightCard, m_emptyPanel);
}

Platform::Task<> ShiritoriController::AnswerAsync(DraggableSpriteCard* card) {
    if (m_isAnswer) co_return;
    // Set before the first co_await, so a second call during the waits below returns at once.
    m_isAnswer = true;
    // Held in a local so that it lasts through the awaits below, until the scene's Answer() has
    // finished.
    auto block = TapBlocker::Block("Shiritori.Answer");
    SeTypeExtensionMethods::Play(true);
    m_workVoicePlayer->Stop();
    TweenTextInOutExtensionMethods::PlayTweenTextInOutOutOnly(card);
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_cards);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_emptyPanel);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_emptyPanel);
    // Not awaited: the name's 0.25 s scale-in runs during the 1 s pause below and is over before
    // the first name is spoken.
    m_emptyPanel->PlayNameTextFadeInAsync().Forget();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeNamesSeconds);

    // The whole chain is read out, the filled place with the others.
    for (size_t k = 0; k < m_topPanels.size(); ++k) {
        VoicePlayer::HandlePtr handle = co_await VoicePlayer::PlayAsync(this, *m_topRecords[k]);
        // The jump starts before the voice is awaited, so both run together for the clip's length.
        // Without a handle the length is 0 and the loop goes on after the pause.
        m_topPanels[k]->PlayCharTweenerJump(handle ? handle->Length() : 0.0f);
        if (handle) co_await handle->Task();
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAfterNameSeconds);
    }
    // Adds to the pause after the last name, so the scene gets the answer 0.5 + 0.5 = 1 s after
    // the last voice ends.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kAfterNameSeconds);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Shiritori
