#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionData.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject {
class IWorkMixScene;
class KanjiRubyData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiCore26 {

// Two words, each under its picture as a row of one-character buttons with readings; in one of them,
// drawn at random, a kanji is swapped for the other word's kanji under its own reading. The child taps
// the wrong kanji; a right tap shows the right kanji in red, both words are read in turn and the task
// is answered. Kana buttons do not react. The core sets its title.
class KanjiCore26Controller final : public KanjiCoreControllerBase {
public:
    // As a work row: the row's task table is checked once with CheckRows.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The row's first two kanji with their words.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;
    // The first two pairs are used. InvalidOperationException, naming the core, for fewer than two, the
    // same kanji in both (the swap would show nothing wrong), a word without a row or without its kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<WorkKanjiMissionData> datas);

    // The load check of a task table: the mission rows' checks, and every row has two kanji with their
    // words, the two kanji different. MasterDataException "<table>: task N: ..." for the first that fails.
    static void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

    // The word that carries the wrong kanji (0 or 1), its place in that word, and word i's buttons.
    int TargetIndex() const { return m_targetIndex; }
    int TargetKanjiIndex(int word) const { return m_targetKanjiIndexes[static_cast<size_t>(word)]; }
    const std::vector<KanjiRubyButton*>& Buttons(int word) const { return m_buttons[static_cast<size_t>(word)]; }

    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<KanjiRubyButton> m_kanjiButtonSource;
    Platform::Ref<Platform::Node> m_topTextButtonParent;
    Platform::Ref<Platform::Node> m_bottomTextButtonParent;
    float m_textButtonLayoutSpacing = 1.4f;

private:
    Platform::Task<> AnswerAsync(int index, int characterIndex, KanjiRubyButton* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<WorkKanjiMissionData> m_datas;
    int m_targetIndex = 0;
    std::array<int, 2> m_targetKanjiIndexes{};
    std::array<std::vector<KanjiRubyButton*>, 2> m_buttons;

public:
    PLATFORM_FIELDS(KanjiCore26Controller, m_spriteButtons, m_kanjiButtonSource, m_topTextButtonParent, m_bottomTextButtonParent,
                    m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore26
