#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class KanjiVoiceMaster;
class WorkKanjiMissionMaster;
class WorkVoicePlayer;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMatchRead::KanjiMatchRead2 {

// The title names a reading; the child writes the kanji read that way on the canvas. Up to five kanji
// of the task stand as buttons in a dealt layout, the asked one among them; a tap only reads a kanji.
class KanjiMatchRead2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::string& AskedKanji() const { return m_asked; }
    const std::vector<std::string>& Kanjis() const { return m_kanjis; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    float m_layoutSpacing = 2.3f;
    int m_maxColumn = 3;
    int m_maxRow = 2;

private:
    Platform::Task<> CorrectAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::string m_asked;
    const KanjiVoiceMaster* m_askedVoice = nullptr;
    std::vector<std::string> m_kanjis;
    std::vector<ClickableCharacterText*> m_buttons;
    ClickableCharacterText* m_answerButton = nullptr;

public:
    PLATFORM_FIELDS(KanjiMatchRead2Controller, m_kanjiButtonSource, m_drawCharacterComponent, m_layoutSpacing, m_maxColumn, m_maxRow)
};

// The load check of the task rows, once per work scene: kanji in every row, each with a kanji_voice
// row (the title reads it, its button speaks it), and no two different kanji of a row read alike (the
// title would then fit two buttons). MasterDataException "<table>: task N: ..." at the first fault.
void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

}  // namespace MyProject::Kanji::KanjiMatchRead::KanjiMatchRead2
