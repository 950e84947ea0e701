/*
 * Runs one shape matching screen in three variants, chosen by the row's answer text. SetupAsync
 * checks the tables, picks a pattern and passes its pictures to SetupButtonsAsync or
 * SetupCardsAsync, which load the sprites, wire the callbacks and call ShowShape for the outline
 * or shadow. Presses and drops then start AnswerButtonAsync or AnswerCardAsync, which play the
 * success steps and finally report to the scene. On the rotate screen RotateAsync changes the turn
 * count that the cards' accept test reads at drop time. The scene, voice player and answer mode
 * are stored before any callback is wired, since the callbacks read them later.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlineSame/Scripts/OutlineSame/OutlineSameController.h"

#include <algorithm>
#include <array>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetLocalEulerAngleZComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlineSame/Scripts/Common/SameDifferentPress.h"

namespace MyProject::OutlineSame {

PLATFORM_REGISTER_COMPONENT(OutlineSameController, OutlineSameController);

namespace {

// Both the outline's starting angle and the cards' turns are multiples of this value, so equal
// counts mean equal angles.
constexpr float QUARTER_TURN = -90.0f;
constexpr float SLIDE_SECONDS = 1.0f;
// Zero is left out so the outline does not start already matching the cards; four would be a full
// turn and look the same as zero.
constexpr std::array<int, 3> ROTATE_COUNTS{1, 2, 3};

// The text must match exactly, including case; anything else throws instead of falling back to a
// default mode.
OutlineSameController::Answer AnswerOf(const WorkRow& row) {
    const std::string& answer = row.String("answer");
    if (answer == "buttons") return OutlineSameController::Answer::Buttons;
    if (answer == "drag") return OutlineSameController::Answer::Drag;
    if (answer == "rotate") return OutlineSameController::Answer::Rotate;
    throw Platform::ArgumentException("no outline answer \"" + answer + "\"");
}

}  // namespace

void OutlineSameController::Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                  const MasterTableObject<WorkShadowSame1PatternMaster>& patterns, const std::string& patternsName) {
    TaskPatternRows::Validate(tasks, tasksName, patterns);
    for (const WorkShadowSame1PatternMaster& pattern : patterns) {
        const std::string where = patternsName + " pattern " + std::to_string(pattern.PatternId()) + ": ";
        // Both ids are looked up before they are compared, so an unknown id is reported as missing
        // even when it is also repeated.
        for (const std::string& id : pattern.CommonSpriteIds())
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(id)) throw Platform::InvalidOperationException(where + "no catalogue picture " + id);
        if (pattern.CommonSpriteId1() == pattern.CommonSpriteId2())
            throw Platform::InvalidOperationException(where + "the two pictures are one, " + pattern.CommonSpriteId1());
        // Written as a negated "all above 0" so that NaN is rejected too: a comparison with NaN is
        // false, which a plain "<= 0" test would let through. All three scales are checked,
        // whichever answer mode the row uses.
        if (!(pattern.Scale1() > 0.0f && pattern.Scale2() > 0.0f && pattern.Scale3() > 0.0f))
            throw Platform::InvalidOperationException(where + "a scale not above 0");
        // Only the drag and rotate screens lay out cards, so there is no column count to go with
        // the first scale.
        if (pattern.Column2() < 1 || pattern.Column3() < 1) throw Platform::InvalidOperationException(where + "fewer than one card column");
    }
}

Platform::Task<> OutlineSameController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<WorkShadowSame1PatternMaster>("patterns");
    // The pattern found further down is dereferenced without a null test, so the tables must be
    // checked before that point.
    tables.CheckOnce([&] { Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")); });
    m_answer = AnswerOf(row);
    m_scene = setupData.WorkMixScene();
    // The voice player is given the scene, so m_scene has to be assigned first.
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    const WorkShadowSame1PatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));
    // The setup coroutines below take this vector by reference and use it across their own
    // suspensions. It stays valid because they are awaited here and not forgotten.
    const std::vector<const CommonSpriteMaster*> pictures = pattern.CommonSpriteMasters();

    // A template with a shadow renderer shows its shape without the line, so no line colour is
    // drawn from the unused ones for it.
    if (!m_shadowSpriteRenderer) {
        const Platform::Color lineColor = CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));
        Sorvel::LineRendererExtensionMethods::SetColor(m_lineRenderer.Get(), lineColor);
    }
    // Each mode has its own scale in the pattern, and the two card modes also have their own
    // column count; they share one setup that branches on m_answer again.
    switch (m_answer) {
        case Answer::Buttons: co_await SetupButtonsAsync(pictures, pattern.Scale1()); break;
        case Answer::Drag: co_await SetupCardsAsync(pictures, pattern.Scale2(), pattern.Column2(), setupData.TaskId()); break;
        case Answer::Rotate: co_await SetupCardsAsync(pictures, pattern.Scale3(), pattern.Column3(), setupData.TaskId()); break;
    }
    // Set after the awaited setup, so the title comes once the pictures are loaded and the
    // controls are wired.
    setupData.SetRowTitle({});
}

void OutlineSameController::ShowShape(const SpritePtr& sprite) {
    // The shadow branch returns early, so a template with a shadow renderer needs neither the
    // spline nor the line here.
    if (m_shadowSpriteRenderer) {
        m_shadowSpriteRenderer->SetSprite(sprite);
        return;
    }
    OutlineSpline::SetOutline(*m_splineContainer.Get(), *sprite);
    // The line is sampled from the spline, so it has to be refreshed after the outline is set or
    // it would keep the earlier shape.
    Sorvel::LineRendererExtensionMethods::UpdateFromSplineContainer(m_lineRenderer.Get(), m_splineContainer.Get(), m_segments);
}

// One picture beside one outline: the same picture twice, or the pair in random order.
Platform::Task<> OutlineSameController::SetupButtonsAsync(const std::vector<const CommonSpriteMaster*>& pictures, float scale) {
    // The verdict is decided before the pictures are chosen, so both answers are equally likely if
    // the coin is fair, however many pictures the pattern has.
    const bool isSame = Sorvel::RandomUtils::FalseOrTrue();
    std::vector<const CommonSpriteMaster*> shown;
    if (isSame) {
        const CommonSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures);
        // The picture is listed twice so that both branches give two entries: index 0 is the
        // sample picture and index 1 the shape beside it.
        shown = {picture, picture};
    } else {
        // Check refuses a pattern whose two ids are equal, so this pair really shows two different
        // pictures.
        shown = Sorvel::EnumerableExtensionMethods::RandomElements(pictures, 2);
    }
    const std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(shown), this);

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // Each button carries its own verdict. When the pictures are the same, this one passes true
    // and the other passes false; when they differ, it is the reverse.
    same->SetOnClick([this, isSame, same] { AnswerButtonAsync(isSame, VoiceType::SAME, same).Forget(); });
    different->SetOnClick([this, isSame, different] { AnswerButtonAsync(!isSame, VoiceType::DIFFERENT, different).Forget(); });

    SpriteButton* sample = m_sampleSpriteButton.Get();
    // Copied out as a pointer because the click callback runs after the local vector is gone.
    const CommonSpriteMaster* named = shown[0];
    sample->Setup(named->Name(), sprites[0], [this, sample, named] {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(sample);
        m_voicePlayer->PlayAsync(*named).Forget();
    });
    // The second sprite supplies the shape, which is the sample's own picture only when isSame is
    // true.
    ShowShape(sprites[1]);
    for (const Platform::Ref<SetLocalScaleComponent>& node : m_setLocalScaleComponents) node->Multiply(scale);
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{same, different});
}

// Two picture cards and the outline of one of them; the rotate screen turns the outline away.
Platform::Task<> OutlineSameController::SetupCardsAsync(const std::vector<const CommonSpriteMaster*>& pictures, float scale, int column,
                                                        int taskId) {
    // Drawing both pictures at random also varies which card comes first; the correct one is then
    // drawn from this same pair.
    const std::vector<const CommonSpriteMaster*> pair = Sorvel::EnumerableExtensionMethods::RandomElements(pictures, 2);
    const CommonSpriteMaster* correct = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pair);
    // The search compares pointers and always succeeds, since correct was taken from pair. If it
    // is the second entry, the index is 1, and the same index serves for its sprite and its card.
    const size_t correctIndex = static_cast<size_t>(std::find(pair.begin(), pair.end(), correct) - pair.begin());
    const std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pair), this);

    // Cards are made in the order of pair, so m_cards[i], sprites[i] and pair[i] belong together
    // throughout the loop.
    m_cards = CloneExtensionMethods::Clone(m_draggableSpriteCardSource.Get(), static_cast<int>(pair.size()), column, m_spriteEntityLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const CommonSpriteMaster* picture = pair[i];
        // Fixed for each card at setup, while the turn counts in the accept test are read anew
        // when it is called.
        const bool isPicture = picture == correct;
        card->Setup(
            sprites[i],
            [this, isPicture](DropComponent*) {
                // On the drag screen the right picture is enough. On the rotate screen the turns
                // must agree as well: with a correct count of 3, the card is accepted after 3 or 7
                // presses (7 % 4 = 3) but not after 4 (4 % 4 = 0).
                return isPicture && (m_answer != Answer::Rotate || m_correctRotateCount == m_currentRotateCount % 4);
            },
            [this, card, picture] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                m_voicePlayer->PlayAsync(*picture).Forget();
            },
            {}, [this, card](DropComponent*) { AnswerCardAsync(card).Forget(); });
        card->SetShadowSprite(sprites[i]);
        SetLocalScaleComponentExtensionMethods::MultiplyLocalScale2All(card, scale);
    }
    // The shape comes from the correct card's sprite, and the same scale is applied to it as to
    // the cards, so their sizes stay comparable.
    ShowShape(sprites[correctIndex]);
    m_setLocalScaleComponent->Multiply(scale);
    if (m_answer == Answer::Rotate) {
        // The target and both running values are set before the rotate button gets its handler, so
        // the first press starts from an unturned state.
        m_correctRotateCount = UsedValuesStatic::Get(ROTATE_COUNTS);
        m_currentRotateCount = 0;
        m_currentAngle = 0.0f;
        // Only the outline is turned here: a count of 1 puts it at -90 degrees and a count of 3 at
        // -270, while the cards wait to be turned by the child.
        Sorvel::NodeExtensionMethods::SetLocalEulerAngleZ(m_outlineParent.Get(), static_cast<float>(m_correctRotateCount) * QUARTER_TURN);
        m_rotateButton->SetOnClick([this] { RotateAsync().Forget(); });
    } else if (taskId == 1) {
        // This is the else branch of the rotate test, so the first task of a rotate row has no
        // drag tutorial. The correct card is the one demonstrated.
        m_dragTutorial->Setup(m_cards[correctIndex], m_dropComponent.Get());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
}

// The angle keeps growing with every turn; only the count of quarter turns mod 4 is judged.
Platform::Task<> OutlineSameController::RotateAsync() {
    auto block = TapBlocker::Block("OutlineSame.Rotate");
    const Platform::Ref<Platform::Component> alive(this);
    // Raised before the animation starts, so the accept test already goes by the new count while
    // the cards are still turning.
    ++m_currentRotateCount;
    // The target is computed from the count, so rounding does not build up over many presses. The
    // fourth press goes from -270 to -360; a target of 0 would spin the cards back three quarters
    // of a turn.
    Platform::Tween turn = Platform::Virtual::Float(m_currentAngle, static_cast<float>(m_currentRotateCount) * QUARTER_TURN, m_rotateDuration,
                                                    [this](float angle) {
                                                        // Kept up to date on every step, so the next turn
                                                        // starts from the angle the cards actually show.
                                                        m_currentAngle = angle;
                                                        for (DraggableSpriteCard* card : m_cards)
                                                            SetLocalEulerAngleZComponentExtensionMethods::SetLocalEulerAngleZ2All(card, angle);
                                                    })
                               .SetEase(m_rotateEase)
                               .SetLink(GetNode());
    co_await turn;
}

Platform::Task<> OutlineSameController::AnswerButtonAsync(bool isCorrect, VoiceType voiceType, const Platform::Component* button) {
    // The blocker is a local of the coroutine, so it is held through every await below and let go
    // on whichever return is taken.
    auto block = TapBlocker::Block("OutlineSame.Answer");
    // The component can be destroyed while this task is suspended, so this reference is tested
    // after each wait before members are touched again.
    const Platform::Ref<Platform::Component> alive(this);
    // A wrong press ends here with its miss already counted by Begin; the buttons stay wired, so
    // the child can try again.
    if (!SameDifferentPress::Begin(*m_scene, this, isCorrect, voiceType, button,
                                   {m_sampleSpriteButton.Get(), m_outlineParent->GetComponent<TweenSpriteCorrect>()}))
        co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_tweenFadeInOneShot.Get());
    // The picture and its outline slide onto each other.
    Platform::Sequence slide = Platform::Sequence::Create()
                                   .Join(Platform::DOLocalMoveX(m_sampleSpriteButton->GetNode(), 0.0f, SLIDE_SECONDS).SetEase(Platform::Ease::OutCubic))
                                   .Join(Platform::DOLocalMoveX(m_outlineParent.Get(), 0.0f, SLIDE_SECONDS).SetEase(Platform::Ease::OutCubic))
                                   .SetLink(GetNode());
    // Both moves are joined and run for the same second to local x 0, so the two arrive together;
    // the second round of reactions waits for that.
    co_await slide;
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpriteButton.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_outlineParent->GetComponent<TweenSpriteCorrect>());
    // The pressed button reacts a second time along with the picture and its shape, as it did when
    // the press began.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Reported last, so the scene does not move on before the slide and both delays are over.
    co_await m_scene->Answer();
}

// Has no verdict parameter and treats the drop as right, so it must only be reached for a card
// that passed the accept test given in SetupCardsAsync.
Platform::Task<> OutlineSameController::AnswerCardAsync(DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("OutlineSame.AnswerCard");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Dragging is switched off on both cards before the first wait, so neither can be moved during
    // the success steps.
    for (DraggableSpriteCard* each : m_cards) each->SetCanDrag(false);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The shape and the dropped card react together after the first delay, and a second delay
    // leaves time to see it before the scene is told.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_outlineParent->GetComponent<TweenSpriteCorrect>());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::OutlineSame
