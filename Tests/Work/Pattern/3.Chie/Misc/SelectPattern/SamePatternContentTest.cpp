// The shipped same-pattern works: every task of the ten missions of five has its row, the rows pass the
// load check their screen makes, the tap board finds a layout for every count, and every title a task
// can show is spoken as it reads, whichever pattern and thing it draws.
#include <algorithm>
#include <set>
#include <vector>
#include <string>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern3Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern6/SelectPattern6Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern10/SelectPattern10Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern7/SelectPattern7Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern8/SelectPattern8Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern9/SelectPattern9Controller.h"

namespace MyProject::SamePattern {
namespace {

// What a work's screen asks of its rows, read from its template: the row check's needs and, for a
// board on a layout, the layout grid.
struct ScreenNeeds {
    Needs rows;
    std::optional<ColumnRowData> layout;
};

ScreenNeeds NeedsOf(const WorkRow& row, Platform::Node* screen) {
    if (const auto* tap = screen->GetComponent<SelectPattern6::SelectPattern6Controller>())
        return {SelectPattern6::SelectPattern6Controller::Needs(), tap->m_maxColumnRowData.Data()};
    if (screen->GetComponent<SelectPattern7::SelectPattern7Controller>()) return {SelectPattern7::SelectPattern7Controller::Needs(), std::nullopt};
    if (const auto* all = screen->GetComponent<SelectPattern8::SelectPattern8Controller>())
        return {SelectPattern8::SelectPattern8Controller::Needs(), all->m_maxColumnRowData.Data()};
    if (const auto* panels = screen->GetComponent<SelectPattern9::SelectPattern9Controller>())
        return {SelectPattern9::SelectPattern9Controller::Needs(), panels->m_maxColumnRowData.Data()};
    if (screen->GetComponent<SelectPattern10::SelectPattern10Controller>()) return {SelectPattern10::SelectPattern10Controller::Needs(), std::nullopt};
    ADD_FAILURE() << row.Id() << ": no same-pattern controller at the template's root";
    return {};
}

TEST(SamePatternContent, EveryShippedTaskPassesItsScreensCheckAndEveryTitleIsSpokenAsItReads) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    auto library = Platform::TemplateLibrary::FromFolder((WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources").string());
    for (const char* workId : {"select_pattern_6", "select_pattern_7", "select_pattern_8", "select_pattern_9", "select_pattern_10"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        const WorkRow& row = shipped.Row();
        Platform::Node* screen = Platform::Instantiate(*library->GetTemplate(WorkPatternTemplate::PathOf(row)), nullptr);
        const ScreenNeeds needs = NeedsOf(row, screen);
        Platform::DestroyImmediate(screen);

        const auto tasks = WorkSelectPattern3Master::LoadTableObject(row.TablePath("tasks"));
        EXPECT_NO_THROW(Check(row.TablePath("tasks"), tasks->All(), needs.rows));
        std::set<int> taskIds;
        std::set<std::string> asked;
        for (const WorkSelectPattern3Master& task : *tasks) {
            taskIds.insert(task.TaskId());
            asked.insert(task.PatternSpritePatternIds().begin(), task.PatternSpritePatternIds().end());
            if (!needs.layout) continue;
            for (int count : task.TotalCounts())
                EXPECT_NE(CommonLayoutLoaderStatic::Load(count, *needs.layout), nullptr) << "task " << task.TaskId() << ": no layout of " << count;
        }
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.contains(id)) << "no task row " << id;

        // One title where the kind gives no cases.
        std::vector<std::string> titleCases = row.Kind().titleVariants;
        if (titleCases.empty()) titleCases.emplace_back();
        for (const std::string& titleCase : titleCases)
            for (const std::string& id : asked) {
                const PatternSpritePatternMaster* pattern = PatternSpritePatternMasterTable::FindByPatternSpritePatternId(id);
                ASSERT_NE(pattern, nullptr) << id;
                for (int group : pattern->PatternSpriteGroupIds()) {
                    const Pick pick = Split(*pattern, group);
                    // A title that does not name the pattern takes the thing's name alone.
                    const bool namesPattern = std::ranges::find(row.Kind().titleValues, "pattern") != row.Kind().titleValues.end();
                    const WorkTitle title = shipped.Title(namesPattern ? TitleValues(pick) : std::vector{NameValue(pick)}, titleCase);
                    std::string heard;
                    for (const std::string& voice : title.voices) heard += TestSupport::HeardVoice(voice);
                    EXPECT_EQ(heard, TestSupport::ShownAsHeard(title.text)) << titleCase << " title asking " << id << " on group " << group;
                }
            }
    }
}

// The titles as the works were given them, with {pattern} for the pattern's name with its particle in the
// emphasis style and {name} for the thing's, and their voices in order, "{pattern}" and "{name}" for the
// two rows' own: a title that names the pattern speaks it with its own voice, the thing's next.
TEST(SamePatternContent, EachTitleIsItsGivenTextSpokenByThePatternsVoiceThenTheThingsThenItsOwn) {
    struct Case {
        const char* workId;
        const char* titleCase;
        const char* text;
        std::vector<std::string> voices;
    };
    const Case cases[] = {
        {"select_pattern_6", "many", "{pattern}  {name}を  <style=em>すべて</style>  えらんでね", {"{pattern}", "{name}", "work_header_2/159_work_header_2.ogg"}},
        {"select_pattern_6", "one", "{pattern}  {name}を  えらんでね", {"{pattern}", "{name}", "work_header_2/160_work_header_2.ogg"}},
        {"select_pattern_7", "many", "{pattern}  {name}を\n<style=em>すべて</style>  ゆびで  うごかしてね",
         {"{pattern}", "{name}", "work_header_2/161_work_header_2.ogg"}},
        {"select_pattern_7", "one", "{pattern}  {name}を\nゆびで  うごかしてね", {"{pattern}", "{name}", "work_header_2/162_work_header_2.ogg"}},
        {"select_pattern_8", "", "すべて  {pattern}  {name}  かな？",
         {"work_header_2/163_work_header_2.ogg", "{pattern}", "{name}", "work_header_2/164_work_header_2.ogg"}},
        {"select_pattern_9", "", "{pattern}  {name}で\nあつまっているのは  どちらかな？", {"{pattern}", "{name}", "work_header_2/165_work_header_2.ogg"}},
        {"select_pattern_10", "", "<style=em>おなじ  もよう</style>の  {name}を  ゆびで  うごかしてね",
         {"work_header_2/166_work_header_2.ogg", "{name}", "work_header_2/162_work_header_2.ogg"}},
    };
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const PatternSpritePatternMaster& pattern : PatternSpritePatternMasterTable::All()) {
        // The pattern's voice says the name as the titles show it, particle and all.
        EXPECT_EQ(TestSupport::HeardVoice(pattern.VoiceFileName()), TestSupport::ShownAsHeard(pattern.NameWithParticle())) << pattern.PatternSpritePatternId();
        const Pick pick = Split(pattern, pattern.PatternSpriteGroupIds().front());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.workId) + " " + c.titleCase + " " + pattern.PatternSpritePatternId());
            const TestSupport::ShippedWorkRow shipped(c.workId);
            const bool namesPattern = std::ranges::find(shipped.Row().Kind().titleValues, "pattern") != shipped.Row().Kind().titleValues.end();
            const WorkTitle title = shipped.Title(namesPattern ? TitleValues(pick) : std::vector{NameValue(pick)}, c.titleCase);
            std::string text = MasterText::ReplaceAll(c.text, "{pattern}", "<style=em>" + pattern.NameWithParticle() + "</style>");
            EXPECT_EQ(title.text, MasterText::ReplaceAll(text, "{name}", pick.group->Name()));
            std::vector<std::string> voices;
            for (const std::string& voice : c.voices)
                voices.push_back(voice == "{pattern}" ? pattern.VoiceFileName() : voice == "{name}" ? pick.group->VoiceFileName() : voice);
            EXPECT_EQ(title.voices, voices);
        }
    }
}

}  // namespace
}  // namespace MyProject::SamePattern
