#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiAny::KanjiAny2 {

// Two words of the task, not drawn before in the work scene, each under its picture as a row of
// one-character buttons; the child taps every kanji of both. A kana is one miss and shakes; a kanji
// turns red with its checkmark and counts once however often it is tapped. With the last one each
// word in turn is read, 1 s after the last, its characters hopping and its picture hopping after, and
// the task is answered 1 s later.
class KanjiAny2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // At load: two different words or more a task, each a kanji_word row holding a kanji. Throws
    // MasterDataException "<table>: task N: <fault>".
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The words shown, top first, and each word's character buttons, for tests and the work player.
    const std::array<const KanjiWordMaster*, 2>& Words() const { return m_words; }
    const std::array<std::vector<ClickableCharacterText*>, 2>& Buttons() const { return m_buttons; }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Platform::Ref<Platform::Node> m_topTextButtonParent;
    Platform::Ref<Platform::Node> m_bottomTextButtonParent;
    float m_textButtonLayoutSpacing = 1.55f;

private:
    Platform::Task<> AnswerAsync(int word, int character, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::array<const KanjiWordMaster*, 2> m_words{};
    std::array<std::vector<std::string>, 2> m_characters;
    std::array<CorrectIndices, 2> m_toFind{CorrectIndices::Create(0), CorrectIndices::Create(0)};
    std::array<std::vector<ClickableCharacterText*>, 2> m_buttons;

public:
    PLATFORM_FIELDS(KanjiAny2Controller, m_spriteButtons, m_textButtonSource, m_topTextButtonParent, m_bottomTextButtonParent,
                    m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiAny::KanjiAny2
