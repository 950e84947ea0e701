#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkOnomatopoeia1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

// One sound word and up to four pictures of the task's rows; the child taps the picture it belongs
// to. A wrong tap is one miss.
class Onomatopoeia4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The task rows in place of the row's "tasks".
    void SetMasterTable(std::shared_ptr<const MasterTableObject<WorkTaskPatternMaster>> table) { m_table = std::move(table); }
    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }
    // The choice rows in button order.
    const std::vector<const WorkOnomatopoeia1PatternMaster*>& Choices() const { return m_choices; }

    Platform::Ref<Platform::TextMesh> m_kanjiWordText;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 4.2f;

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    std::shared_ptr<const MasterTableObject<WorkTaskPatternMaster>> m_table;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkOnomatopoeia1PatternMaster* m_answer = nullptr;
    std::vector<const WorkOnomatopoeia1PatternMaster*> m_choices;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(Onomatopoeia4Controller, m_kanjiWordText, m_spriteButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
