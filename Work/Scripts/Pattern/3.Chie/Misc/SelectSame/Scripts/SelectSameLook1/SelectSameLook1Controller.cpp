/*
 * Builds a board of n buttons on which one picture stands twice and n - 1 pictures appear in
 * total, hidden as black shapes or as outlines, and reveals them when the answer helper asks for
 * it. SetupAsync checks the tables, draws the pictures, fixes their shuffled order, lays out the
 * buttons and then waits for the sprites before it wires clicks and hides the pictures. Pictures,
 * sprites, buttons and correct indices are parallel by board position, so the order must not
 * change once the indices are made. Clicks go to SamePairAnswer, which gets RevealAsync as a
 * callback.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/SelectSameLook1/SelectSameLook1Controller.h"

#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SamePairAnswer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/Common/SamePairTasks.h"

namespace MyProject::SelectSame {

PLATFORM_REGISTER_COMPONENT(SelectSameLook1Controller, SelectSameLook1Controller);

namespace {

// Any value of "look" other than "Outline" takes the shadow path.
bool IsOutline(const WorkRow& row) { return row.Is("look", "Outline"); }

constexpr float SHADOW_REVEAL_SECONDS = 0.5f;

}  // namespace

void SelectSameLook1Controller::CheckTables(WorkRowTables& tables) const {
    const auto& patterns = tables.Get<WorkSelectSameShadow1PatternMaster>("patterns");
    // The upper bound comes from the template's grid, so the default area of 4 by 2 allows up to 8
    // buttons. The text in at is the prefix of each message thrown below.
    SamePairTasks::Check(tables, m_maxColumnRowData.Data().Count(), [&](int n, int patternId, const std::string& at) {
        const WorkSelectSameShadow1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
        if (!pattern) throw Platform::InvalidOperationException(at + ": no such pattern");
        const int pictures = static_cast<int>(pattern->CommonSpriteIds().size());
        // One picture fills two buttons, so n buttons need n - 1 different pictures. With 4
        // pictures, 5 buttons pass (5 > 5 is false) and 6 are refused.
        if (n > pictures + 1)
            throw Platform::InvalidOperationException(at + ": " + std::to_string(pictures) + " pictures for " + std::to_string(n) + " buttons");
        // Every id of the pattern is checked, not just as many as one board needs, because the
        // random draw in SetupAsync may pick any of them.
        for (const std::string& id : pattern->CommonSpriteIds())
            if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id)) throw Platform::InvalidOperationException(at + ": no picture " + id);
    });
}

Platform::Task<> SelectSameLook1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy lives in the coroutine's frame. The parameter is only a reference, which may no
    // longer be valid after the co_await below, and data is used again at the end.
    const WorkMixPatternSetupData data = setupData;
    WorkRowTables& tables = data.Tables();
    // This comes before any drawing or layout, because the code below uses the found pattern
    // without a null check and relies on CheckTables having refused a missing one.
    tables.CheckOnce([&] { CheckTables(tables); });
    const bool isOutline = IsOutline(data.Row());
    m_scene = data.WorkMixScene();
    const auto& task = SamePairTasks::Find<WorkTaskChoiceCountPatternMaster>(data);
    const int n = task.ChoiceCount();
    const WorkSelectSameShadow1PatternMaster* pattern =
        IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.Get<WorkSelectSameShadow1PatternMaster>("patterns"), UsedPatternIds::GetUnusedPatternId(task));
    const std::vector<const CommonSpriteMaster*> pool = CommonSpriteMasterTable::FindAllByCommonSpriteId(pattern->CommonSpriteIds());

    m_correctCommonSpriteMaster = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
    // The draw of n - 1 pictures includes the doubled one, and the push_back adds its second copy.
    // For n = 4 that is three different pictures and one repeat, four entries in all.
    m_commonSpriteMasters = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, m_correctCommonSpriteMaster, n - 1);
    m_commonSpriteMasters.push_back(m_correctCommonSpriteMaster);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_commonSpriteMasters);
    // The indices are board positions, so they can be taken only after the shuffle.
    m_correctIndices = CorrectIndices::Create(m_commonSpriteMasters, m_correctCommonSpriteMaster);

    m_choiceButtons = SamePairTasks::LayOut(m_choiceButtonSource.Get(), n, m_maxColumnRowData.Data(), m_layoutSpacing, data.Row().Id());
    // The colour is drawn once, outside the button loop, so all lines of a board match and colour
    // gives no clue to the pair. The shadow look draws none and leaves the used colours untouched.
    const Platform::Color lineColor =
        isOutline ? CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes)) : Platform::Color{};

    // The list is loaded in board order, which is what lets sprites[i] belong to button i below.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_commonSpriteMasters), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;

    const std::vector<Platform::Component*> buttons(m_choiceButtons.begin(), m_choiceButtons.end());
    for (size_t i = 0; i < m_choiceButtons.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSprite2(m_choiceButtons[i], sprites[i]);
        const int index = static_cast<int>(i);
        // The handler keeps its own copy of buttons and index, since both locals are gone when a
        // tap comes. The pointer to m_correctIndices aims into this controller, so that member
        // must stay set and in place while the board can be answered.
        ButtonEventExtensionMethods::SetOnClick2(m_choiceButtons[i], [this, buttons, index, isOutline] {
            SamePairAnswer::Board board{this, m_scene, nullptr, buttons, &*m_correctIndices, false, false, [this, isOutline] { return RevealAsync(isOutline); }};
            // Both copies hold the same catalogue pointer, so comparing pointers accepts either
            // button of the pair.
            SamePairAnswer::AnswerAsync(std::move(board), index, m_commonSpriteMasters[static_cast<size_t>(index)] == m_correctCommonSpriteMaster, {})
                .Forget();
        });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_choiceButtons, true);
    // A black tint at full alpha hides the colours but keeps the sprite's shape. RevealAsync later
    // tweens the tint back to white.
    if (!isOutline)
        for (ChoiceButtonComponent* button : m_choiceButtons) SetColorComponentExtensionMethods::SetColor2(button, Platform::Color{0, 0, 0, 1});
    if (isOutline)
        for (size_t i = 0; i < m_choiceButtons.size(); ++i) {
            auto* line = m_choiceButtons[i]->GetNode()->GetComponentInChildren<Platform::LineRenderer>(true);
            // One spline container serves all buttons as a scratch path. Each outline must be
            // carried over to its line before the next pass overwrites the container, so these two
            // calls have to stay together and in this order.
            OutlineSpline::SetOutline(*m_splineContainer.Get(), *sprites[i]);
            Sorvel::LineRendererExtensionMethods::UpdateFromSplineContainer(line, m_splineContainer.Get(), m_segments);
            line->SetStartColor(lineColor);
            line->SetEndColor(lineColor);
        }
    data.SetRowTitle({});
}

// The pictures come up over their forms: the outlines' pictures fade in (not waited for), the shadows
// take their own colours back.
Platform::Task<> SelectSameLook1Controller::RevealAsync(bool isOutline) {
    // This branch returns at once, so whoever awaits the reveal goes on while the pictures are
    // still fading in.
    if (isOutline) {
        TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_choiceButtons);
        co_return;
    }
    const std::vector<const Platform::Component*> buttons(m_choiceButtons.begin(), m_choiceButtons.end());
    // White is the neutral tint, under which a sprite shows its own colours. Unlike the outline
    // branch, this one is awaited for its full half second.
    Platform::Sequence reveal = SetColorComponentExtensionMethods::DOColor2(buttons, Platform::Color{1, 1, 1, 1}, SHADOW_REVEAL_SECONDS);
    reveal.SetLink(GetNode());
    co_await Platform::ToTask(reveal);
}

}  // namespace MyProject::SelectSame
