// The pattern-picture maze: the road shows different objects in the title's pattern, the other cells
// objects in other patterns but never in one the pattern excludes or of an excluded group; rows that
// could not fill a road or the other cells are refused, and one task is looked at on screen (written
// to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/PatternMaze1/PatternMaze1Controller.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using Controller = PatternMaze1Controller;
using Task = WorkPatternMaze1Master;
using Picture = PatternSpriteMaster;
using Pattern = PatternSpritePatternMaster;

// Stripes that exclude borders, as the shipped pattern does.
Pattern Stripe() { return Pattern("stripe", {1, 2}, "しましまの", {"border"}, "pattern_sprite_pattern/000_pattern_sprite_pattern.ogg"); }

Controller::Pictures Pointers(const std::vector<Picture>& pictures) {
    Controller::Pictures out;
    for (const Picture& picture : pictures) out.push_back(&picture);
    return out;
}

std::vector<int> Ids(const Controller::Pictures& pictures) {
    std::vector<int> ids;
    for (const Picture* picture : pictures) ids.push_back(picture->PatternSpriteId());
    return ids;
}

TEST(PatternMaze1, TheRoadTakesThePatternAndTheOtherCellsNeitherItNorItsExclusionsNorTheExcludedGroups) {
    // One picture per (group, pattern); ids say which: group * 10 + the pattern's place.
    std::vector<Picture> pictures;
    const std::vector<std::string> patterns{"stripe", "border", "dot", "none"};
    for (int group : {1, 10, 13, 14, 15, 16, 17, 18})
        for (size_t p = 0; p < patterns.size(); ++p)
            pictures.emplace_back(group * 10 + static_cast<int>(p), group, patterns[p], patterns[p] == "none", "f", "");
    const Controller::Pictures all = Pointers(pictures);

    // The road's pool is every stripe, whatever its group.
    EXPECT_EQ(Ids(Controller::RoadPictures(all, "stripe")), (std::vector<int>{10, 100, 130, 140, 150, 160, 170, 180}));
    // The other cells: dots and plain ones of groups 1 and 18 only.
    EXPECT_EQ(Ids(Controller::OffRoadPictures(all, Stripe())), (std::vector<int>{12, 13, 182, 183}));
    // Without the exclusion the borders come back.
    EXPECT_EQ(Ids(Controller::OffRoadPictures(all, Pattern("stripe", {1}, "しましまの", {}, ""))), (std::vector<int>{11, 12, 13, 181, 182, 183}));
}

TEST(PatternMaze1, ARowThatCouldNotFillItsRoadOrItsOtherCellsIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // A road of four on 3 by 3 leaves five other cells.
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    const std::vector<Pattern> patterns{Stripe(), Pattern("dot", {1}, "みずたまの", {}, ""), Pattern("star", {1}, "ほしもようの", {}, "")};
    auto find = [&](const std::string& id) -> const Pattern* {
        for (const Pattern& p : patterns)
            if (p.PatternSpritePatternId() == id) return &p;
        return nullptr;
    };
    // Four stripes, three dots, one border, the stars (four, or one), and plain objects of excluded groups.
    auto pictures = [](int stars) {
        std::vector<Picture> out;
        int id = 1;
        for (int group : {1, 2, 3, 4}) out.emplace_back(id++, group, "stripe", false, "f", "");
        for (int group : {1, 2, 3}) out.emplace_back(id++, group, "dot", false, "f", "");
        out.emplace_back(id++, 1, "border", false, "f", "");
        for (int group = 1; group <= stars; ++group) out.emplace_back(id++, group, "star", false, "f", "");
        for (int group : {10, 13, 14}) out.emplace_back(id++, group, "none", true, "f", "");
        return out;
    };
    const std::vector<Picture> fourStars = pictures(4), oneStar = pictures(1);
    const Controller::Pictures all = Pointers(fourStars);
    // A stripe task's other cells with one star: three dots and the star, the border excluded by the
    // pattern and the plain ones by their groups: four for five cells.
    const Controller::Pictures few = Pointers(oneStar);

    struct Case {
        Task bad;
        Controller::Pictures pictures;
        const char* why;
    };
    for (const Case& c : {Case{Task(9, 3, 3, "plaid"), all, "no pattern plaid"}, Case{Task(9, 3, 3, "dot"), all, "3 pictures of pattern dot, 4 needed"},
                          Case{Task(9, 3, 3, "stripe"), few, "4 pictures for the other cells, 5 needed"},
                          Case{Task(9, 4, 4, "stripe"), all, "no stored grid of 4 by 4"}}) {
        const Controller::Table table({c.bad, Task(1, 3, 3, "stripe")});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", grids, c.pictures, find); }, "rows task 9: ", c.why);
    }
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, "stripe"), Task(2, 3, 3, "star")}), "rows", grids, all, find));
}

