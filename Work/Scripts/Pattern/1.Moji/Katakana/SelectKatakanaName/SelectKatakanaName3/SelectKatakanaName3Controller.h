#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkKatakanaLevel3Master;
class WorkVoicePlayer;

namespace SelectKatakanaName3 {

// The title names a katakana of the task row (never ユ or ヲ) and speaks it; of the pictures on the
// template's buttons the child taps the one whose katakana name begins with it. Every tap reads the
// tapped picture's name and pops its katakana name, the asked letter in red where it stands.
class SelectKatakanaName3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkKatakanaLevel3Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }
    // InvalidOperationException naming the table and the task for a row without a letter other than
    // ユ and ヲ that begins a usable picture's katakana name (KatakanaNamePictures::Validate).
    static void Validate(const Table& table, const std::string& tableName);

    const std::string& Katakana() const { return m_katakana; }
    const CommonSpriteMaster* Correct() const { return m_correct; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* spriteButton);

    std::shared_ptr<const Table> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_katakana;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(SelectKatakanaName3Controller, m_spriteButtons)
};

}  // namespace SelectKatakanaName3

}  // namespace MyProject
