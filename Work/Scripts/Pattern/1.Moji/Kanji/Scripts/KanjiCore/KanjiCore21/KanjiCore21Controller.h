#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterCore/Scripts/DrawCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore21 {

// One kanji of the task row written by hand beside its stroke-order model: the write-with-model
// screen does the drawing, the judging and the feedback. The core sets its title (its kind's) first,
// so it shows while the model and the patterns load.
class KanjiCore21Controller final : public KanjiCoreControllerBase {
public:
    // The kanji is drawn from the row's Kanjis with no memory of earlier tasks. InvalidOperationException,
    // naming the task, for a row without kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;

    Platform::Ref<DrawCharacterCoreController> m_coreController;

    PLATFORM_FIELDS(KanjiCore21Controller, m_coreController)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore21
