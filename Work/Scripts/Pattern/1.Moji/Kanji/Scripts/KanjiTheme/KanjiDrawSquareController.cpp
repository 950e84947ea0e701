/*
 * Picks one kanji of the task row, looks up its grid and voice, sets the title and gives the core
 * the kanji, the wrong kanji, the grid's stage and a paint colour. CheckRows goes along with the
 * row lookup and demands the very rows that SetupAsync later reads. The drawing itself is left to
 * the core.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiDrawSquareController.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiDrawSquareMaster/Master/Generated/Scripts/Runtime/WorkKanjiDrawSquare1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiTheme {

PLATFORM_REGISTER_COMPONENT(KanjiDrawSquareController, KanjiDrawSquareController);

namespace {
// The characters' size on the squares.
constexpr float kFontSize = 8.0f;
}  // namespace

void KanjiDrawSquareController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    // The checks common to mission rows run first, and the loop below adds what this work needs.
    // The first kanji that fails ends the check, so a table with several gaps reports them one at
    // a time.
    KanjiNumberTables::CheckMissionRows(table, name);
    // Each kanji is tested because the random pick may land on any of them. The wrong kanji are
    // not tested here: SetupAsync looks up neither a grid nor a voice for them.
    for (const WorkKanjiMissionMaster& master : table)
        for (const std::string& kanji : master.Kanjis()) {
            const std::string where = name + ": task " + std::to_string(master.TaskId()) + ": ";
            if (!WorkKanjiDrawSquare1PatternMasterTable::FindByKanji(kanji)) throw MasterDataException(where + kanji + " has no draw-square grid");
            if (!KanjiVoiceMasterTable::FindByKanji(kanji)) throw MasterDataException(where + kanji + " has no kanji_voice row");
        }
}

Platform::Task<> KanjiDrawSquareController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& master = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &CheckRows);
    // One draw serves the grid, the voice, the title and the core, so all four speak of the same
    // kanji. A second draw for one of them could make the title name a kanji that is not on the
    // squares.
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis());
    // This lookup and the next are dereferenced without a null test; they rest on CheckRows having
    // demanded both rows for each kanji.
    const WorkKanjiDrawSquare1PatternMaster& grid = *WorkKanjiDrawSquare1PatternMasterTable::FindByKanji(kanji);
    const KanjiVoiceMaster& voice = *KanjiVoiceMasterTable::FindByKanji(kanji);
    // The entry gives the placeholder's name, the text shown for it and the voice file that reads
    // it.
    setupData.SetRowTitle({{"kanji", kanji, voice.VoiceFileName()}});
    const Platform::Color paint = CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));
    // The core's setup is awaited, so this task ends only when the core's does.
    co_await m_coreController->SetupAsync(setupData, kanji, master.IncorrectKanjis(), grid.Stage(), false, false, paint, kFontSize);
}

}  // namespace MyProject::Kanji::KanjiTheme
