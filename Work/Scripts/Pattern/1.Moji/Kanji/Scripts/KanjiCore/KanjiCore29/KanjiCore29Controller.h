#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

namespace MyProject::Kanji::KanjiCore {
class KanjiWriteRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore29 {

// Two word pictures side by side, each word under its picture with the same kanji behind a circle, a
// line of sample kanji and a canvas on which the child writes the kanji the two words share
// (KanjiWriteRound): a right writing fills both words, then each is read in turn. The core sets its
// title (its kind's).
class KanjiCore29Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // A work that is a row of the core's kind: the task row of its "tasks" table.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // A kanji of the row not drawn before in the work scene, and two of the row's words that hold it,
    // in random order. The samples are the row's IncorrectKanjis; the recognition tells the kanji from
    // them whether or not they hold it. InvalidOperationException, naming the task, for a row without
    // kanji or with fewer than two words holding the drawn one.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master);

    const KanjiWriteRound& Round() const { return *m_round; }

    std::vector<Platform::Ref<SpriteButton>> m_spriteButtons;
    std::vector<Platform::Ref<KanjiRubyWordText>> m_kanjiRubyWordTexts;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextMesh> m_sampleText;

private:
    std::shared_ptr<KanjiWriteRound> m_round;

public:
    PLATFORM_FIELDS(KanjiCore29Controller, m_spriteButtons, m_kanjiRubyWordTexts, m_drawCharacterComponent, m_sampleText)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore29
