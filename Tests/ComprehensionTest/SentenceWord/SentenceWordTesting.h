#pragma once
// What the one-word sentence families' tests share: the content check over the shipped rows and a level
// screen set up on a recording host.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"

namespace MyProject::SentenceWordTesting {

// The title the level's row gives; empty when the level is no row.
inline WorkRowTitle RowTitle(const std::string& levelId) {
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId);
    return row && row->HasTitle() ? row->Title() : WorkRowTitle{};
}

struct Family {
    std::string source, levels, patterns, id, prefix;
    // The pinned title voice of levels 1, 2 and 4.
    std::vector<int> titleVoices;
};

// The load check passes, every level's templates ship, a test shows no picture twice, and no title,
// sentence or folder is silent.
inline void ExpectShipped(const Family& family) {
    using ComprehensionTestSupport::IsSpoken;
    SentenceWord::Tables tables;
    ASSERT_NO_THROW(tables = SentenceWord::LoadTables(family.source, family.levels, family.patterns));
    const int numbers[] = {1, 2, 4, 5};
    for (size_t k = 0; k < 4; ++k) {
        const int number = numbers[k];
        const std::string id = family.id + "_" + std::to_string(number);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        ASSERT_NE(level, nullptr);
        const std::string templateName = family.prefix + "Controller" + std::to_string(number);
        EXPECT_EQ(level->TemplateName(), templateName);
        EXPECT_TRUE(level->CanAging());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const auto row = std::find_if(tables.levels->All().begin(), tables.levels->All().end(), [&](const auto& l) { return l.ComprehensionTestId() == id; });
        ASSERT_NE(row, tables.levels->All().end());
        // A test shows no picture twice, the cards of level 4 included.
        EXPECT_GE(static_cast<int>(row->PatternIds().size()), level->QuestionCount() * (number == 4 ? row->ChoiceCount() : 1));
        if (number == 5) continue;
        const WorkRowTitle title = RowTitle(id);
        EXPECT_FALSE(title.text.empty());
        const char* pinned = "comprehension_test_header/%03d_comprehension_test_header.ogg";
        char voice[96];
        std::snprintf(voice, sizeof voice, pinned, family.titleVoices.at(k));
        EXPECT_EQ(title.voices, std::vector<std::string>{voice});
        EXPECT_TRUE(IsSpoken(voice)) << voice;
    }
    for (const SentenceWord::Row& row : *tables.rows) EXPECT_TRUE(IsSpoken(row.m_voiceFileName)) << row.m_patternId;
    const nlohmann::json folders = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "Master/comprehension_test_folder.json");
    const auto folder = std::find_if(folders.at("m_all").begin(), folders.at("m_all").end(), [&](const auto& f) { return f.at("a") == family.id; });
    ASSERT_NE(folder, folders.at("m_all").end());
    EXPECT_TRUE(IsSpoken(folder->at("a4").get<std::string>()));
    EXPECT_FALSE(folder->at("a2").get<std::string>().empty()) << "the folder has a thumbnail";
}

// The first question of the level whose template is templateName, set up through the level host on the
// board's host or on scene.
using Screen = ComprehensionTestSupport::LevelScreen;

}  // namespace MyProject::SentenceWordTesting
