// The picture, number and kanji mazes and the same-picture works speak their title with the voice row
// that says it: each title voice is a row of the voice table, and the fixed voice (the last one; a
// pattern name or a number reading may come first) says the end of the title shown. Each work is set up
// on the template its mission rows name (a work row on its kind's), so a screen that names a voice of its own, or a row renamed
// under it, fails here.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiMaze/KanjiMaze1/KanjiMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Scripts/NumberMaze1/NumberMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/SampleFlipMaze1/SampleFlipMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/OnomatopoeiaMaze1/OnomatopoeiaMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/OutlineMaze1/OutlineMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/PatternMaze1/PatternMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SamplePositionMaze1/SamplePositionMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze1/SampleSpriteMaze1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SampleSpriteMaze3/SampleSpriteMaze3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePicture1/SamplePicture1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePicture2/SamplePicture2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/SamplePictureMaze1/SamplePictureMaze1Controller.h"

namespace MyProject {
namespace {

nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / relative, std::ios::binary);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// What is heard, not how it is laid out: no markup, no spaces or line breaks, no corner brackets, no
// speech marks ({は}, [ ... ]).
std::string Spoken(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') inTag = true;
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == ' ' || c == '\n' || c == '{' || c == '}' || c == '[' || c == ']') continue;
        if (text.compare(i, 3, "「") == 0 || text.compare(i, 3, "」") == 0) {
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

// The template of a work: its first mission's work row's kind's, else the one its pattern row names.
std::string TemplateOf(const std::string& workId) {
    if (const WorkRow* row = WorkRows::FindShipped(workId + "_1")) return row->Kind().templatePath;
    const nlohmann::json patterns = ReadJson("Master/work_pattern.json");
    for (const auto& row : patterns.at("m_all"))
        if (row.at("a") == workId + "_1") {
            std::string file = row.at("b").get<std::string>();
            return "Work/" + file.substr(0, file.size() - std::string(".template.json").size());
        }
    return "";
}

template <class Controller>
std::function<AdditionCoreTest::Title(const std::string&, int)> Screen() {
    return [](const std::string& workId, int taskId) {
        AdditionCoreTest::Board b;
        // A work row runs on its kind's template and is handed the row, as the host does.
        std::optional<TestSupport::ShippedWorkRow> row;
        if (WorkRows::FindShipped(workId + "_1")) row.emplace(workId + "_1");
        auto* work = b.Make<Controller>(row ? row->Row().Kind().templatePath : TemplateOf(workId));
        if (!work) throw std::runtime_error("no screen for " + workId);
        // The setup reads its record after its first suspension, so the record outlives the call.
        const WorkMixPatternSetupData task(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, 2, false, false);
        const WorkMixPatternSetupData setupData = row ? row->Attach(task) : task;
        auto setup = work->SetupAsync(setupData);
        if (!b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) throw std::runtime_error(workId + ": the setup never ended");
        setup.GetResult();
        return b.host.title;
    };
}

TEST(MazeTitleVoices, EachTitleIsSpokenByTheVoiceRowThatSaysIt) {
    std::map<std::string, std::string> voices;
    const nlohmann::json table = ReadJson("Voice/voice_table.json");
    for (const auto& [key, text] : table.at("voices").items())
        if (text.is_string()) voices[key] = text.get<std::string>();

    struct Case {
        const char* workId;
        int taskId;
        std::function<AdditionCoreTest::Title(const std::string&, int)> setUp;
    };
    const Case cases[] = {
        {"sample_picture_1", 1, Screen<SamplePicture1Controller>()},
        {"sample_picture_2", 1, Screen<SamplePicture2Controller>()},
        {"sample_picture_maze_1", 1, Screen<SamplePictureMaze1Controller>()},
        {"onomatopoeia_maze_1", 1, Screen<OnomatopoeiaMaze1Controller>()},
        {"outline_maze_1", 1, Screen<OutlineMaze1Controller>()},
        {"pattern_maze_1", 1, Screen<PatternMaze1Controller>()},
        {"sample_flip_maze_1", 1, Screen<SampleFlipMaze1Controller>()},
        {"sample_position_maze_1", 1, Screen<SamplePositionMaze1Controller>()},
        {"sample_sprite_maze_1", 1, Screen<SampleSpriteMaze1Controller>()},
        {"sample_sprite_maze_3", 1, Screen<SampleSpriteMaze3Controller>()},
        // Rising, then falling.
        {"number_maze_1", 1, Screen<NumberMaze1::NumberMaze1Controller>()},
        {"number_maze_1", 31, Screen<NumberMaze1::NumberMaze1Controller>()},
        {"kanji_maze_1", 1, Screen<KanjiMaze1Controller>()},
    };
    std::map<std::string, std::string> fixedVoiceOfTitle;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workId << " task " << c.taskId);
        const AdditionCoreTest::Title title = c.setUp(c.workId, c.taskId);
        ASSERT_FALSE(title.voiceFileNames.empty()) << title.text;
        for (const std::string& file : title.voiceFileNames) EXPECT_EQ(voices.count(WithoutExtension(file)), 1u) << file << " has no row";
        const std::string fixed = WithoutExtension(title.voiceFileNames.back());
        const std::string said = Spoken(voices[fixed]), shown = Spoken(title.text);
        ASSERT_FALSE(said.empty()) << fixed;
        EXPECT_TRUE(shown.size() >= said.size() && shown.compare(shown.size() - said.size(), said.size(), said) == 0)
            << fixed << " says 「" << voices[fixed] << "」 under the title 「" << title.text << "」";
        // One title, one voice: works that show the same words share the row.
        const auto it = fixedVoiceOfTitle.emplace(said, fixed).first;
        EXPECT_EQ(it->second, fixed) << "two voices for one title";
    }
}

}  // namespace
}  // namespace MyProject
