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
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class IWorkMixScene;
class MoneyMaster;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin7 {

// A coin or note and two plain names side by side: its kanji name and the same name with the
// characters at the task row's first two places exchanged. A wrong pick shakes the picture and counts
// a miss; the right one turns red and hops while the name is read, and ends the task.
class KanjiMoneyCoin7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The name with the characters at places first and second exchanged. ArgumentException when the
    // name has no character at either place.
    static std::string Exchanged(const std::string& name, int first, int second);

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<ClickableCharacterText> m_kanjiButtonSource;
    MoneySpriteSetting m_moneySpriteSetting;
    float m_textButtonLayoutSpacing = 7.0f;

private:
    Platform::Task<> AnswerAsync(size_t index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const MoneyMaster* m_asked = nullptr;
    std::string m_correctText;
    std::vector<std::string> m_texts;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiMoneyCoin7Controller, m_spriteButton, m_kanjiButtonSource, m_moneySpriteSetting, m_textButtonLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin7
