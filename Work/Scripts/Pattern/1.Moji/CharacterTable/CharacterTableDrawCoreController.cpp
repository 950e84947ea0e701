/*
 * Sets up the screen where a kana missing from a table's text is written by hand, and plays the
 * reaction to a right answer. Setup finds the table text, brings it into the asked kana's script,
 * shows it with the kana blanked and gives the canvas the kana, the shuffled candidates and a
 * callback. That callback runs PlayCorrectAsync, which depends on the character, the full text and
 * the fill index stored during setup, so these are set before the canvas is started.
 */
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableDrawCoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableWorks.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTableDrawCoreController, CharacterTableDrawCoreController);

Platform::Task<> CharacterTableDrawCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CharacterTableWorks::AskedTask task = CharacterTableWorks::Ask(setupData);
    // The inner setup takes the character by reference; awaiting it here keeps the task, and so
    // the character, alive until it has finished.
    co_await SetupAsync(setupData, *task.tableTexts, task.character, *task.pool);
}

std::string CharacterTableDrawCoreController::BlankTable(const std::string& tableText, const std::string& character, int* fillIndex) {
    const std::string blank = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○");
    std::string out;
    int index = -1;
    int at = 0;
    // The position counts characters of the plain text, not of the output, so the length of the
    // colour tag does not shift it. In "かあ\nきい" い is at 4, with the line break at 2. The match is
    // exact: a hiragana character is not found in a katakana text, which then comes back
    // unchanged.
    for (const std::string& c : Sorvel::StringExtensionMethods::SplitByOneCharacter(tableText)) {
        if (c == character) {
            if (index < 0) index = at;
            out += blank;
        } else {
            out += c;
        }
        ++at;
    }
    if (fillIndex) *fillIndex = index;
    return out;
}

Platform::Task<> CharacterTableDrawCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& tableCharacterDatas,
                                                             const std::string& correctCharacter,
                                                             const std::vector<std::string>& incorrectCharacterSource) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_correctCharacter = correctCharacter;
    const bool isKatakana = KatakanaUtils::IsKatakana(correctCharacter);
    // The table is found through hiragana but shown in the asked script. The conversion has to
    // come before BlankTable, or an asked カ would find no か to replace and leave the index at -1.
    m_tableText = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakanaIf(CharacterTableData::FindTableText(tableCharacterDatas, correctCharacter),
                                                                              isKatakana);

    std::vector<std::string> candidates = CharacterTableData::WrongCharacters(incorrectCharacterSource, correctCharacter, 2);
    candidates.push_back(correctCharacter);
    // The right kana was added last; shuffling keeps its place from giving it away.
    Sorvel::EnumerableExtensionMethods::Shuffle(candidates);

    m_nameText->SetText(BlankTable(m_tableText, correctCharacter, &m_fillIndex));
    std::string samples;
    // The sample text is built before the candidates are moved into the canvas setup, so both show
    // the same order.
    for (const std::string& c : candidates) samples += c;
    m_sampleText->SetText(samples);

    KanaCoreTitle::Set(*m_setupData, "CharacterTableDrawCore", isKatakana);

    // The callback holds a plain pointer to this component, which therefore has to live as long as
    // the canvas may call it.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, correctCharacter, std::move(candidates),
                                                                   [this] { return PlayCorrectAsync(); }, false, false);
    co_await canvas;
}

Platform::Task<> CharacterTableDrawCoreController::PlayCorrectAsync() {
    VoiceUtils::Play(this, m_correctCharacter, m_setupData->WorkMixScene());
    // The pop reads the glyphs of the text shown, so the circle's tag goes first.
    m_nameText->SetText(m_tableText);
    // The index found in the blanked text also fits the full text, because one circle stood for
    // one kana. With -1 there is no character to pop.
    if (m_fillIndex >= 0) m_charTweenerScale->Play(m_fillIndex);
    Platform::Task<> delay = WorkMixConst::DelayCorrectSeconds(this);
    // The task ends only after the delay, so whoever awaits it goes on once the filled-in table
    // has been on show.
    co_await delay;
}

}  // namespace MyProject
