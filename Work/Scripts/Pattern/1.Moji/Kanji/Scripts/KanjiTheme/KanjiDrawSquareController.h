#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/CharacterDrawSquareCore/CharacterDrawSquareCore2Controller.h"

namespace MyProject {
class WorkKanjiMissionMaster;
enum class CommonSpriteColorType : int;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme {

// A random kanji of the task row on the draw-square core: its grid (work_kanji_draw_square_1_pattern)
// shows it on the squares the child traces to colour in, the row's wrong kanji on the others. The
// row's title names the kanji ({kanji}, read with its kanji voice); the paint is a colour of the
// template's list not handed out before in the app's run (the colour picker every work shares).
class KanjiDrawSquareController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of a task table: every kanji of a row has a grid row and a kanji_voice row.
    // MasterDataException "<table>: task N: ..." for the first that lacks one.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    Platform::Ref<CharacterDrawSquareCore::CharacterDrawSquareCore2::CharacterDrawSquareCore2Controller> m_coreController;
    std::vector<CommonSpriteColorType> m_colorTypes;

    PLATFORM_FIELDS(KanjiDrawSquareController, m_coreController, m_colorTypes)
};

}  // namespace MyProject::Kanji::KanjiTheme
