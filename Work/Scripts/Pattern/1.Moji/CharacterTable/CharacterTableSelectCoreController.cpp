/*
 * Builds the table with one cell hidden and three cards to drag, and finishes the task when the
 * right card is placed. Setup takes the script from the asked kana, clones one icon per table cell
 * and then the cards, and gives the cards the hidden cell's colour. Icon taps only speak a kana;
 * the cards' callback leads to AnswerAsync. Both use the scene pointer stored at the start of
 * setup, which this class does not own.
 */
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableSelectCoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTableSelectCoreController, CharacterTableSelectCoreController);

Platform::Task<> CharacterTableSelectCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CharacterTableWorks::AskedTask task = CharacterTableWorks::Ask(setupData);
    // The tables and the pool are reached through pointers, but the character lives in the local
    // task, which stays alive while the inner setup is awaited.
    co_await SetupAsync(setupData, *task.tables, task.character, *task.pool);
}

Platform::Task<> CharacterTableSelectCoreController::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                               const std::vector<CharacterTableData::TableCharacterData>& tableCharacterDatas,
                                                               const std::string& correctCharacter,
                                                               const std::vector<std::string>& incorrectCharacterSource) {
    m_scene = setupData.WorkMixScene();
    const bool isKatakana = KatakanaUtils::IsKatakana(correctCharacter);
    const CharacterTableData::TableCharacterData& table = CharacterTableData::FindTable(tableCharacterDatas, correctCharacter);

    // Both this draw and the table lookup above can throw. They run before anything is cloned, so
    // a failure leaves no half-built table behind.
    std::vector<std::string> choices = CharacterTableData::WrongCharacters(incorrectCharacterSource, correctCharacter, 2);
    choices.push_back(correctCharacter);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);

    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(table.characters);
    // Empty cells get a clone too, which keeps icon i on character i and lets the index still give
    // the column.
    m_icons = CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(characters.size()), table.column, m_iconLayoutSpacing);
    // No hidden cell leaves the cards white.
    Platform::Color answerColor{1, 1, 1, 1};
    for (size_t i = 0; i < m_icons.size(); ++i) {
        CharacterTableCharacterIcon* icon = m_icons[i];
        const std::string& character = characters[i];
        if (CharacterTableData::IsBlank(character)) {
            // Only switched off, not removed from the list: the cells after it keep their index
            // and with it their colour.
            icon->GetNode()->SetActive(false);
            continue;
        }
        const std::string shown = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakanaIf(character, isKatakana);
        const Platform::Color& color = CharacterTableData::ColumnColor(static_cast<int>(i), table.column);
        // Compared after the conversion, so that both sides are in the same script. With カ asked,
        // か at index 3 of 5 columns is shown as カ, matches, and takes colour 5 - 1 - 3 = 1, which
        // is also kept for the cards.
        const bool isHide = shown == correctCharacter;
        if (isHide) answerColor = color;
        // The callback copies the character, because the list it comes from is gone once setup
        // ends. It is the table's hiragana form that is spoken, even when the cell shows katakana.
        icon->Setup(isHide, shown, color, [this, character] { VoiceUtils::Play(this, character, m_scene); });
    }

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(choices.size()), 1, m_cardLayoutSpacing);
    // The cards get their kana from the shuffled choices, so the clone count has to equal the
    // number of choices, here two wrong ones and the right one.
    DraggableTextCardExtensionMethods::Setup(m_cards, correctCharacter, choices, [this](DraggableTextCard* card) { return AnswerAsync(card); }, {});
    Platform::Color hidden = answerColor;
    // Only the alpha is cleared. The cards already carry the cell's colour but do not show it
    // until the fades in AnswerAsync.
    hidden.a = 0;
    for (DraggableTextCard* card : m_cards) SetColorComponentExtensionMethods::SetColor2(card, hidden);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    KanaCoreTitle::Set(setupData, "CharacterTableSelectCore", isKatakana);
    co_return;
}

Platform::Task<> CharacterTableSelectCoreController::AnswerAsync(DraggableTextCard* card) {
    // The block is a local of the coroutine, so it lasts through both waits below and goes only
    // after the scene's Answer() has finished.
    auto block = TapBlocker::Block("CharacterTableSelectCore.Answer");
    SeTypeExtensionMethods::Play(true);
    // The card takes the look of the table cell it fills.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    TweenFadeInOneShotExtensionMethods::PlayFadeInAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // None of the tweens above is awaited. This delay is the time they have to be seen before the
    // scene is told of the answer.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
