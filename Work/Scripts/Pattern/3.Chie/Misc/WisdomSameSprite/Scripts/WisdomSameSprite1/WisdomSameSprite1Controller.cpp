/*
 * Shows two panels of pictures from one draw: the first holds all of them, the second all but one,
 * and the child has to tap the one that is lacking. SetupAsync draws the things, takes the first
 * as the answer, loads the sprites and a layout for each panel, and then fills both panels with
 * separately shuffled lists. Buttons in either panel lead to AnswerAsync, which compares the
 * tapped thing with m_correct. A wrong tap is a miss and leaves the task open; the right one ends
 * it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSameSprite/Scripts/WisdomSameSprite1/WisdomSameSprite1Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSameSprite1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/CategoryPictures.h"

namespace MyProject::WisdomSameSprite1 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, WisdomSameSprite1SpritePanel);
PLATFORM_REGISTER_COMPONENT(WisdomSameSprite1Controller, WisdomSameSprite1Controller);

namespace {
// With 2 things the second panel still shows one; with 1 it would be empty. The error text in
// Check spells out both limits, so change it along with them.
constexpr int kMinCount = 2;
constexpr int kMaxCount = 11;
}  // namespace

void SpritePanel::Setup(const std::vector<glm::vec2>& layoutPositions, const std::vector<CommonSpriteData>& commonSpriteDatas, bool isPlaySe,
                        OnClick onClick) {
    // The number of buttons follows the data and the places come from the layout, so the caller
    // has to pass a layout made for that many things.
    std::vector<SpriteButtonWithCheckmark*> buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spriteButtonSource.Get(), static_cast<int>(commonSpriteDatas.size()), layoutPositions);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = buttons[i];
        const CommonSpriteMaster* row = commonSpriteDatas[i].row;
        // The callback is copied into each button along with its own button and row, as it is
        // called long after Setup has returned.
        button->Setup(commonSpriteDatas[i].sprite, [onClick, button, row] { onClick(button, row); });
    }
    // The caller chooses which panel plays the sound, so that two panels coming in together do not
    // play it twice.
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons, isPlaySe);
}

void WisdomSameSprite1Controller::Check(const MasterTableObject<WorkWisdomSameSprite1Master>& tasks, const std::string& tasksName) {
    // The smallest category sets the limit, because the category drawn later is not known here: if
    // the smallest holds 8, a task of 9 is refused even though a larger category could serve it.
    const int fewest = WisdomSelectAlignment1::CategoryPictures::FewestInCategory();
    for (const WorkWisdomSameSprite1Master& task : tasks.All()) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.Count() < kMinCount || task.Count() > kMaxCount)
            throw Platform::InvalidOperationException(where + std::to_string(task.Count()) + " things, not 2 to 11");
        if (task.Count() > fewest) throw Platform::InvalidOperationException(where + "more things than a category holds");
    }
}

Platform::Task<> WisdomSameSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const auto& tasks = setupData.Tables().Get<WorkWisdomSameSprite1Master>("tasks");
    const std::string tasksName = row.TablePath("tasks");
    setupData.Tables().CheckOnce([&] { Check(tasks, tasksName); });
    m_scene = setupData.WorkMixScene();
    const bool isLeftHanded = setupData.IsLeftHanded();
    const WorkWisdomSameSprite1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(tasksName + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int count = task->Count();

    const std::vector<const CommonSpriteMaster*> things = WisdomSelectAlignment1::CategoryPictures::Draw(count);
    // The answer is simply the first thing drawn. The list built for the second panel relies on
    // this by leaving out entry 0.
    m_correct = things.front();
    // The sprites and both layouts are requested before the first wait, so that no request has to
    // wait for the result of another.
    Platform::Task<std::vector<SpritePtr>> spritesLoad = WisdomSelectAlignment1::CategoryPictures::LoadAsync(this, things);
    Platform::Task<const CommonLayoutMaster*> fullLoad =
        CommonLayoutLoader::LoadAsync(CommonLayoutMasterArgs(count, m_maxColumnRowData.Data(), MyProjectConst::ExcludeNames()));
    // The second panel shows one thing fewer and needs a layout of its own: for a count of 5 the
    // two layouts are for 5 and 4 things.
    Platform::Task<const CommonLayoutMaster*> lackingLoad =
        CommonLayoutLoader::LoadAsync(CommonLayoutMasterArgs(count - 1, m_maxColumnRowData.Data(), MyProjectConst::ExcludeNames()));
    const std::vector<SpritePtr> sprites = co_await spritesLoad;
    const CommonLayoutMaster* full = co_await fullLoad;
    const CommonLayoutMaster* lacking = co_await lackingLoad;
    // Either layout may come back null, and both are dereferenced when the panels are filled.
    if (!full || !lacking) throw Platform::InvalidOperationException(tasksName + ": no layout for " + std::to_string(count) + " things");

    std::vector<CommonSpriteData> entries;
    // Entries keep the order of the draw, so the answer is still at index 0 when the lists below
    // are made.
    for (size_t i = 0; i < things.size(); ++i) entries.push_back({static_cast<int>(i), things[i], sprites[i]});
    const std::vector<CommonSpriteData> all = Sorvel::EnumerableExtensionMethods::ShuffleSafe(entries);
    // Starting at begin() + 1 drops the answer. Shuffling this list apart from the full one keeps
    // matching places in the two panels from giving the answer away.
    const std::vector<CommonSpriteData> rest = Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<CommonSpriteData>(entries.begin() + 1, entries.end()));

    // The sign of the spacing swaps the sides of the two panels for a left-handed child. The
    // title's "left" or "right" comes from the same flag, so the two have to change together.
    m_panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_spritePanelSource.Get(), LayoutPositionCalculator::GetPositions(2, isLeftHanded ? m_spritePanelLayoutSpacing : -m_spritePanelLayoutSpacing));
    const auto onClick = [this](SpriteButtonWithCheckmark* button, const CommonSpriteMaster* thing) { AnswerAsync(button, thing).Forget(); };
    // The full panel is index 0 and the only one that plays the entry sound. Both get the same
    // handler, so a tap in the second panel is judged too.
    m_panels[0]->Setup(full->GetLocalPositions(m_spriteButtonLayoutSpacing), all, true, onClick);
    m_panels[1]->Setup(lacking->GetLocalPositions(m_spriteButtonLayoutSpacing), rest, false, onClick);
    setupData.SetRowTitle(isLeftHanded ? "left" : "right", {});
}

Platform::Task<> WisdomSameSprite1Controller::AnswerAsync(SpriteButtonWithCheckmark* button, const CommonSpriteMaster* row) {
    auto block = TapBlocker::Block("WisdomSameSprite1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Rows are compared by address, which works because the buttons and m_correct point at the
    // rows of the same draw. The second panel never holds m_correct, so a tap there is always a
    // miss.
    const bool isCorrect = row == m_correct;
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        // Returning releases the tap block, so the child can try again with the same panels.
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_panels);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The delay may outlast the component; m_scene may be read only while it is alive.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSameSprite1
