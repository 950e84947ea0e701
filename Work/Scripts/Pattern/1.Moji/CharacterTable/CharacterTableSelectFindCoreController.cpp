/*
 * Builds a table in which every kana can be tapped and judges each tap against the asked one.
 * Setup stores the scene, the right character and a voice player, then clones one button per cell,
 * with text and colour taken from the cell's index. A tap starts AnswerAsync, which speaks the
 * kana and shows the result; a wrong tap reports a miss and ends there, a right one waits and then
 * answers the scene. The stored members have to be set before the first tap, since the callbacks
 * read them later.
 */
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableSelectFindCoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTableSelectFindCoreController, CharacterTableSelectFindCoreController);

Platform::Task<> CharacterTableSelectFindCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CharacterTableWorks::AskedTask task = CharacterTableWorks::Ask(setupData);
    co_await SetupAsync(setupData, *task.tables, task.character);
}

Platform::Task<> CharacterTableSelectFindCoreController::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const std::vector<CharacterTableData::TableCharacterData>& tableCharacterDatas,
                                                                   const std::string& correctCharacter) {
    m_scene = setupData.WorkMixScene();
    // Copied into a member because the taps are judged after setup has returned, when the caller's
    // string may be gone.
    m_correctCharacter = correctCharacter;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const bool isKatakana = KatakanaUtils::IsKatakana(correctCharacter);
    const CharacterTableData::TableCharacterData& table = CharacterTableData::FindTable(tableCharacterDatas, correctCharacter);

    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(table.characters);
    // One button per cell, the empty ones included, so that button i belongs to character i. In
    // the second basic table that makes 30 buttons for 6 columns.
    m_buttons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(characters.size()), table.column, m_layoutSpacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ClickableCharacterText* button = m_buttons[i];
        if (CharacterTableData::IsBlank(characters[i])) {
            button->GetNode()->SetActive(false);
            continue;
        }
        const std::string shown = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakanaIf(characters[i], isKatakana);
        // The text shown is also the text judged, so it is converted first: with カ asked, the cell
        // か becomes カ and can match. The click callback returns nothing, so the task is started
        // and let go instead of awaited.
        button->Setup(shown, [this, button, shown] { AnswerAsync(button, shown).Forget(); });
        SetColorComponentExtensionMethods::SetColor2(button, CharacterTableData::ColumnColor(static_cast<int>(i), table.column));
    }

    // The title takes the asked kana both as text and as voice. A kana without a voice file name
    // still gets its title.
    KanaCoreTitle::SetSingle(setupData, "CharacterTableSelectFindCore", {{"kana", correctCharacter, VoiceUtils::GetVoiceFileName(correctCharacter).value_or("")}});
    co_return;
}

// The character is taken by value, so the coroutine has its own copy across the waits and does not
// depend on the button's callback.
Platform::Task<> CharacterTableSelectFindCoreController::AnswerAsync(ClickableCharacterText* button, std::string character) {
    auto block = TapBlocker::Block("CharacterTableSelectFindCore.Answer");
    const bool isCorrect = character == m_correctCharacter;
    // Stopped first, so that what the player was saying does not run on under the tapped kana's
    // voice.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, character, m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        // This path has no wait: the block is released as the coroutine ends and another cell can
        // be tried. With か asked, each tap on さ reports one more miss.
        co_return;
    }
    // From here the block stays held through the delay and the scene's answer, so that a second
    // tap does not answer the task twice.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
