/*
 * Brings two kinds of rows into one shape, a sample with its right and wrong kanji, and hands that
 * to kanji core 12. SetupAsync branches on the row's kind: one branch reads a pattern row with a
 * single right kanji, the other a task row with one or more parts and several candidate samples
 * and wrong texts. Each branch names its own load check, and both checks end in CheckWrong, which
 * counts whether the wrong text can fill the buttons the right kanji leave. The branches meet
 * again at the title and the core's setup.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSample/KanjiThemeSampleController.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeSample {

PLATFORM_REGISTER_COMPONENT(KanjiThemeSampleController, KanjiThemeSampleController);

namespace {

using KanjiCore::KanjiCore12::KanjiCore12Controller;

bool Has(const std::vector<std::string>& list, const std::string& kanji) { return std::find(list.begin(), list.end(), kanji) != list.end(); }

// The characters of wrongText that are none of notWrong, each once.
size_t WrongCount(const std::string& wrongText, const std::vector<std::string>& notWrong) {
    // Kept as a list of strings because one kanji can take several chars. For the text 木木林 with 林
    // in notWrong the result is 1: the second 木 is a repeat and 林 is excluded.
    std::vector<std::string> wrong;
    for (const std::string& kanji : Sorvel::StringExtensionMethods::SplitByOneCharacter(wrongText))
        if (!Has(notWrong, kanji) && !Has(wrong, kanji)) wrong.push_back(kanji);
    return wrong.size();
}

// The caller must make sure that rights is at most kButtonCount, or the unsigned subtraction wraps
// to a huge number. With five buttons and two right kanji, three different wrong kanji are needed.
// This only counts: SetupAsync hands the core the whole split text, not the filtered list.
void CheckWrong(const std::string& wrongText, const std::vector<std::string>& notWrong, size_t rights, const std::string& where) {
    const size_t needed = static_cast<size_t>(KanjiCore12Controller::kButtonCount) - rights;
    if (WrongCount(wrongText, notWrong) < needed)
        throw MasterDataException(where + "wrong kanji " + wrongText + " give fewer than " + std::to_string(needed) + " buttons");
}

}  // namespace

void KanjiThemeSampleController::CheckHideRows(const MasterTableObject<WorkKanjiHide1PatternMaster>& table, const std::string& name,
                                               const std::vector<int>& played) {
    for (const WorkKanjiHide1PatternMaster& row : table.All()) {
        // An empty played list means that all rows are checked; otherwise rows the work does not
        // play are passed over and may break the rules.
        if (!played.empty() && std::find(played.begin(), played.end(), row.PatternId()) == played.end()) continue;
        const std::string where = name + ": pattern " + std::to_string(row.PatternId()) + ": ";
        // Split into characters because size() on the string itself would count chars, not kanji.
        if (Sorvel::StringExtensionMethods::SplitByOneCharacter(row.CorrectKanji()).size() != 1 || row.CorrectKanji() == row.SampleKanji())
            throw MasterDataException(where + "hidden kanji " + row.CorrectKanji() + " is not one kanji other than the sample");
        CheckWrong(row.IncorrectKanji(), {row.SampleKanji(), row.CorrectKanji()}, 1, where);
    }
    // The loop above sees only rows that exist, so a played id without a row has to be looked for
    // from the other side.
    for (int id : played)
        if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(table.All(), id)) throw MasterDataException(name + ": pattern " + std::to_string(id) + ": no row");
}

void KanjiThemeSampleController::CheckAddRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string>& parts = row.KanjiWords();
        if (row.Kanjis().empty()) throw MasterDataException(where + "no sample");
        // Has to stand before the CheckWrong calls below, whose subtraction needs no more parts
        // than buttons. A row with as many parts as buttons passes and needs no wrong kanji from
        // CheckWrong.
        if (parts.empty() || parts.size() > static_cast<size_t>(KanjiCore12Controller::kButtonCount))
            throw MasterDataException(where + std::to_string(parts.size()) + " parts, not one to " + std::to_string(KanjiCore12Controller::kButtonCount));
        for (const std::string& sample : row.Kanjis())
            if (Has(parts, sample)) throw MasterDataException(where + "sample " + sample + " is one of its parts");
        if (row.IncorrectKanjis().empty()) throw MasterDataException(where + "no wrong kanji");
        // Takes in all samples of the row, not one, because the check runs before a sample is
        // drawn. A wrong kanji that equals another sample of the row therefore does not count
        // either.
        std::vector<std::string> notWrong = parts;
        notWrong.insert(notWrong.end(), row.Kanjis().begin(), row.Kanjis().end());
        // Each wrong text must fill the buttons by itself, since SetupAsync draws a single one and
        // does not join them.
        for (const std::string& wrong : row.IncorrectKanjis()) CheckWrong(wrong, notWrong, parts.size(), where);
    }
}

Platform::Task<> KanjiThemeSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    std::string sample;
    std::vector<std::string> rights, wrongs;
    // Any kind other than KanjiHideSample takes the task row branch.
    if (setupData.Row().Kind().name == "KanjiHideSample") {
        const MasterTableObject<WorkKanjiHide1PatternMaster>& patterns = setupData.Tables().Get<WorkKanjiHide1PatternMaster>("patterns");
        const std::string name = setupData.Row().TablePath("patterns");
        setupData.Tables().CheckOnce([&] { CheckHideRows(patterns, name, KanaTaskTable::PlayedTaskIds(setupData)); });
        // The pattern ids of this table are task ids.
        const WorkKanjiHide1PatternMaster* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), setupData.TaskId());
        // The lookup gives a pointer, so a task id without a pattern row is reported with the
        // table's name before the row is read.
        if (!row) throw Platform::InvalidOperationException(name + ": no pattern " + std::to_string(setupData.TaskId()));
        sample = row->SampleKanji();
        rights = {row->CorrectKanji()};
        wrongs = Sorvel::StringExtensionMethods::SplitByOneCharacter(row->IncorrectKanji());
    } else {
        // The parts are kanji, not words: the kanji_word check of other task rows does not hold here.
        const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &CheckAddRows);
        sample = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
        // A copy of the row's list, so the move into the core below leaves the table row as it
        // was.
        rights = row.KanjiWords();
        wrongs = Sorvel::StringExtensionMethods::SplitByOneCharacter(Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectKanjis()));
    }
    // Both branches have filled sample, rights and wrongs by now. The title is set before the
    // core's setup starts, and the three values are moved from after it.
    setupData.SetRowTitle({});
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, std::move(sample), std::move(rights), std::move(wrongs));
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeSample
