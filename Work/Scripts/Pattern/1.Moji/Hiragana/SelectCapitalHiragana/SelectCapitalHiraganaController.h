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
class WorkCharacterLevel2Master;
class WorkVoicePlayer;

namespace SelectCapitalHiragana {

// Three pictures; the child taps the one whose name begins with the hiragana the title names, a
// hiragana of the task row not drawn before in the work scene. A kana no usable picture's name begins
// with gives way to the initial of a picture drawn from those beginning with a plain hiragana. Every
// tap pops the tapped picture's name and speaks it under one tap block; a wrong one is one miss once
// the name has started, the right one answers the host after the name and the correct delay.
class SelectCapitalHiraganaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterLevel2Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task table in place of the row's "tasks", used as it is (a test's rows).
    void SetMasterTable(std::shared_ptr<const Table> table) { m_table = std::move(table); }

    // The catalogue's pictures the work may show: one per group, none the character works leave out.
    static std::vector<const CommonSpriteMaster*> UsablePictures();
    // MasterDataException naming the table and the task for a row without hiragana.
    static void Validate(const Table& table, const std::string& tableName);

    // The initial the title asks for and the pictures in button order, for tests and the work player.
    const std::string& Initial() const { return m_initial; }
    const std::string& DrawnHiragana() const { return m_hiragana; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }
    const CommonSpriteMaster* Answer() const { return m_answer; }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    std::shared_ptr<const Table> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_hiragana;
    std::string m_initial;
    const CommonSpriteMaster* m_answer = nullptr;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;

public:
    PLATFORM_FIELDS(SelectCapitalHiraganaController, m_spriteButtons)
};

}  // namespace SelectCapitalHiragana

}  // namespace MyProject
