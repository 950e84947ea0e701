#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPickCoreController.h"

namespace MyProject {
class WorkKanjiMissionMaster;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiTheme::KanjiThemeExchangedPick {

// A kanji of the task row not drawn before in the work scene, its word (KanjiWords beside Kanjis), and
// the word with that kanji exchanged for another, handed to the word pick core: the child picks the word as
// written. The row's parameter "exchange" says where the other kanji comes from: "incorrect_kanjis" (a
// kanji easily taken for it) or "kanjis" (another kanji of the row, one of the same reading). The row's
// title is set first.
class KanjiThemeExchangedPickController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of the work's task rows, by where the other kanji comes from: the mission rows'
    // checks, a word beside every kanji, and for every kanji another kanji to exchange it for (without
    // one the wrong word would be the word with the kanji left out).
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, bool fromKanjis);

    Platform::Ref<KanjiCore::KanjiWordPickCoreController> m_coreController;

    PLATFORM_FIELDS(KanjiThemeExchangedPickController, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeExchangedPick
