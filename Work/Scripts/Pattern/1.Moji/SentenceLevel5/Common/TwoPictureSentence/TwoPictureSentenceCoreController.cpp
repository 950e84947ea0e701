#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceCoreController.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentencePanels.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TwoPictureSentenceCoreController, TwoPictureSentenceCoreController);

Platform::Task<> TwoPictureSentenceCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const TwoPictureSentence::Source& source = TwoPictureSentence::FindSource(setupData.Row().String("source"));
    WorkRowTables& tables = setupData.Tables();
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) { source.Check(tables, rows, path); });
    m_panels = source.Build(tables, UsedPatternIds::GetUnusedPatternId(task));

    const Platform::Ref<Platform::Component> alive(this);
    std::vector<const ILoadableSprite*> pictures;
    pictures.push_back(m_panels[0].picture);
    pictures.push_back(m_panels[1].picture);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);
    if (!alive) co_return;
    Show(sprites);
    setupData.SetRowTitle({});
}

void TwoPictureSentenceCoreController::Show(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    const TwoPictureSentence::PanelRefs refs{m_spriteRenderers, m_texts, m_buttons};
    m_sequenceIn = TwoPictureSentence::Show(refs, sprites, {m_panels[0].sentence, m_panels[1].sentence}, [this, refs](int index) {
        const TwoPictureSentence::Panel& panel = m_panels.at(static_cast<size_t>(index));
        return TwoPictureSentence::AnswerAsync(this, *m_scene, *m_voicePlayer, refs, index, panel.isCorrect, panel.voiceFileName);
    });
}

}  // namespace MyProject
