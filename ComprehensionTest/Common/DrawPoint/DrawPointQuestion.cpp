/*
 * Supplies the question, the judgement and the answer sequence of the dot tests.
 * DrawPointLevelCheck goes through a level's tables and throws on bad data; DrawPointQuestions
 * runs those checks, then picks a pattern, loads its one or two stages and packs them as setup
 * data. DrawPointQuestion takes the lines from that data, judges each joined pair of dots and
 * keeps count through its DrawPointAnswer. DrawPointDecide::RunAsync closes the question:
 * feedback, delay, then the report to the scene, with taps blocked throughout.
 */
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include <algorithm>
#include <span>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointOverlapGrids.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointLoader.h"

namespace MyProject {

using DrawPoint::DrawPointStageData;
using DrawPoint::DrawPointStageLineData;

namespace DrawPointLevelCheck {

namespace {

// The engine's readers name the file; here the fault also names the row.
template <class Read>
auto Rethrown(Read read) {
    // A MasterDataException passes unchanged, so its type and message survive. Other Platform
    // exceptions are turned into one with the same message, which lets callers treat bad tables as
    // a single kind of fault.
    try {
        return read();
    } catch (const MasterDataException&) {
        throw;
    } catch (const Platform::Exception& e) {
        throw MasterDataException(e.what());
    }
}

}  // namespace

// Throws for a missing row and for an empty pattern list, so callers can pick a pattern without
// testing for one.
ComprehensionTestLevelMaster LevelRow(const std::string& levelTable, const std::string& comprehensionTestId) {
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(levelTable);
    const std::string where = levelTable + ": level " + comprehensionTestId + ": ";
    const ComprehensionTestLevelMaster* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(levels->All()), comprehensionTestId);
    if (!level) throw MasterDataException(where + "no row");
    if (level->PatternIds().empty()) throw MasterDataException(where + "no pattern ids");
    // Returned as a copy, because level points into the table that the local levels holds.
    return *level;
}

// Goes through all patterns of the level, not just the one about to be shown, so a bad entry shows
// up whichever pattern is picked.
void CheckStages(const std::string& levelTable, const std::string& comprehensionTestId, int maxWidth) {
    const ComprehensionTestLevelMaster level = LevelRow(levelTable, comprehensionTestId);
    for (int id : level.PatternIds()) {
        const std::string where = levelTable + ": level " + comprehensionTestId + ": pattern " + std::to_string(id) + ": ";
        const DrawPointStageData stage = Rethrown([&] { return DrawPoint::DrawPointTask::CheckedStage(id, where); });
        // A maxWidth of 0 or less switches the limit off. The limit itself is allowed: with 3, a
        // grid 3 wide passes and one 4 wide throws.
        if (maxWidth > 0 && stage.Width() > maxWidth)
            throw MasterDataException(where + "a grid " + std::to_string(stage.Width()) + " wide, over " + std::to_string(maxWidth) + " columns");
    }
}

// Once this has passed, each pattern id of the level is known to have a row in patternTable;
// CreatePairAsync relies on that when it dereferences its lookup.
void CheckOverlapPatterns(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId) {
    const ComprehensionTestLevelMaster level = LevelRow(levelTable, comprehensionTestId);
    const auto patterns = WorkDrawPointOverlap1PatternMaster::LoadTableObject(patternTable);
    for (int id : level.PatternIds()) {
        const WorkDrawPointOverlap1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), id);
        if (!pattern)
            throw MasterDataException(levelTable + ": level " + comprehensionTestId + ": pattern " + std::to_string(id) + " is not in " + patternTable);
        const std::string where = patternTable + ": pattern " + std::to_string(id) + ": ";
        // The returned pair is dropped, as only the exception for a bad one matters here.
        Rethrown([&] { return DrawPoint::DrawPointOverlapGrids::CheckedPair(pattern->PatternId1(), pattern->PatternId2(), where); });
    }
}

}  // namespace DrawPointLevelCheck

namespace DrawPointQuestions {

Platform::Color PickColor() {
    return CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(DrawPoint::DrawPointUtils::ColorTypes));
}

float PickAngle(const DrawPointStageData& stage) { return DrawPoint::DrawPointTask::Angle(stage); }

