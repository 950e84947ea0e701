#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerb/Scripts/SentenceVerb5/SentenceVerb5Controller.h"

#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentencePatternCheck.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentencePanels.h"

namespace MyProject::SentenceVerb::SentenceVerb4 {

PLATFORM_REGISTER_COMPONENT(SentenceVerb5Controller, SentenceVerb5Controller);

Platform::Task<> SentenceVerb5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    WorkRowTables& tables = setupData.Tables();
    const MasterTableObject<VerbRow>& patterns = tables.Get<VerbRow>("patterns");
    const std::string patternsPath = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) {
            SentenceChoice::CheckPatternRows(rows, path, patterns, patternsPath, &PartnerFault);
        });
    m_pairs = Draw(patterns, SentenceChoice::PatternRow(patterns, patternsPath, UsedPatternIds::GetUnusedPatternId(task)));

    const Platform::Ref<Platform::Component> alive(this);
    std::vector<const ILoadableSprite*> pictures;
    pictures.push_back(m_pairs.rows[0]);
    pictures.push_back(m_pairs.rows[1]);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);
    if (!alive) co_return;
    Show(sprites);
    setupData.SetRowTitle({});
}

void SentenceVerb5Controller::Show(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    const TwoPictureSentence::PanelRefs refs{m_spriteRenderers, m_texts, m_buttons};
    m_sequenceIn = TwoPictureSentence::Show(refs, sprites, {m_pairs.sentences[0], m_pairs.sentences[1]}, [this, refs](int index) {
        const VerbRow& row = *m_pairs.rows.at(static_cast<size_t>(index));
        return TwoPictureSentence::AnswerAsync(this, *m_scene, *m_voicePlayer, refs, index, row.Verb() == m_pairs.verb, row.VoiceFileName());
    });
}

}  // namespace MyProject::SentenceVerb::SentenceVerb4
