#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiCore {
class KanjiWriteRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore22 {

// A kanji word's picture, the word under it with one kanji behind a circle that keeps its reading, a
// line of sample kanji and a canvas on which the child writes the hidden kanji (KanjiWriteRound). The
// core sets its title (its kind's).
class KanjiCore22Controller final : public KanjiCoreControllerBase {
public:
    // Word first: a word of the row not drawn before in the work scene, then a kanji of the row it holds.
    // The samples and the other candidates are the row's IncorrectKanjis. InvalidOperationException,
    // naming the task, for a row without words or a word that holds none of its kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;
    // Kanji first: a kanji of the row not drawn before in the work scene, then a word of the row that
    // holds it; refusals as above.
    Platform::Task<> SetupAsync2(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master);
    // The word's first occurrence of the kanji is hidden; the sample line shows sampleKanjis in their
    // order; the recognition tells the kanji from incorrectKanjis.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, std::string kanjiWord,
                                std::vector<std::string> sampleKanjis, std::vector<std::string> incorrectKanjis);

    const KanjiWriteRound& Round() const { return *m_round; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextMesh> m_sampleText;

private:
    std::shared_ptr<KanjiWriteRound> m_round;

public:
    PLATFORM_FIELDS(KanjiCore22Controller, m_spriteButton, m_kanjiRubyWordText, m_drawCharacterComponent, m_sampleText)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore22
