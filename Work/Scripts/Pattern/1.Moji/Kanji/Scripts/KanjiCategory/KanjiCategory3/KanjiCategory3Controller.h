#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject {
class IWorkMixScene;
class WorkKanjiCategory1PatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCategory::KanjiCategory3 {

// Kanji of one category in a row, each read when tapped, and two category names: the drawn
// category's and one of its other categories', in random order. Each tap on a name is judged under one
// tap block and reads the name; a wrong one shakes with every kanji and is one miss, the right one
// gets its checkmark, its characters hop with its voice, every kanji hops and the task is answered.
class KanjiCategory3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_kanjiButtonLayoutSpacing = 1.5f;
    float m_textButtonLayoutSpacing = 2.4f;

    // The two categories in name-button order, the right one, and the buttons.
    const std::vector<const WorkKanjiCategory1PatternMaster*>& Categories() const { return m_categories; }
    const WorkKanjiCategory1PatternMaster* Right() const { return m_right; }
    const std::vector<ClickableCharacterText*>& NameButtons() const { return m_nameButtons; }
    const std::vector<ClickableCharacterText*>& KanjiButtons() const { return m_kanjiButtons; }

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkKanjiCategory1PatternMaster* m_right = nullptr;
    std::vector<const WorkKanjiCategory1PatternMaster*> m_categories;
    std::vector<ClickableCharacterText*> m_nameButtons;
    std::vector<ClickableCharacterText*> m_kanjiButtons;

public:
    PLATFORM_FIELDS(KanjiCategory3Controller, m_kanjiButtonSource, m_textButtonSource, m_kanjiButtonLayoutSpacing, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory3
