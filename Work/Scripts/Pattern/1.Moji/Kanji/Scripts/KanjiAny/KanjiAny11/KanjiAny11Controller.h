#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class KanjiWordMaster;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiAny::KanjiAny11 {

// A word's picture and the word spelled out without readings; the child writes its kanji on the
// canvas, whose recogniser weighs the word's other characters against it, so writing one of those is
// no answer. Once the canvas takes the kanji, the picture hops, the kanji's first place in the word
// turns red with its reading, and after 1 s the word is read while its characters hop; the canvas
// answers 1 s after the picture's last hop. The kanji is drawn from the task's without repeats in the
// work scene, the word among the task's words that hold it.
class KanjiAny11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // At load: every kanji of a task one character held by one of its words. Throws
    // MasterDataException "<table>: task N: <fault>".
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The kanji asked, the word and its character texts, for tests and the work player.
    const std::string& Kanji() const { return m_kanji; }
    const KanjiWordMaster* Word() const { return m_word; }
    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_textSource;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    RubySettingAsset m_rubySettingAsset;

private:
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_kanji;
    const KanjiWordMaster* m_word = nullptr;
    size_t m_position = 0;
    std::vector<Platform::TextMesh*> m_texts;

public:
    PLATFORM_FIELDS(KanjiAny11Controller, m_spriteButton, m_textSource, m_drawCharacterComponent, m_rubySettingAsset)
};

}  // namespace MyProject::Kanji::KanjiAny::KanjiAny11
