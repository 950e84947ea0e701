/*
 * Turns the stored reference strokes of a character into handwriting on a task's canvas, and can
 * also put the same strokes straight to the recogniser. An answer starts by choosing the asked
 * character or a wrong one; its strokes are then laid over the sheet, projected to screen points,
 * drawn by the player and handed in with the complete button. The strokes and the recogniser's
 * patterns are each read once and shared by later calls. Drawing and JudgeAsWritten use the same
 * margin and span, so a verdict can be had for the place where a single character will stand. The
 * table at the end ties the finder to the controllers it answers for.
 */
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/RecognizeCommand.h"
#include "Base/Scripts/MyProject.MojiDevTool/Tool/ReferenceStrokeData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::DrawCharacterWorks {

namespace {

using Strokes = std::vector<std::vector<MojiDevTool::CGPoint>>;

// Read on the first call and kept for the life of the process. The map is shared and const, so a
// caller that wants to move the points must work on a copy.
const std::map<std::string, Strokes>& ReferenceStrokes() {
    static const std::map<std::string, Strokes> strokes = [] {
        const auto path = WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "StrokeData" / "strokes.json";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::map<std::string, Strokes> byCharacter;
        // If a character occurs twice in the data, emplace keeps the first entry.
        for (MojiDevTool::ReferenceStrokeData& data : MojiDevTool::ReferenceStrokeData::ReadAll(text.str(), path.string()))
            byCharacter.emplace(data.character, std::move(data.strokes));
        return byCharacter;
    }();
    return strokes;
}

// Null for a missing task as well as for a task without a canvas, so callers need only one check.
DrawCharacterComponent* Canvas(Platform::Node* task) { return task ? task->GetComponentInChildren<DrawCharacterComponent>() : nullptr; }

// The path is relative to the canvas's own node. A missing canvas, node or text all end in null.
const Platform::TextMesh* NodeText(DrawCharacterComponent* canvas, const char* path) {
    Platform::Node* node = canvas ? canvas->GetNode()->Find(path) : nullptr;
    return node ? node->GetComponent<Platform::TextMesh>() : nullptr;
}

// The fill screen's samples, as shown beside the canvas: under the core of a driving work, or at the
// root of a task that is the core itself.
std::vector<std::string> Samples(Platform::Node* task) {
    Platform::Node* samples = task->Find("Core/Samples/Text");
    if (!samples) samples = task->Find("Samples/Text");
    const auto* text = samples ? samples->GetComponent<Platform::TextMesh>() : nullptr;
    // One text holds all the samples in a row, so it is split into characters. Without that text
    // the list is empty, and WrongCharacter falls back on a far shape.
    return text ? Sorvel::StringExtensionMethods::SplitByOneCharacter(text->text()) : std::vector<std::string>{};
}

}  // namespace

