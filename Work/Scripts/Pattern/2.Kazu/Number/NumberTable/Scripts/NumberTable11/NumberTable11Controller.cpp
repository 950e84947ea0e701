/*
 * Lets the child rebuild the counts of two scattered fruits with up and down buttons. SetupAsync
 * draws the counts and clones fruits, numbers and cells; Press limits the new count and
 * ChangeAsync shows it, speaks it and restarts a delay. When that delay runs out undisturbed with
 * both counts right, CorrectAsync lines the fruits up, counts them row by row and reports the
 * answer. Index k means the same fruit throughout: its counts, cells, buttons, sprite and row
 * parent.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable11/NumberTable11Controller.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Master/Generated/Scripts/Runtime/WorkNumberTable2Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/FruitTableScreen.h"

namespace MyProject::NumberTable::NumberTable11 {

PLATFORM_REGISTER_COMPONENT(NumberTable11Controller, NumberTable11Controller);

namespace {
// Squared distance below which a fruit stands at its target already.
constexpr float kAtTargetSquared = 1e-10f;
}  // namespace

Platform::Task<> NumberTable11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because setup is used again after the sprites have loaded, when the caller's object
    // may be gone.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const WorkNumberTable2Master& row = TaskRow(setup, RULE);
    const FruitPair fruits = DrawFruits(setup);
    const int total = UsedValuesStatic2::Get(row.TotalCounts());
    m_maxCount = row.MaxCount();
    // The true repeats RULE's canSame, so the draw uses the same list of splits as a check under
    // RULE.
    const auto [first, second] = NumberTableUtils2::GetFruitCounts(total, m_maxCount, true);
    m_correctCounts = {first, second};
    m_selectedCounts = {0, 0};
    // One type per fruit, in step with m_shapeSpriteRenderers: counts 3 and 2 give 0, 0, 0, 1, 1.
    // The places are shuffled instead of this list, so index i keeps meaning the same fruit.
    m_shapeTypeIndexes.assign(static_cast<size_t>(first), 0);
    m_shapeTypeIndexes.insert(m_shapeTypeIndexes.end(), static_cast<size_t>(second), 1);

    // Two rows of C places, row 0 on top; the fruits take the first T of them, shuffled.
    const int columns = (total - 1) / 2 + 1;
    std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(2 * columns, columns, m_shapeLayoutSpacing);
    Sorvel::EnumerableExtensionMethods::Shuffle(places);
    // Cutting after the shuffle makes the gap of an odd total fall anywhere: 7 fruits have 4
    // columns and 8 places, and a random one is dropped.
    places.resize(static_cast<size_t>(total));
    m_shapeSpriteRenderers = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_shapeSpriteRendererSource.Get(), places);

    const std::vector<Platform::TextMesh*> numberTexts = CloneExtensionMethods::CloneLeftTop(m_sampleNumberTextSource.Get(), m_maxCount, m_cellLayoutSpacing);
    for (size_t k = 0; k < 2; ++k) m_cellSpriteRenderersArray[k] = CloneRow(m_cellSpriteRendererSource.Get(), m_maxCount, m_parents[k].Get(), m_cellLayoutSpacing);
    for (size_t k = 0; k < 2; ++k) CloneRow(m_backgroundSpriteRendererSource.Get(), m_maxCount, m_parents[k].Get(), m_cellLayoutSpacing);

    const std::vector<const CommonSpriteMaster*> pictures(fruits.pictures.begin(), fruits.pictures.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, pictures);

    for (int k = 0; k < 2; ++k) {
        // k is captured by value because the handler runs long after the loop has ended. The
        // handlers are attached after the load, so a press cannot start a change while the sprites
        // are still missing.
        m_upButtons[static_cast<size_t>(k)]->SetOnClick([this, k] { Press(k, true); });
        m_downButtons[static_cast<size_t>(k)]->SetOnClick([this, k] { Press(k, false); });
    }
    for (size_t k = 0; k < 2; ++k) m_sampleSpriteRenderers[k]->SetSprite(sprites.at(k));
    for (size_t i = 0; i < m_shapeSpriteRenderers.size(); ++i)
        SetSpriteComponentExtensionMethods::SetSprite2(m_shapeSpriteRenderers[i], sprites.at(static_cast<size_t>(m_shapeTypeIndexes[i])));
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(m_shapeSpriteRenderers));
    for (size_t j = 0; j < numberTexts.size(); ++j) Sorvel::TextExtensionMethods::SetText(numberTexts[j], static_cast<int>(j) + 1);
    for (size_t k = 0; k < 2; ++k) {
        for (Platform::SpriteRenderer* cell : m_cellSpriteRenderersArray[k]) {
            // The coloured cells start at scale zero to match the selected counts of 0;
            // ChangeAsync grows them one at a time. The backgrounds cloned above are not scaled
            // down, so the empty row remains visible.
            cell->GetNode()->SetLocalScale(glm::vec3(0.0f));
            cell->SetColor(fruits.colors[k]);
        }
    }
    setup.SetRowTitle({});
    CentreContent(m_offsetTransform.Get());
}

void NumberTable11Controller::Press(int row, bool isAdd) {
    const int selected = m_selectedCounts[static_cast<size_t>(row)];
    // Stays within 0 and m_maxCount. At either end the count does not change, and ChangeAsync
    // returns at once without speaking or restarting the delay.
    const int count = isAdd ? std::min(selected + 1, m_maxCount) : std::max(selected - 1, 0);
    // The click handler cannot wait, so the change runs on its own; several may be pending, and
    // the cancellation in ChangeAsync leaves just the latest one to be judged.
    ChangeAsync(row, count, isAdd).Forget();
}

Platform::Task<> NumberTable11Controller::ChangeAsync(int row, int count, bool isAdd) {
    const size_t k = static_cast<size_t>(row);
    if (m_selectedCounts[k] == count) co_return;
    // Stored before the first await, so a quick second press already builds on the new count.
    m_selectedCounts[k] = count;
    // Cell indexes start at 0: going from 2 to 3 grows cell 2, and going from 3 to 2 shrinks that
    // same cell 2.
    if (isAdd) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_cellSpriteRenderersArray[k][static_cast<size_t>(count - 1)]);
    else TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(m_cellSpriteRenderersArray[k][static_cast<size_t>(count)]);
    m_workVoicePlayer->Play(VoiceUtils::GetVoiceFileName(count));
    // Compares row by row, so 3 and 2 do not match 2 and 3. The result may be taken before the
    // delay because a later change cancels this one, so an outdated result is not acted on.
    const bool isCorrect = m_selectedCounts == m_correctCounts;

    // Ends the wait of the previous change before its source is replaced; otherwise two changes
    // could both reach CorrectAsync.
    if (m_cts) m_cts->Cancel();
    m_cts = Platform::CancellationTokenSource::CreateLinkedTokenSource(
        Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this), Platform::CancellationToken{});
    // Kept as a local copy, since the next change replaces m_cts while this coroutine is still
    // waiting on its own token.
    const Platform::CancellationToken token = m_cts->Token();
    co_await Platform::DelaySeconds(kCheckDelaySeconds, false, Platform::PlayerLoopTiming::Update, token);
    // A cancelled wait and a wrong table both end quietly here; no miss is reported and the
    // buttons go on working.
    if (token.IsCancellationRequested() || !isCorrect) co_return;
    co_await CorrectAsync();
}

Platform::Task<> NumberTable11Controller::CorrectAsync() {
    // Held until the scene has taken the answer, so it covers the moves and both counting rounds.
    auto block = TapBlocker::Block("NumberTable11.Correct");
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shapeSpriteRenderers);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);

    std::array<std::vector<TweenSpriteCorrect*>, 2> groups;
    for (size_t i = 0; i < m_shapeSpriteRenderers.size(); ++i) groups[static_cast<size_t>(m_shapeTypeIndexes[i])].push_back(m_shapeSpriteRenderers[i]);
    // Sorted before targets are handed out, so the first fruit in reading order takes the leftmost
    // place and the counting later runs from left to right.
    for (auto& group : groups) group = MyProjectUtils::OrderByTopLeftToBottomRight(group);
    // Both groups start at the left end of the longer one.
    const int longest = std::max(m_correctCounts[0], m_correctCounts[1]);
    // As many x positions as the longer group has fruits, so xs[j] is in range for both: with
    // counts 3 and 5 the smaller group takes the first three of five.
    const std::vector<glm::vec2> xs = LayoutPositionCalculator::GetPositions(longest, glm::vec2(m_shapeLayoutSpacing));
    const std::vector<glm::vec2> ys = LayoutPositionCalculator::GetPositions(2, 1, m_shapeLayoutSpacing);
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (size_t k = 0; k < 2; ++k) {
        std::vector<glm::vec2> targets;
        // Becomes false as soon as one fruit is off its target, and then the whole group is moved;
        // a group already in line adds no tween to the sequence.
        bool isPlaced = true;
        for (size_t j = 0; j < groups[k].size(); ++j) {
            targets.emplace_back(xs[j].x, ys[k].y);
            const glm::vec3 local = groups[k][j]->GetNode()->LocalPosition();
            const glm::vec2 gap = glm::vec2(local.x, local.y) - targets.back();
            if (glm::dot(gap, gap) >= kAtTargetSquared) isPlaced = false;
        }
        if (!isPlaced) SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(groups[k]), targets);
    }
    // The move has to finish before the counting effects start on the fruits.
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    for (size_t k = 0; k < 2; ++k) {
        CorrectNumberEffectExtensionMethods::Effects effects;
        for (TweenSpriteCorrect* fruit : groups[k]) effects.push_back(fruit->GetNode()->GetComponentInChildren<CorrectNumberEffect>(true));
        // The effects of a row are readied before they are played, and the awaits in this loop
        // finish the first fruit's count before the second one starts.
        CorrectNumberEffectExtensionMethods::Ready(effects);
        CorrectNumberEffectExtensionMethods::SequenceOptions options;
        options.isForce = true;
        co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(effects, this, m_tweenJumpSetting, options);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_cellSpriteRenderersArray[k]);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberTable::NumberTable11
