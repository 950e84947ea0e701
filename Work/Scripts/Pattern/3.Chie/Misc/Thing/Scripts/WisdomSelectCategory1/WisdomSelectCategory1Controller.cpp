/*
 * Draws a round of pictures, some of a chosen category and some of others, and judges what lies in
 * the tray after each release. SetupAsync checks the tables, fills m_draw, loads sprites and a
 * layout, and gives each sprite callbacks that add to and take from m_selected. When a drag ends,
 * AnswerAsync waits for those callbacks, then refreshes the counter, plays a sound and compares
 * m_selected with m_draw.correct. Pictures travel as pointers into the master table, so the same
 * picture is recognised by its address. m_draw has to be filled before the counter or an answer
 * reads it.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectCategory1/WisdomSelectCategory1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingThingMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectCategory1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::WisdomSelectCategory1 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectCategory1Controller, WisdomSelectCategory1Controller);

namespace {
// The tray tells of a picture let go in it on the physics steps after the release: judge after them.
constexpr int kTraySteps = 2;

bool In(const CommonSpriteMaster& picture, int category) {
    const auto& ids = picture.SpriteSubCategoryIds();
    return std::find(ids.begin(), ids.end(), category) != ids.end();
}

// An empty category list gives false, so no picture then counts as one of the others.
bool InAny(const CommonSpriteMaster& picture, const std::vector<int>& categories) {
    return std::any_of(categories.begin(), categories.end(), [&](int c) { return In(picture, c); });
}

// The common order that lets IsSolved compare two lists element by element: DrawPictures sorts the
// correct list with it, IsSolved its copy of the tray.
void ById(WisdomSelectCategory1Controller::Pictures& pictures) {
    std::stable_sort(pictures.begin(), pictures.end(), [](const CommonSpriteMaster* a, const CommonSpriteMaster* b) { return a->CommonSpriteId() < b->CommonSpriteId(); });
}

WisdomSelectCategory1Controller::Pictures Catalogue() {
    WisdomSelectCategory1Controller::Pictures out;
    // The addresses of the table's own elements are kept, not of copies, since later comparisons
    // are by pointer.
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) out.push_back(&picture);
    return out;
}

// Null means the id is missing; Validate and SetupAsync both turn that into an exception.
const CommonSpriteSubCategoryMaster* FindCategory(const WisdomSelectCategory1Controller::CategoryTable& categories, int id) {
    for (const CommonSpriteSubCategoryMaster& category : categories)
        if (category.PatternId() == id) return &category;
    return nullptr;
}
}  // namespace

// Splits the usable catalogue into two pools, shuffles each and takes its front, which gives a
// random choice without repeats. Both takes are capped by the pool size, so a short pool gives
// fewer pictures, not an error.
WisdomSelectCategory1Controller::Draw WisdomSelectCategory1Controller::DrawPictures(const Pictures& catalogue, int total, int correctCount, int category,
                                                                                    const std::vector<int>& others) {
    using namespace Sorvel::EnumerableExtensionMethods;
    Pictures ofCategory, ofOthers;
    for (const CommonSpriteMaster* picture : catalogue) {
        if (!picture->IsUseWorkNumber()) continue;
        // The category is tested first, so an independent picture can still be a correct one; only
        // the pool of others shuts it out.
        if (In(*picture, category)) ofCategory.push_back(picture);
        else if (!picture->IsIndependent() && InAny(*picture, others)) ofOthers.push_back(picture);
    }
    Shuffle(ofCategory);
    Shuffle(ofOthers);
    Draw draw;
    draw.correct.assign(ofCategory.begin(), ofCategory.begin() + std::min(ofCategory.size(), static_cast<size_t>(std::max(correctCount, 0))));
    ById(draw.correct);
    // Counted from the number asked for, not the number found: with total 8, correctCount 3 and
    // only 2 pictures in the category, 5 others are added and 7 pictures are shown.
    const size_t otherCount = static_cast<size_t>(std::max(total - correctCount, 0));
    draw.shown = draw.correct;
    draw.shown.insert(draw.shown.end(), ofOthers.begin(), ofOthers.begin() + std::min(ofOthers.size(), otherCount));
    Shuffle(draw.shown);
    return draw;
}

int WisdomSelectCategory1Controller::CountOf(const Pictures& tray, int category) {
    return static_cast<int>(std::count_if(tray.begin(), tray.end(), [category](const CommonSpriteMaster* p) { return In(*p, category); }));
}

// Two pictures of the category and one stranger give 2 against a size of 3, so not right. An empty
// tray gives 0 against 0 and counts as right.
bool WisdomSelectCategory1Controller::IsRight(const Pictures& tray, int category) { return CountOf(tray, category) == static_cast<int>(tray.size()); }

// The order of arrival in the tray must not matter, so a sorted copy is compared; `correct` has to
// be in id order already. A missing or an additional picture makes the lists differ.
bool WisdomSelectCategory1Controller::IsSolved(const Pictures& tray, const Pictures& correct) {
    Pictures sorted = tray;
    ById(sorted);
    return sorted == correct;
}

void WisdomSelectCategory1Controller::Validate(const Table& tasks, const CategoryTable& categories, const Pictures& catalogue, const std::string& tableName) {
    for (const WorkWisdomSelectCategory1Master& row : tasks) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Must come before the minimum and maximum below, which dereference an iterator that an
        // empty list would not have.
        if (row.TotalCounts().empty() || row.CorrectCounts().empty() || row.CorrectSubCategoryIds().empty() || row.IncorrectSubCategoryIds().empty())
            throw Platform::InvalidOperationException(where + "an empty list");
        // SetupAsync draws the two counts independently, so the largest correct count has to fit
        // the smallest total. Totals 4 and 6 with correct counts 3 and 5 fail, because 5 could
        // meet 4.
        const int fewest = *std::min_element(row.TotalCounts().begin(), row.TotalCounts().end());
        const int most = *std::max_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
        if (most > fewest || *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end()) < 1)
            throw Platform::InvalidOperationException(where + "pictures of the category " + std::to_string(most) + " with " + std::to_string(fewest) +
                                                      " pictures on screen");
        for (int id : row.CorrectSubCategoryIds()) {
            if (!FindCategory(categories, id)) throw Platform::InvalidOperationException(where + "category " + std::to_string(id) + ", which the category table lacks");
            bool usable = false;
            for (const CommonSpriteMaster* picture : catalogue) {
                if (!picture->IsUseWorkNumber() || !In(*picture, id)) continue;
                usable = true;
                // DrawPictures would file such a picture under the category even though the row
                // also lists it among the wrong ones, so the row is refused.
                if (InAny(*picture, row.IncorrectSubCategoryIds()))
                    throw Platform::InvalidOperationException(where + picture->Name() + " is of category " + std::to_string(id) + " and of another one");
            }
            if (!usable) throw Platform::InvalidOperationException(where + "no picture of category " + std::to_string(id));
        }
    }
}

void WisdomSelectCategory1Controller::SetupCountText(bool withTween) {
    // The counter asks for the pictures of the category on screen, which may be fewer than the row's count.
    m_circleCountText->Setup(CountOf(m_selected, m_category), static_cast<int>(m_draw.correct.size()), withTween);
}

Platform::Task<> WisdomSelectCategory1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // A coroutine keeps only the reference to its parameter, so a copy in the frame is what stays
    // valid for the uses after the awaits.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const std::string& tableName = setup.Row().TablePath("tasks");
    const Table& tasks = setup.Tables().Get<WorkWisdomSelectCategory1Master>("tasks");
    const CategoryTable& categories = setup.Tables().Get<CommonSpriteSubCategoryMaster>("categories");
    const Pictures catalogue = Catalogue();
    setup.Tables().CheckOnce([&] { Validate(tasks, categories, catalogue, tableName); });
    const WorkWisdomSelectCategory1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setup.TaskId());
    if (!row) throw Platform::InvalidOperationException(tableName + ": no task row for task id " + std::to_string(setup.TaskId()));

    // The three values are picked independently of each other; Validate has to accept each
    // combination for this to work.
    const int total = ElementAtRandom(row->TotalCounts());
    const int correctCount = ElementAtRandom(row->CorrectCounts());
    m_category = ElementAtRandom(row->CorrectSubCategoryIds());
    const CommonSpriteSubCategoryMaster* category = FindCategory(categories, m_category);
    if (!category) throw Platform::InvalidOperationException(tableName + ": no category " + std::to_string(m_category));
    m_draw = DrawPictures(catalogue, total, correctCount, m_category, row->IncorrectSubCategoryIds());
    // Entries of an earlier setup would otherwise count as lying in the tray.
    m_selected.clear();

    const Platform::Ref<Platform::Component> alive(this);
    // The number really drawn, which can be below `total`; layout and sprites both follow it.
    const int count = static_cast<int>(m_draw.shown.size());
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_draw.shown);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(count, ColumnRowData(m_maxColumn, m_maxRow), MyProjectConst::ExcludeNames());
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    // The component may have been destroyed during either await, so no member is touched before
    // this check.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException(tableName + ": no layout of " + std::to_string(count) + " pictures");

    m_sprites = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_physicsSpriteSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // Sprite, loaded image and picture share the index i, so the order of m_draw.shown must not
    // change after loading.
    for (size_t i = 0; i < m_sprites.size(); ++i) {
        const CommonSpriteMaster* picture = m_draw.shown[i];
        m_sprites[i]->Setup(
            sprites[i],
            [this, picture] {
                m_dragTutorial->Stop();
                m_voicePlayer->Play(picture->VoiceFileName());
            },
            [this] { AnswerAsync().Forget(); }, [this, picture] { m_selected.push_back(picture); },
            [this, picture] {
                // Leaving removes one entry, and a picture that is not listed is ignored, since
                // erasing at end() would be undefined.
                if (auto at = std::find(m_selected.begin(), m_selected.end(), picture); at != m_selected.end()) m_selected.erase(at);
            });
        if (auto* core = m_sprites[i]->Core()) core->SetWorkArea(m_scene->WorkArea());
    }
    m_categoryNameText->SetText(category->NameWithNewLine());
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_sprites);
    // The drawn count chooses the wording, so a row asking for 3 pictures that finds only 1 gets
    // "one".
    setup.SetRowTitle(m_draw.correct.size() < 2 ? "one" : "all", {{"category", category->Name(), category->VoiceFileName()}});
    // The tutorial drags the correct picture with the lowest id, wherever the shuffle put it, and
    // its first argument is true for task 1 alone.
    for (size_t i = 0; i < m_sprites.size(); ++i)
        if (!m_draw.correct.empty() && m_draw.shown[i] == m_draw.correct.front())
            m_dragTutorial->Setup(setup.TaskId() == 1, m_sprites[i], m_tray.Get());
    // Needs m_draw and the emptied m_selected, so the counter starts at none out of the pictures
    // drawn.
    SetupCountText(false);
}

// Runs after each release, inside the tray or out of it, so taking a wrong picture away is judged
// as well.
Platform::Task<> WisdomSelectCategory1Controller::AnswerAsync() {
    // The block lives in the coroutine's frame and so spans the awaits, up to whichever return
    // ends the answer.
    auto block = TapBlocker::Block("WisdomSelectCategory1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // Meanwhile the enter and exit callbacks bring m_selected up to date; judging at once would
    // use the tray as it was before the release.
    co_await Platform::DelayFrame(kTraySteps, Platform::PlayerLoopTiming::FixedUpdate);
    if (!alive) co_return;
    SetupCountText(true);
    // Right is weaker than solved: two of three correct pictures and no stranger sound right, yet
    // the task goes on.
    const bool isRight = IsRight(m_selected, m_category);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isRight);
    if (!IsSolved(m_selected, m_draw.correct)) co_return;
    for (const auto& player : m_correctPlayers)
        if (player) CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(player.Get());
    // The scene is told of the answer only after this pause, and only if the component still
    // exists then.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectCategory1
