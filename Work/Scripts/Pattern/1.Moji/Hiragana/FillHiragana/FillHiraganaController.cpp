/*
 * Sets up a task in which one plain hiragana of a picture's name is asked for among a row of
 * hiragana buttons. SetupAsync finds the task row, then draws the kana, the button count and the
 * picture in turn, and hands them to the fill core, whose task it returns. Validate tests a table
 * with the same Candidates filter and the same limits that SetupAsync draws with, so a row that
 * passes has a picture for each kana in it. The kana stays in m_kana, where Kana() reads it.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/FillHiragana/FillHiraganaController.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::FillHiragana {

PLATFORM_REGISTER_COMPONENT(FillHiraganaController, FillHiraganaController);

std::vector<const CommonSpriteMaster*> FillHiraganaController::Candidates(const std::string& kana, int maxLength) {
    std::vector<const CommonSpriteMaster*> out;
    // Bound by reference because the address goes into the result: a copy made for the loop would
    // leave it dangling.
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) {
        if (!WorkMojiExcludeCommonSpriteIds::IsUse(picture) || picture.HasProlongedSoundMark(false)) continue;
        // The length is counted in kana and the limit is inclusive: with maxLength 4, a name of
        // four kana stays and one of five is dropped.
        if (!picture.ContainsName(false, kana) || static_cast<int>(picture.GetNameCharacters(false).size()) > maxLength) continue;
        out.push_back(&picture);
    }
    return out;
}

// The kana is held out of the draw and added afterwards, so it is among the choices exactly once.
// With totalCount 4, three others are drawn and the kana makes four; with 1, the kana stands
// alone.
std::vector<std::string> FillHiraganaController::Choices(const std::string& kana, int totalCount) {
    std::vector<std::string> others;
    for (const std::string& hiragana : HiraganaUtils::Hiraganas())
        if (hiragana != kana) others.push_back(hiragana);
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements(others, totalCount - 1);
    choices.push_back(kana);
    // The kana was appended last, so without the shuffle the right button would sit at the end
    // each time.
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

void FillHiraganaController::Validate(const Table& table, const std::string& tableName, int maxLength, int maxButtons) {
    for (const WorkCharacterFillHiragana1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.TotalCounts().empty()) throw Platform::InvalidOperationException(where + "no button count");
        // The lower bound of 1 also keeps totalCount - 1 in Choices from going below zero.
        for (int count : row.TotalCounts())
            if (count < 1 || count > maxButtons)
                throw Platform::InvalidOperationException(where + "a button count of " + std::to_string(count) + " (the row holds 1 to " +
                                                          std::to_string(maxButtons) + ")");
        const std::vector<std::string> kana = MasterText::Characters(row.Hiraganas());
        if (kana.empty()) throw Platform::InvalidOperationException(where + "no kana");
        for (const std::string& character : kana) {
            const auto& plain = HiraganaUtils::Hiraganas();
            // The choices are plain hiragana: any other kana would stand out among them.
            if (std::find(plain.begin(), plain.end(), character) == plain.end())
                throw Platform::InvalidOperationException(where + character + " is no plain hiragana");
            // Checked for each kana and not just for one, since SetupAsync may draw any of them.
            if (Candidates(character, maxLength).empty())
                throw Platform::InvalidOperationException(where + "no name of at most " + std::to_string(maxLength) + " kana holds " + character);
        }
    }
}

Platform::Task<> FillHiraganaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxLength = setupData.Row().Int("max_name_length"), maxButtons = setupData.Row().Int("max_buttons");
    const WorkCharacterFillHiragana1Master& row = KanaTaskTable::FindTaskRow(
        m_table, setupData, [=](const Table& table, const std::string& name) { Validate(table, name, maxLength, maxButtons); });
    // Drawn before the picture, as Candidates and Choices both depend on it.
    m_kana = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());
    const int totalCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(Candidates(m_kana, maxLength));
    // The core's task is returned without co_await, so this is a plain function: an exception from
    // the steps above leaves the call itself, not the task.
    return m_coreController->SetupAsync(setupData, m_kana, false, Choices(m_kana, totalCount), picture);
}

}  // namespace MyProject::FillHiragana
