#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"

namespace MyProject {
class IWorkMixScene;
class MoneyMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin2 {

// A coin or note and three kanji names with their readings, one above the other: the pictured
// money's and two others' from the task row's wrong moneys. A wrong name is read, shakes with the
// picture and counts a miss; the right one is read, hops with its checkmark and ends the task.
class KanjiMoneyCoin2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyButton> m_kanjiRubyButtonSource;
    MoneySpriteSetting m_moneySpriteSetting;
    float m_textButtonLayoutSpacing = 2.6f;

    // The choices in button order, for the answer and for tests.
    const std::vector<const MoneyMaster*>& Choices() const { return m_choices; }
    const MoneyMaster* Asked() const { return m_asked; }

private:
    Platform::Task<> AnswerAsync(size_t index, KanjiRubyButton* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const MoneyMaster* m_asked = nullptr;
    std::vector<const MoneyMaster*> m_choices;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiMoneyCoin2Controller, m_spriteButton, m_kanjiRubyButtonSource, m_moneySpriteSetting, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin2