// The loader reports a missing stage as an empty optional. It becomes an exception naming the
// path, so callers always get a real stage.
Platform::Task<DrawPointStageData> LoadStageAsync(const Platform::Component* owner, int patternId) {
    std::optional<DrawPointStageData> stage = co_await DrawPoint::DrawPointLoader::LoadAsync(owner, patternId);
    if (!stage) throw Platform::InvalidOperationException("no stage file " + DrawPoint::DrawPointLoader::Path(patternId));
    co_return std::move(*stage);
}

// The parameters taken by reference are read only before the await, so they need not outlive the
// first suspension. A new use further down would change that.
Platform::Task<DrawPointSetupData> CreateAsync(const Platform::Component* owner, const std::string& levelTable,
                                               const ComprehensionTestWorkPatternSetupData& setupData, int maxWidth) {
    DrawPointLevelCheck::CheckStages(levelTable, setupData.ComprehensionTestId(), maxWidth);
    const ComprehensionTestLevelMaster level = DrawPointLevelCheck::LevelRow(levelTable, setupData.ComprehensionTestId());
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    // From here on only locals are used and owner is not touched, so no test for its destruction
    // is needed; the awaiting controller makes its own.
    DrawPointStageData stage = co_await LoadStageAsync(owner, patternId);
    DrawPointSetupData question;
    // Lines and angle are taken from the stage before it is moved into m_stageDatas below.
    question.m_stageLineDatas = stage.LineDatas();
    question.m_angle = PickAngle(stage);
    question.m_color = PickColor();
    question.m_stageDatas.push_back(std::move(stage));
    co_return question;
}

// Builds a question from two models laid over each other. As in CreateAsync, the reference
// parameters are read only before the first await.
Platform::Task<DrawPointSetupData> CreatePairAsync(const Platform::Component* owner, const std::string& levelTable, const std::string& patternTable,
                                                   const ComprehensionTestWorkPatternSetupData& setupData) {
    DrawPointLevelCheck::CheckOverlapPatterns(levelTable, patternTable, setupData.ComprehensionTestId());
    const ComprehensionTestLevelMaster level = DrawPointLevelCheck::LevelRow(levelTable, setupData.ComprehensionTestId());
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    const auto patterns = WorkDrawPointOverlap1PatternMaster::LoadTableObject(patternTable);
    // The lookup cannot come back null: the check above found a row for each id of this level, and
    // patternId is one of them.
    const WorkDrawPointOverlap1PatternMaster pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), patternId);
    // owner is needed again for the second load, so its life is tested after each await. If it is
    // gone the result is an empty setup data, which the caller must not use as a question.
    const Platform::Ref<const Platform::Component> alive(owner);
    DrawPointStageData first = co_await LoadStageAsync(owner, pattern.PatternId1());
    if (!alive) co_return DrawPointSetupData();
    DrawPointStageData second = co_await LoadStageAsync(owner, pattern.PatternId2());
    if (!alive) co_return DrawPointSetupData();

    DrawPointSetupData question;
    // The child has to draw the lines of both models, so the answer is built from the two
    // together.
    question.m_stageLineDatas = DrawPoint::DrawPointAnswer::Union(first.LineDatas(), second.LineDatas()).LineDatas();
    // Both flags are the first stage's, whatever the order shown.
    question.m_angle = PickAngle(first);
    question.m_color = PickColor();
    // Read now, because the next line moves first away.
    const bool swap = first.IsRandomSwap();
    question.m_stageDatas = {std::move(first), std::move(second)};
    // Only the order in which the models are shown changes. The lines to draw were joined above
    // and stay the same either way.
    Sorvel::EnumerableExtensionMethods::ShuffleIf(question.m_stageDatas, swap);
    co_return question;
}

}  // namespace DrawPointQuestions

// Starts a question afresh: the answer is replaced and the lines kept from an earlier one are
// dropped, so the same object can be set up again.
void DrawPointQuestion::Setup(DrawPoint::DrawPointComponent& component, std::vector<DrawPointStageLineData> modelLines, Platform::Color color,
                              IWorkVoicePlayer* voicePlayer, Sound sound, std::string clip) {
    m_answer = DrawPoint::DrawPointAnswer(std::move(modelLines));
    m_lines.clear();
    // Makes room for one entry per line to draw.
    m_lines.reserve(m_answer.LineDatas().size());
    m_voicePlayer = voicePlayer;
    m_sound = sound;
    m_clip = std::move(clip);
    // Both callbacks hold a plain this, so the question must stay at its address, neither moved
    // nor destroyed, while the component can still call them.
    component.Setup(
        nullptr, color, nullptr, [this](DrawPoint::DrawPointDot* start, DrawPoint::DrawPointDot* end, DrawPoint::DrawPointLine* line) { OnHit(start, end, line); },
        [this](DrawPoint::DrawPointDot* start, DrawPoint::DrawPointDot* end) { return IsCorrect(*start, *end); });
}

