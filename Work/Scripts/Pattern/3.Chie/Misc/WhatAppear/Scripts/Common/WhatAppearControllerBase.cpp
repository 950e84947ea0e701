/*
 * Runs a task in which one picture is gradually revealed and has to be picked among several
 * picture buttons. SetupAsync validates the tables with Check, draws a picture set and the right
 * picture, loads sprites and layout, and hands the right sprite to SetUpReveal before it builds
 * the buttons. A tap goes to AnswerAsync, which either counts a miss and leaves the task open, or
 * finishes the reveal and then reports the answer. The reveal itself comes from the hooks
 * WorkNeeds, SetUpReveal, FinishReveal and RevealedPictures, while m_spritePaths and
 * m_correctSpritePath link the setup to the tap.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/Common/WhatAppearControllerBase.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Master/Generated/Scripts/Runtime/WorkWhatAppearMasters.h"

namespace MyProject::WhatAppear {

namespace {
using Pattern = WorkWhatAppear1PatternMaster;

// Returns pointers into the given span, so the table must outlive the result. An empty result
// means the grade has no set, which Check rejects.
std::vector<const Pattern*> OfGrade(std::span<const Pattern> patterns, int grade) {
    std::vector<const Pattern*> out;
    for (const Pattern& p : patterns)
        if (p.Grade() == grade) out.push_back(&p);
    return out;
}

// One drawn question; right is one of the entries in paths.
struct Draw {
    std::vector<std::string> paths;  // button order
    std::string right;
};

// The key by which AskedInScene tells questions apart: the right picture plus the offered ones,
// passed through Unordered so that button order does not count.
std::string Question(const Draw& d) { return "what_appear:" + d.right + ":" + AskedInScene::Unordered(d.paths); }
}  // namespace

void Check(const std::string& path, std::span<const WorkWhatAppear1Master> tasks, std::span<const Pattern> patterns, const ColumnRowData& grid,
           const std::vector<std::string>& excludeLayoutNames, const Needs& needs) {
    // Tested once, before the tasks, because the sizes belong to the template and not to a row.
    // Without mosaicSizes the whole test is skipped.
    if (needs.mosaicSizes) {
        // The material cannot lay cells smaller than a pixel, and without a size there is nothing to sharpen.
        if (needs.mosaicSizes->empty()) throw Platform::InvalidOperationException(needs.templatePath + ": no mosaic cell sizes");
        for (int size : *needs.mosaicSizes)
            if (size < 1) throw Platform::InvalidOperationException(needs.templatePath + ": a mosaic cell size of " + std::to_string(size));
    }
    for (const WorkWhatAppear1Master& task : tasks) {
        const std::string where = path + " task " + std::to_string(task.TaskId()) + ": ";
        // Throws, so each test below may rely on the ones before it having passed.
        auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
        if (task.ChoiceCount() < 2) fail(std::to_string(task.ChoiceCount()) + " picture buttons leave nothing wrong to tap");
        // Searches with the same grid and excluded names that SetupAsync later loads its layout
        // with, so a count without a layout is reported here by task.
        if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(task.ChoiceCount(), grid, excludeLayoutNames), nullptr)
                .empty())
            fail("no layout of " + std::to_string(task.ChoiceCount()) + " buttons within " + std::to_string(grid.Column()) + " x " +
                 std::to_string(grid.Row()));
        // Size matters only to a reveal that asks for it; for others the column may hold any
        // value.
        if (needs.readsSize && task.Size() < 1) fail("a size of " + std::to_string(task.Size()) + " squares a side");
        const std::vector<const Pattern*> sets = OfGrade(patterns, task.Grade());
        if (sets.empty()) fail("no picture set of grade " + std::to_string(task.Grade()));
        // Any set of the grade may be drawn, so all of them must be large enough: with 4 buttons,
        // a set of 3 pictures fails the task even if another set has 6.
        for (const Pattern* set : sets)
            if (static_cast<int>(set->SpritePaths().size()) < task.ChoiceCount())
                fail("picture set " + std::to_string(set->PatternId()) + " has " + std::to_string(set->SpritePaths().size()) + " pictures for " +
                     std::to_string(task.ChoiceCount()) + " buttons");
    }
}

Platform::Task<> WhatAppearControllerBase::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // Copied because the data is used again after the awaits, when the caller's record may be
    // gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    const auto& patterns = data.Tables().Get<Pattern>("patterns").All();
    Needs needs = WorkNeeds();
    // Filled in here because the path comes from the row; Check names it in its messages about
    // mosaic sizes.
    needs.templatePath = data.Row().Kind().templatePath;
    const auto& tasks = TaskTable::Load<WorkWhatAppear1Master>(data, [&](const std::string& path, std::span<const WorkWhatAppear1Master> rows) {
        Check(path, rows, patterns, m_maxColumnRowData.Data(), m_excludeLayoutNames, needs);
    });
    const WorkWhatAppear1Master& row = TaskTable::TaskRow(tasks.All(), data);
    const std::vector<const Pattern*> sets = OfGrade(patterns, row.Grade());
    // The lambda makes one complete draw, which DrawNew can repeat; Question and the right
    // picture's path tell it what was drawn.
    const Draw draw = AskedInScene::DrawNew(
        [&] {
            const Pattern* set = UsedPatternMasters2::Get(sets);
            Draw d;
            // The right picture is chosen from the pictures already drawn for the buttons, so it
            // is sure to have one. An entry "a/b" becomes "Sprites/a/b.png".
            for (const std::string& p : RandomElements(set->SpritePaths(), row.ChoiceCount())) d.paths.push_back("Sprites/" + p + ".png");
            d.right = ElementAtRandom(d.paths);
            return d;
        },
        Question, [](const Draw& d) { return d.right; });
    m_spritePaths = draw.paths;
    m_correctSpritePath = draw.right;

    // Turns false if this component is destroyed during an await, so members may be touched after
    // an await only once it has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    // All loads are started before the first is awaited, so they need not wait for one another.
    for (const std::string& p : m_spritePaths) loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(p, this));
    auto layoutLoad = CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(m_spritePaths.size()), m_maxColumnRowData.Data(), m_excludeLayoutNames);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Awaited in list order, so sprites[i] belongs to m_spritePaths[i] whichever load finishes
    // first.
    for (auto& load : loads) sprites.push_back(co_await std::move(load));
    const CommonLayoutMaster* layout = co_await std::move(layoutLoad);
    if (!alive) co_return;

    // The search cannot miss, because the right path was taken from this list.
    const size_t right = static_cast<size_t>(std::find(m_spritePaths.begin(), m_spritePaths.end(), m_correctSpritePath) - m_spritePaths.begin());
    SetUpReveal(row, sprites[right]);

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(m_spritePaths.size()),
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_buttons[i];
        // The index is captured for looking up the path on a tap, the button for its feedback.
        button->Setup(sprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    data.SetRowTitle({});
}

Platform::Task<> WhatAppearControllerBase::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Lasts until the coroutine ends, so a right tap blocks further taps through the reveal, the
    // delay and the scene's answer.
    auto block = TapBlocker::Block("WhatAppear.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Compares paths, not positions, so if the same picture stood on two buttons, both would count
    // as right.
    const bool isCorrect = m_spritePaths[static_cast<size_t>(index)] == m_correctSpritePath;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    // A miss ends here with the buttons and the reveal left as they are, so the player can tap
    // again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The running reveal is stopped before its replacement starts, so that the two do not animate
    // the same picture at once.
    m_reveal.Kill();
    m_reveal = FinishReveal();
    // The picture is fully shown before the correct animation plays on it and on the button.
    co_await TweenAddToExtensionMethods::AddTo(m_reveal, this);
    if (!alive) co_return;
    for (const Platform::Component* picture : RevealedPictures()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The delay is another suspension, so the component is tested again before m_scene is used.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WhatAppear
