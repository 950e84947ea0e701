/*
 * Draws one kanji at random from a task row, sets the title and passes the kanji to the drawing
 * core, whose setup it awaits. It keeps no state of its own between these steps.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore21/KanjiCore21Controller.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore21 {

PLATFORM_REGISTER_COMPONENT(KanjiCore21Controller, KanjiCore21Controller);

Platform::Task<> KanjiCore21Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    // The check precedes the draw, so an empty row fails with its task id before the title is
    // changed.
    if (master.Kanjis().empty())
        throw Platform::InvalidOperationException("kanji core 21: task " + std::to_string(master.TaskId()) + " has no kanji");
    // The draw is held in a string of its own, which can be moved into the core without touching
    // the row.
    std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis());
    WorkKindTitle::Set(setupData, "KanjiCore21");
    Platform::Task<> write = m_coreController->SetupAsync(setupData, std::move(kanji), true, false);
    co_await write;
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore21