TEST(PatternMaze1Content, EveryShippedRowCanFillItsRoadAndOtherCellsAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_pattern_maze_1");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    auto shipped = [](const std::string& id) { return PatternSpritePatternMasterTable::FindByPatternSpritePatternIdCanBeNull(id); };
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_pattern_maze_1", *grids, Controller::AllPictures(), shipped));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("pattern_maze_1", rows->All());
    std::set<std::string> used;
    for (const Task& row : *rows) used.insert(row.PatternSpritePatternId());
    for (const Pattern& pattern : PatternSpritePatternMasterTable::All()) {
        EXPECT_EQ(used.count(pattern.PatternSpritePatternId()), 1u) << "no task of " << pattern.PatternSpritePatternId();
        // The title speaks the pattern with its own voice.
        EXPECT_FALSE(pattern.VoiceFileName().empty()) << pattern.PatternSpritePatternId();
        // Every object comes in every pattern: the road's objects tell nothing but the pattern.
        std::set<int> groups;
        for (const Picture* picture : Controller::RoadPictures(Controller::AllPictures(), pattern.PatternSpritePatternId())) groups.insert(picture->GroupId());
        EXPECT_EQ(groups, std::set<int>(pattern.PatternSpriteGroupIds().begin(), pattern.PatternSpriteGroupIds().end())) << pattern.PatternSpritePatternId();
    }
}

const Picture* PictureOf(const std::shared_ptr<Platform::Sprite>& sprite) {
    for (const Picture& picture : PatternSpriteMasterTable::All())
        if (sprite && picture.SpriteFileName() == sprite->Name()) return &picture;
    return nullptr;
}

TEST(PatternMaze1Screen, TheTitleNamesThePatternOfEveryRoadPictureAndSpeaksItBeforeTheFixedPart) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("pattern_maze_1", 1, "pattern_maze.png");
    ASSERT_NE(task, nullptr);
    const std::string title = WorkPlayerSupport::HeaderTitleText();
    const TestSupport::ShippedWorkRow row("pattern_maze_1_1");
    auto named = [&](const Pattern& pattern) { return row.Title({{"pattern", pattern.NameWithParticle(), pattern.VoiceFileName()}}); };
    const Pattern* asked = nullptr;
    for (const Pattern& pattern : PatternSpritePatternMasterTable::All()) {
        // The header sets readings over the katakana of the fixed part, so only the text before its
        // first emphasis is compared.
        const std::string expected = named(pattern).text;
        if (title.rfind(expected.substr(0, expected.find("<style=em>", 1)), 0) == 0) asked = &pattern;
    }
    ASSERT_NE(asked, nullptr) << title;

    std::vector<std::string> voices;
    for (Platform::Node* root : task->GetScene()->GetRootNodes())
        for (WorkHeaderTitleText* header : root->GetComponentsInChildren<WorkHeaderTitleText>(true)) voices = header->VoiceFileNames();
    EXPECT_EQ(voices, named(*asked).voices);
    // As given: the pattern's name with its particle, then the rest, each spoken by its own voice.
    EXPECT_EQ(WorkPlayerSupport::ShownText(title), asked->NameWithParticle() + "  えを  なぞって  ゴールまで  すすもう");
    EXPECT_EQ(voices, (std::vector<std::string>{asked->VoiceFileName(), "work_header_2/521_work_header_2.ogg"}));
    EXPECT_EQ(TestSupport::HeardVoice(voices.front()) + TestSupport::HeardVoice(voices.back()),
              TestSupport::ShownAsHeard(WorkPlayerSupport::ShownText(title)));

    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    const auto& excluded = asked->ExcludePatternSpritePatternIds();
    std::set<const Picture*> shown;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Picture* picture = PictureOf(cells[i]->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite());
        ASSERT_NE(picture, nullptr) << "cell " << i;
        EXPECT_TRUE(shown.insert(picture).second) << "cell " << i << " repeats " << picture->SpriteFileName();
        if (roadCells[i]) {
            EXPECT_EQ(picture->PatternId(), asked->PatternSpritePatternId()) << "road cell " << i << " " << picture->SpriteFileName();
        } else {
            EXPECT_NE(picture->PatternId(), asked->PatternSpritePatternId()) << "cell " << i << " " << picture->SpriteFileName();
            EXPECT_EQ(std::count(excluded.begin(), excluded.end(), picture->PatternId()), 0) << "cell " << i << " " << picture->SpriteFileName();
            EXPECT_EQ(std::count(Controller::EXCLUDE_GROUP_IDS.begin(), Controller::EXCLUDE_GROUP_IDS.end(), picture->GroupId()), 0)
                << "cell " << i << " " << picture->SpriteFileName();
        }
    }
}

}  // namespace
}  // namespace MyProject
