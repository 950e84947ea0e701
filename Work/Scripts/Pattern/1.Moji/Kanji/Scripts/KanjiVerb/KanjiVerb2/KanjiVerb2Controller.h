#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWords.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiVerb::KanjiVerb2 {

// The picture of an action word of the task row and three action words with their readings in one
// row: the pictured one and two of the row's others. Each tap is judged under one tap block; the
// chosen word is read, a wrong one shakes with the picture and is one miss, the right one turns red
// with its checkmark and the task is answered once it has been read and 1 s has passed.
class KanjiVerb2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // MasterDataException "<table>: task N: ..." for a row whose words lack a kanji_word row or that
    // has fewer than two other words beside one it may ask.
    static void CheckRows(const KanjiPictureWords::Table& table, const std::string& name);

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    float m_textButtonLayoutSpacing = 5.0f;

    const KanjiPictureWords::Drawn& Drawn() const { return m_drawn; }
    const std::vector<KanjiRubyButton*>& Buttons() const { return m_buttons; }

private:
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    KanjiPictureWords::Drawn m_drawn;
    std::vector<KanjiRubyButton*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiVerb2Controller, m_spriteButton, m_kanjiRubyButtonSource, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiVerb::KanjiVerb2
