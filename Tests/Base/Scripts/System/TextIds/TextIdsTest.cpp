/*
 * Compares the generated text ids and layers, and the shipped text table, with the data they come
 * from. The generator is run again into a temporary folder and its output compared with the
 * sources in the repository, while the table's JSON is parsed separately to check the id list.
 * Tests that need the real wording use a fixture that installs the table in its engine; without a
 * table an id shows its key. The layer tests cover registration at start-up, numbers and masks.
 * Paths start from this source's own location, so the repository must be on disk.
 */
#include "Base/Scripts/System/TextIds/TextIds.h"
#include <gtest/gtest.h>
#include <stdlib.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/Layers/Layers.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"

namespace MyProject {
namespace {

// Six steps up from Tests/Base/Scripts/System/TextIds/TextIdsTest.cpp: the first drops the file
// name, the other five drop TextIds, System, Scripts, Base and Tests. Moving this test to another
// depth means changing the number of steps.
const std::filesystem::path kRepo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();

std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, so the stale check compares exact bytes. A file
    // that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Installs the shipped text table in the case's engine.
class ShippedTextTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root is saved before it is replaced, because TearDown puts it back. The new root
        // must be set before the load, which reads the table from below it.
        m_oldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot((kRepo / "Resources").string());
        TextTable::Install(TextTable::LoadFromResources());
    }
    void TearDown() override { Platform::Resources::SetRoot(m_oldRoot); }

private:
    Platform::Engine m_engine;
    std::string m_oldRoot;
};

TEST(TextIds, GeneratedSourcesAgreeWithTheTextTableAndLayerList) {
    // mkdtemp writes over the X characters in place, so this has to be a writable array, and it
    // holds the real folder path afterwards.
    char pattern[] = "/tmp/myproject-textids-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path out = pattern;
    const std::string command = "python3 '" + (kRepo / "scripts/generate-text-ids.py").string() + "' --out '" + out.string() + "'";
    // Stops here when the generator fails, so that missing output is not reported as stale
    // sources.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* file : {"Base/Scripts/System/TextIds/TextIds.h", "Base/Scripts/System/TextIds/TextIds.cpp",
                             "Base/Scripts/System/Layers/Layers.h", "Base/Scripts/System/Layers/Layers.cpp"}) {
        EXPECT_EQ(Read(out / file), Read(kRepo / file)) << file << " is stale: run scripts/generate-text-ids.py";
    }
    std::filesystem::remove_all(out);
}

TEST(TextIds, AllListsEveryIdOnceInTableOrderOnEachEnumeration) {
    // The table's own order: category.key per row, as the generator reads it.
    const auto table = nlohmann::json::parse(Read(kRepo / "Resources/Text/text_table.json"));
    std::vector<std::string> rows;
    for (const auto& row : table["rows"]) rows.push_back(row["category"].get<std::string>() + "." + row["key"].get<std::string>());
    // Guards the checks below: with an empty table the loops would pass without comparing
    // anything, and the look-up at index 74 needs that row to exist.
    ASSERT_GT(rows.size(), 75u);

    EXPECT_EQ(static_cast<size_t>(TextIds::Count), rows.size());
    // The second round catches a list that the first reading uses up or that is built differently
    // the next time.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(TextIds::All().size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(TextIds::All()[i].Key(), rows[i]) << i;
    }
    std::set<std::string> keys;
    for (const auto& id : TextIds::All()) {
        EXPECT_FALSE(id.IsFormatWith());
        keys.insert(id.Key());
    }
    // A set drops repeats, so equal sizes prove that the keys are all different.
    EXPECT_EQ(keys.size(), rows.size());
    // Pins one known row by position, the 75th. A row inserted above it in the table shifts it and
    // needs this line changed too.
    EXPECT_EQ(TextIds::All()[74].Key(), "PLAYER_DETAIL.FAILURE_CHANGE_PLAY_COUNT_LIMIT");
    // The accessor's name is the table key with its dot turned into an underscore, so the spelling
    // SEMD has to match on both sides.
    EXPECT_EQ(TextIds::ACCOUNT_SETTING_SUCCESS_SEMD_MAIL_VERIFICATION().Key(), "ACCOUNT_SETTING.SUCCESS_SEMD_MAIL_VERIFICATION");
    // Equal addresses show that the accessor returns one lasting object, which is what allows the
    // Case entries further down to hold ids by reference.
    EXPECT_EQ(&TextIds::COMMON_PROGRESS(), &TextIds::COMMON_PROGRESS());
}