namespace {

// Where Write draws one character: this square of the sheet, as a fraction of its side from its low corner.
constexpr float kSheetMargin = 0.15f;
// 0.15 + 0.7 leaves 0.15 free on the far side too. Change both together, or the character no
// longer stands in the middle.
constexpr float kSheetSpan = 0.7f;

HandwritingRecognitionResultType JudgeIn(const std::string& asked, const std::vector<std::string>& candidates, const std::string& shape,
                                         double margin, double span) {
    // The whole set is read once per process; each call then picks its candidates from it.
    static const MojiDevTool::RecognizeCommand::PatternSet set =
        MojiDevTool::RecognizeCommand::PatternSet::Read(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources");
    const auto found = ReferenceStrokes().find(shape);
    // Kept apart from ERROR_MATCHING, so that NoWritingOf does not take a shape without stroke
    // data for one the recogniser turned down.
    if (found == ReferenceStrokes().end()) return HandwritingRecognitionResultType::NONE;
    MojiDevTool::ReferenceStrokeData data;
    data.character = shape;
    // A copy, because the loop below moves the points in place and the stored strokes serve every
    // later call.
    data.strokes = found->second;
    for (auto& stroke : data.strokes)
        for (MojiDevTool::CGPoint& p : stroke) p = {margin + span * p.x, margin + span * p.y};
    return HandwritingRecognition::HandwritingRecognitionMatching::Play(asked, data.ToDrawing(), set.Candidates(candidates)).ResultType();
}

}  // namespace

HandwritingRecognitionResultType Judge(const std::string& asked, const std::vector<std::string>& candidates, const std::string& shape) {
    return JudgeIn(asked, candidates, shape, 0.0, 1.0);
}

// Agrees with what Write draws for one character only. Several characters share the width, so on a
// square sheet each of two gets a cell of 0.35 of the side instead of 0.7.
HandwritingRecognitionResultType JudgeAsWritten(const std::string& asked, const std::vector<std::string>& candidates, const std::string& shape) {
    return JudgeIn(asked, candidates, shape, kSheetMargin, kSheetSpan);
}

// The caller's shapes come first and so win over the four fixed ones. Only ERROR_MATCHING ends the
// search; any other result, NONE included, moves on to the next shape.
std::string NoWritingOf(const std::string& asked, const std::vector<std::string>& candidates, const std::vector<std::string>& shapes) {
    std::vector<std::string> tries = shapes;
    tries.insert(tries.end(), {"一", "0", "田", "ロ"});
    for (const std::string& shape : tries)
        if (Judge(asked, candidates, shape) == HandwritingRecognitionResultType::ERROR_MATCHING) return shape;
    return {};
}

namespace {

// Where the asked kana is the only candidate the recogniser's threshold is wide (a 田 passes for most
// kana), and a one-stroke kana meets a bar as its own stroke in the wrong direction.
std::string FarFrom(const std::string& asked) {
    // The result is never empty, since Write has nothing to draw for an empty text and would
    // return false.
    const std::string shape = NoWritingOf(asked, {asked});
    return shape.empty() ? "一" : shape;
}

}  // namespace

std::string AskedCharacter(Platform::Node* task) {
    const Platform::TextMesh* model = NodeText(Canvas(task), "Root/OriginalText");
    return model ? model->text() : std::string();
}

std::string PlainKana(const std::string& kana) {
    // Both ぶ and ぷ lead to ふ, so two kana that differ only in their marks compare equal once both
    // have passed through here.
    const DakutenHandakutenMaster* voiced = DakutenHandakutenMasterTable::FindByCharacter(kana);
    return voiced ? voiced->OriginalCharacter() : kana;
}

// A sample of another plain kana: the recogniser does not yet tell ぶ from ぷ reliably, so a sample that
// differs only in its marks would sometimes pass for the asked kana.
std::string WrongCharacter(Platform::Node* task) {
    // Takes the first sample, in the order shown, whose plain kana differs. With ぶ asked and ぷ, ふ,
    // は shown, the first two both come down to ふ and は is chosen.
    const std::string asked = AskedCharacter(task);
    for (const std::string& sample : Samples(task))
        if (PlainKana(sample) != PlainKana(asked)) return sample;
    // Reached when there are no samples or all of them share the asked plain kana. The far shape
    // is sought against the plain kana, without marks.
    return FarFrom(PlainKana(asked));
}

// Finds the sheet and the camera of the task's canvas. Whatever is missing goes on as null, and
// the other overload answers that with an empty list.
std::vector<std::vector<glm::vec2>> StrokesOnSheet(Platform::Node* task, const std::string& text) {
    DrawCharacterComponent* canvas = Canvas(task);
    Platform::Node* area = canvas ? canvas->GetNode()->Find("Root/Paint/Area") : nullptr;
    const auto* sheet = area ? area->GetComponent<Platform::SpriteRenderer>() : nullptr;
    Platform::Camera* camera = canvas ? canvas->GetPaintCharacterComponent()->GetPaintManager()->WorkCamera() : nullptr;
    return StrokesOnSheet(sheet, camera, text);
}

std::vector<std::vector<glm::vec2>> StrokesOnSheet(const Platform::SpriteRenderer* sheet, const Platform::Camera* camera, const std::string& text) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    if (!sheet || !camera || characters.empty()) return {};
    // One character: the unit square (y up) over the middle of the sheet, as a child writes it.
    // Several (a number): square cells side by side across that middle.
    const Platform::Bounds bounds = sheet->bounds();
    // For a sheet reaching from -5 to 5, low is -3.5 and span is 7, so the writing ends at 3.5.
    const glm::vec3 low = bounds.min() + bounds.size() * kSheetMargin;
    const glm::vec3 span = bounds.size() * kSheetSpan;
    const size_t n = characters.size();
    // The largest square that fits both the character's share of the width and the full height.
    // With a span of 7 by 7 and two characters that is 3.5.
    const float side = std::min(span.x / static_cast<float>(n), span.y);
    std::vector<std::vector<glm::vec2>> strokes;
    for (size_t i = 0; i < n; ++i) {
        const auto found = ReferenceStrokes().find(characters[i]);
        // One character without strokes empties the whole result, so a number is never written
        // with a digit left out.
        if (found == ReferenceStrokes().end()) return {};
        // A single character is stretched over the whole span and takes on the sheet's
        // proportions; several keep square cells.
        const glm::vec2 size = n == 1 ? glm::vec2(span) : glm::vec2(side);
        // Cell i is centred at (i + 0.5) / n of the width. With low at -3.5, a span of 7 and two
        // characters, the centres are -1.75 and 1.75, so the cells start at -3.5 and 0. Their low
        // edge lies 1.75 above low.y, which centres them in height.
        const glm::vec2 origin = n == 1 ? glm::vec2(low)
                                        : glm::vec2(low.x + span.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(n) - side / 2,
                                                    low.y + (span.y - side) / 2);
        for (const auto& stroke : found->second) {
            std::vector<glm::vec2>& points = strokes.emplace_back();
            for (const MojiDevTool::CGPoint& p : stroke) {
                // The depth is that of the sheet's centre, so the point is projected from where
                // the sheet stands.
                const glm::vec3 world{origin.x + size.x * static_cast<float>(p.x), origin.y + size.y * static_cast<float>(p.y), bounds.center.z};
                points.push_back(glm::vec2(camera->WorldToScreenPoint(world)));
            }
        }
    }
    return strokes;
}