bool DrawPointQuestion::IsCorrect(const DrawPoint::DrawPointDot& startDot, const DrawPoint::DrawPointDot& endDot) const {
    return m_answer.IsCorrect(startDot.Point(), endDot.Point());
}

// Runs when two dots have been joined. The block lasts until the method returns. A wrong line only
// makes its sound and leaves the answer untouched, so the child can simply go on.
void DrawPointQuestion::OnHit(DrawPoint::DrawPointDot* startDot, DrawPoint::DrawPointDot* endDot, DrawPoint::DrawPointLine* line) {
    auto block = TapBlocker::Block("DrawPointQuestion.OnHit");
    // Judged once before anything else, since TakeRightLine at the end is handed the answer to
    // work on.
    const bool isCorrect = IsCorrect(*startDot, *endDot);
    if (!isCorrect && m_sound != Sound::NONE) SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
    if (isCorrect && m_sound == Sound::POCO) SeTypeExtensionMethods::Play(SeType::POCO);
    // CLIP with an empty name plays nothing. Playback is not awaited, so drawing is not held up by
    // it.
    if (isCorrect && m_sound == Sound::CLIP && !m_clip.empty()) SePlayer::PlayAsync(m_clip, 1.0f).Forget();
    // Any joined line, right or wrong, cuts off a voice that is still speaking.
    if (m_voicePlayer) m_voicePlayer->Stop();
    if (isCorrect) DrawPoint::DrawPointTask::TakeRightLine(m_answer, m_lines, *startDot, *endDot, line);
}

// The drawn lines are the lines to draw minus those remaining. With lines A, B, C and only B
// remaining, A is drawn, B is found and struck off, C is drawn: the result is A, C, in the model's
// order and not the child's.
std::vector<DrawPointStageLineData> DrawPointQuestion::DrawnLines() const {
    std::vector<DrawPointStageLineData> remaining = m_answer.Remaining(), drawn;
    for (const DrawPointStageLineData& line : m_answer.LineDatas()) {
        const auto it = std::find(remaining.begin(), remaining.end(), line);
        if (it != remaining.end())
            remaining.erase(it);
        else
            drawn.push_back(line);
    }
    return drawn;
}

// A, B, C gives B, C, and a single line gives an empty list. The test for empty keeps begin() + 1
// from stepping past the end.
std::vector<DrawPointStageLineData> DrawPointQuestion::AllButFirst() const {
    const auto& lines = m_answer.LineDatas();
    return lines.empty() ? lines : std::vector<DrawPointStageLineData>(lines.begin() + 1, lines.end());
}

namespace DrawPointDecide {

// isCorrect is fixed when the call is made, so feedback, result and scene all get the same
// judgement even though the delay lies between them.
Platform::Task<> RunAsync(Platform::Component* controller, IComprehensionTestWorkScene* scene, bool isCorrect,
                          std::function<void(bool isCorrect)> feedback, std::function<ComprehensionTestResultPtr(bool isCorrect)> result) {
    // A second tap during a running answer finds the block set and ends here, so one answer is
    // reported once. A null scene also ends here, and only then may the callbacks be empty.
    if (!scene || TapBlocker::IsBlock()) co_return;
    const Platform::Ref<Platform::Component> alive(controller);
    // Held in the coroutine until it ends, so it covers the delay and the scene's own handling,
    // and it is released on the early return as well.
    auto block = TapBlocker::Block("DrawPointDecide");
    feedback(isCorrect);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(controller, isCorrect);
    // Must stay ahead of result, which reads the controller's members and would otherwise reach
    // into a destroyed object.
    if (!alive) co_return;
    ComprehensionTestResultPtr answer = result(isCorrect);
    co_await scene->Answer(isCorrect, std::move(answer), nullptr);
}

}  // namespace DrawPointDecide

}  // namespace MyProject