TEST(TextIds, WithoutAResolverAnIdShowsItsKey) {
    // This fallback is why the shipped table test takes a value equal to the key as a missing
    // text.
    EXPECT_EQ(TextIds::COMMON_PLAYER_NAME_VALIDATION().Value(), "COMMON.PLAYER_NAME_VALIDATION");
}

TEST_F(ShippedTextTable, EveryIdHasATextAndTheNameFormatsTakeNameAndTitle) {
    for (const auto& id : TextIds::All()) {
        if (id.Key().starts_with("OPEN_STORE.")) continue;  // store ids are set once the app is listed
        EXPECT_NE(id.Value(), id.Key()) << id.Key() << " has no text";
        EXPECT_FALSE(id.Value().empty()) << id.Key();
    }
    EXPECT_EQ(std::string(TextIds::COMMON_PLAYER_NAME_VALIDATION()), "お名前は、ひらがなまたはカタカナで入力してください。");
    // Both formats take the name first and the title second. They differ in the joint: a line
    // break here, two spaces in the other.
    EXPECT_EQ(TextIds::COMMON_PLAYER_NAME_FORMAT().FormatWith("はなこ", "はかせ").Value(), "はなこ\nはかせ");
    EXPECT_EQ(TextIds::COMMON_PLAYER_NAME_FORMAT_WITHOUT_NEW_LINE().FormatWith("はなこ", "はかせ").Value(), "はなこ  はかせ");
}

// A yes/no dialog asks; a close dialog has only its close button, so its text tells and never asks.
TEST_F(ShippedTextTable, TheParentAreaAsksOnlyInItsYesNoDialogs) {
    struct Case {
        const Sorvel::TextId& id;
        bool isQuestion;
    };
    for (const Case& c : {Case{TextIds::PARENTAL_RESET_REST_DIALOG(), true}, Case{TextIds::PARENTAL_LOGIN_METHOD_DIALOG_ANDROID_MESSAGE(), false},
                          Case{TextIds::PLAYER_SETTING_CHECK_DELETE_PLAYER(), true}, Case{TextIds::PLAYER_DETAIL_WARNING_WORK_SHOW_EASE_SETTING(), true},
                          Case{TextIds::PLAYER_SETTING_ALREADY_MAX_PLAYERS(), false}, Case{TextIds::PLAYER_SETTING_SUCCESS_PLAYER_CREATE(), false},
                          Case{TextIds::PLAYER_SETTING_FAILURE_PLAYER_CREATE(), false}, Case{TextIds::PLAYER_SETTING_FAILURE_SAVE_PREFERENCE(), false},
                          Case{TextIds::PLAYER_SETTING_SUCCESS_DELETE_PLAYER(), false}, Case{TextIds::PLAYER_SETTING_FAILURE_DELETE_PLAYER(), false},
                          Case{TextIds::PLAYER_DETAIL_FAILURE_CHANGE_IS_LEFT_HANDED(), false},
                          Case{TextIds::PLAYER_DETAIL_FAILURE_CHANGE_PLAY_COUNT_LIMIT(), false},
                          Case{TextIds::PLAYER_DETAIL_FAILURE_CHANGE_REST_TIME(), false},
                          Case{TextIds::PLAYER_DETAIL_FAILURE_CHANGE_TIME_LIMIT_ONCE(), false},
                          Case{TextIds::PLAYER_DETAIL_FAILURE_WORK_SHOW_EASE_SETTING(), false},
                          Case{TextIds::WORK_BLACKLIST_WARNING_CHANGE_WORK_IDS(), false}, Case{TextIds::WORK_BLACKLIST_FAILURE_CHANGE_WORK_IDS(), false},
                          Case{TextIds::SEAL_CUSTOM_WARNING_CHANGE_SEAL_IDS(), false}, Case{TextIds::SEAL_CUSTOM_FAILURE_CHANGE_SEAL_IDS(), false},
                          Case{TextIds::WORK_BACKGROUND_CUSTOM_WARNING_CHANGE_WORK_BACKGROUND_IDS(), false},
                          Case{TextIds::WORK_BACKGROUND_CUSTOM_FAILURE_CHANGE_WORK_BACKGROUND_IDS(), false},
                          Case{TextIds::WORK_HISTORY_SUMMARY_HELP(), false}, Case{TextIds::WORK_HISTORY_DETAIL_HELP(), false}}) {
        const std::string text = c.id.Value();
        // The wording may use the full-width or the ASCII question mark, so both are looked for.
        // The full-width one takes several bytes in UTF-8 and has to be searched as a string, not
        // as a char.
        const bool asks = text.find("？") != std::string::npos || text.find('?') != std::string::npos;
        EXPECT_EQ(asks, c.isQuestion) << c.id.Key() << ": " << text;
    }
}