bool Write(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& character) {
    DrawCharacterComponent* canvas = Canvas(task);
    Platform::Node* complete = canvas ? canvas->GetNode()->Find("Root/CompleteButton") : nullptr;
    const auto strokes = StrokesOnSheet(task, character);
    // Checked before anything is drawn, so false means that the sheet was left untouched and
    // nothing was tapped.
    if (!complete || strokes.empty()) return false;
    player.DrawStrokes(strokes);
    // The tap hands in what is on the sheet, so it must follow the strokes. True says only that it
    // was sent, not how the canvas judged the writing.
    Platform::UITestInput::Tap(complete);
    return true;
}

// The callbacks capture nothing and read all they need from the task they are given, so one finder
// can serve task after task.
WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        return Write(player, task, isRight ? AskedCharacter(task) : WrongCharacter(task));
    };
    // A wrong writing shows as the canvas going into its retry state. Without a canvas the answer
    // is false.
    finder.wrongTaken = [](Platform::Node* task) {
        const DrawCharacterComponent* canvas = Canvas(task);
        return canvas && canvas->IsRetry();
    };
    return finder;
}

}  // namespace MyProject::DrawCharacterWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// These objects register themselves as they are constructed at static initialisation; nothing
// calls them by name. A controller fits here if its task holds a canvas with the nodes
// Root/OriginalText, Root/Paint/Area and Root/CompleteButton, since the finder reaches the
// canvas's parts by those paths.
const AnswerRegistration registrations[]{
    {"CharacterTableDrawCoreController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"CompareDrawController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"CorrectHiragana3Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"Crossword2Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"DakutenHandakutenDrawSampleController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"DrawCharacterCoreController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"DrawCharacterFillCharacterController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"EmptyCharacter1Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"HiraganaIncorrect4Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"HiraganaSame1Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"LongVowelDrawController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"LongVowelSmallCharacter3Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"Onomatopoeia3Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"ParticleHandwritingController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"RaccoonDog3Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"SelectIncorrectKatakana3Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"SelectKatakanaName7Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"SelectPairHiragana5Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"SentenceCrossword2Controller", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
    {"SimilarCharacterDrawController", {&DrawCharacterWorks::Finder, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
