/*
 * Sets up one two-picture question: the row's source is found and checked, two panels are drawn,
 * their pictures are loaded, and the base class shows them and handles taps. The panels stay in
 * m_panels, which the tap callbacks read later, so it has to be filled before ShowPanels.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/TwoPictureSentence/TwoPictureSentenceCoreController.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TwoPictureSentenceCoreController, TwoPictureSentenceCoreController);

Platform::Task<> TwoPictureSentenceCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Begin(setupData);
    const TwoPictureSentence::Source& source = TwoPictureSentence::FindSource(setupData.Row().String("source"));
    WorkRowTables& tables = setupData.Tables();
    // The source checks the task rows through this callback, so a pattern it cannot show is
    // reported before one is drawn.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) { source.Check(tables, rows, path); });
    // The two sentences, which of them is right, are the question in either order.
    m_panels = AskedInScene::DrawNew([&] { return source.Build(tables, UsedPatternIds::GetUnusedPatternId(task)); },
                                     [](const auto& panels) {
                                         // A right "A" beside a wrong "B" gives the parts "+A" and
                                         // "-B"; swapping the panels gives the same parts, so both
                                         // orders count as one question.
                                         std::vector<std::string> parts;
                                         for (const TwoPictureSentence::Panel& panel : panels) parts.push_back((panel.isCorrect ? "+" : "-") + panel.sentence);
                                         return "two pictures:" + AskedInScene::Unordered(std::move(parts));
                                     });

    // Loading suspends this coroutine, and the component may be destroyed meanwhile; alive is
    // tested before any member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<const ILoadableSprite*> pictures;
    // Picture order is panel order, so sprite i belongs to sentence i.
    pictures.push_back(m_panels[0].picture);
    pictures.push_back(m_panels[1].picture);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);
    if (!alive) co_return;
    ShowPanels(sprites, {m_panels[0].sentence, m_panels[1].sentence}, [this](int i) { return m_panels.at(static_cast<size_t>(i)).isCorrect; },
               [this](int i) { return m_panels.at(static_cast<size_t>(i)).voiceFileName; });
    setupData.SetRowTitle({});
}

}  // namespace MyProject