TEST(TextTable, RejectsTablesThatAreNotRowsOfThreeTexts) {
    // In turn: no JSON, an array at the top, rows that are not an array, a row without text, and
    // the same category and key twice. The last is refused although both rows are complete, so
    // neither text silently wins.
    for (const char* bad : {"", "[]", R"({"rows":{}})", R"({"rows":[{"category":"A","key":"B"}]})",
                            R"({"rows":[{"category":"A","key":"B","text":"x"},{"category":"A","key":"B","text":"y"}]})"}) {
        try {
            TextTable::Parse(bad, "Text/text_table.json");
            ADD_FAILURE() << bad << " was read";
        } catch (const Platform::FormatException& e) {
            // EXPECT_THROW would check the type alone; the catch also checks that the message
            // tells which table was bad.
            EXPECT_NE(std::string(e.what()).find("Text/text_table.json"), std::string::npos) << "the file is named: " << e.what();
        }
    }
    const TextTable table = TextTable::Parse(R"({"rows":[{"category":"A","key":"B","text":"しろ"}]})");
    // Category and key are joined by a dot, so A and B are found as A.B. An absent key gives an
    // empty optional and does not throw.
    EXPECT_EQ(table.Find("A.B"), std::optional<std::string>("しろ"));
    EXPECT_FALSE(table.Find("A.C").has_value());
}

TEST(Layers, TheEngineLayerTableKnowsTheProjectLayersFromStartUp) {
    // No Layers member has been touched in this process yet when gtest runs this alone.
    EXPECT_EQ(Sorvel::LayerNames::NameToLayer("Global"), 8);
    EXPECT_EQ(Sorvel::Layer("ClearEffect").Mask(), 1 << 6);
}

TEST(Layers, NamesNumbersAndMasksFollowTheLayerSettings) {
    using Sorvel::Layer;
    struct Case { const Layer& layer; const char* name; int index; };
    for (const Case& c : {Case{Layers::Default(), "Default", 0}, Case{Layers::IgnoreRaycast(), "Ignore Raycast", 2},
                          Case{Layers::Water(), "Water", 4}, Case{Layers::_3D(), "3D", 7}, Case{Layers::Debug(), "Debug", 9}}) {
        EXPECT_EQ(c.layer.Name(), c.name);
        EXPECT_EQ(c.layer.Index(), c.index) << c.name;
        EXPECT_EQ(c.layer.Mask(), 1 << c.index) << c.name;
    }
    ASSERT_EQ(Layers::All().size(), 9u);
    // The position in All is not the layer number: ClearEffect stands at index 5, while its mask
    // above is 1 << 6.
    EXPECT_EQ(Layers::All()[5].Name(), "ClearEffect");
    EXPECT_EQ(&Layers::All(), &Layers::All());
    const Layer unknown("Nope");
    // An unknown name is not an error. It has index -1 and a mask of 0, which needs its own case
    // because shifting by a negative number is undefined in C++.
    EXPECT_EQ(unknown.Index(), -1);
    EXPECT_EQ(unknown.Mask(), 0);
    EXPECT_EQ(static_cast<int32_t>(unknown), -1);
    // Layer 5 gives the mask 1 << 5 = 32.
    EXPECT_EQ(Layers::UI().ToString(), "{\n    \"m_name\": \"UI\",\n    \"m_index\": 5,\n    \"m_mask\": 32\n}");
}

}  // namespace
}  // namespace MyProject
