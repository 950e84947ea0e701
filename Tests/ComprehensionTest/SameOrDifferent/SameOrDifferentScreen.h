#pragma once
// A same-or-different level's first question set up from its shipped catalogue row and template, and what
// the shipped rows of such a family must hold.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/CompareVoiceTypeUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"

namespace MyProject::SameOrDifferentTest {

// The first question of the level whose template is named so, with the question its controller holds.
struct Screen : ComprehensionTestSupport::LevelScreen {
    using LevelScreen::LevelScreen;
    const SameOrDifferent::SetupData1* Question1() const {
        if (const auto* c = root->GetComponent<SameOrDifferent::AnswerButtonsController>(); c && c->Question()) return &*c->Question();
        if (const auto* c = root->GetComponent<SameOrDifferent::PictureButtonsController>(); c && c->Question()) return &*c->Question();
        return nullptr;
    }
    const SameOrDifferent::SetupData5* Question5() const {
        const auto* c = root->GetComponent<SameOrDifferent::GroupButtonsController>();
        return c && c->Question() ? &*c->Question() : nullptr;
    }
};

// The forced results answer the right choice and another one among the shown choices.
inline void ExpectForcedResults(const Screen& screen, int correct, size_t choices) {
    const auto forcedRight = std::dynamic_pointer_cast<const IChoiceIndexResultData>(screen.forced.ForceCorrectData());
    const auto forcedWrong = std::dynamic_pointer_cast<const IChoiceIndexResultData>(screen.forced.ForceIncorrectData());
    ASSERT_TRUE(forcedRight && forcedWrong);
    EXPECT_EQ(forcedRight->ChoiceIndex(), correct);
    EXPECT_NE(forcedWrong->ChoiceIndex(), correct);
    EXPECT_LT(forcedWrong->ChoiceIndex(), static_cast<int>(choices));
}

// The right choice's index, or another one.
inline int ChoiceToTap(int correct, bool right) { return right ? correct : (correct == 0 ? 1 : 0); }

inline void Tap(Platform::Node* choice) { choice->GetComponent<ButtonEvent>()->Click(); }

// After a tap: the one answer reaches the scene, right or wrong as tapped, and taps are free again.
inline void ExpectReported(Screen& screen, int tapped, bool right) {
    ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !screen.board.host.answers.empty(); }, 200'000)) << "the test would never end";
    ASSERT_EQ(screen.board.host.answers.size(), 1u);
    EXPECT_EQ(screen.board.host.answers[0].type, right ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
    EXPECT_EQ(screen.board.host.answers[0].result->ChoiceIndex(), tapped);
    screen.board.engine.Step(10);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

// What the shipped rows of a family's levels must hold beyond its own load check: the catalogue row, its
// templates, a level row whose title voice is pinned to its number and spoken, a layout for levels 4 and 5 within the
// drawer's area, and the folder's voice and thumbnail.
inline void ExpectShippedLevels(const std::string& family, const std::string& prefix, const std::vector<int>& voiceNumbers) {
    using ComprehensionTestSupport::IsSpoken;
    for (size_t n = 1; n <= voiceNumbers.size(); ++n) {
        const std::string id = family + "_" + std::to_string(n);
        SCOPED_TRACE(id);
        const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->TemplateName(), prefix + "Controller" + std::to_string(n));
        EXPECT_TRUE(level->CanAging());
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level->ResultCellTemplatePath()), nullptr);
        const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (level->TemplateName() + ".template.json"));
        EXPECT_FALSE(root.at("components").at(0).contains("m_title")) << "the title is the row's";
        const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(id);
        ASSERT_NE(row, nullptr) << "every level is a row";
        char voice[96];
        std::snprintf(voice, sizeof voice, "comprehension_test_header/%03d_comprehension_test_header.ogg", voiceNumbers[n - 1]);
        EXPECT_FALSE(row->Title().text.empty());
        EXPECT_EQ(row->Title().voices, std::vector<std::string>{voice});
        EXPECT_TRUE(IsSpoken(voice)) << voice;
        if (n == 4 || n == 5) {
            const nlohmann::json area = root.at("children").at(0).at("components").at(0).at("m_maxColumnRowData");
            const ColumnRowData most(area.at("column").get<int>(), area.at("row").get<int>());
            if (n == 4) {
                EXPECT_NE(CommonLayoutLoaderStatic::LoadExcludeNames(4, most), nullptr);
            } else {
                for (const auto* layout : CommonLayoutLoaderStatic::LoadExcludeNames(std::vector<int>{3, 3}, most)) EXPECT_NE(layout, nullptr);
            }
        }
    }
    for (const int index : {0, 1}) EXPECT_TRUE(IsSpoken(CompareVoiceTypeUtils::GetSameDifferentVoiceFileName(index))) << index;
    const nlohmann::json folders = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "Master/comprehension_test_folder.json");
    const auto folder = std::find_if(folders.at("m_all").begin(), folders.at("m_all").end(), [&](const auto& f) { return f.at("a") == family; });
    ASSERT_NE(folder, folders.at("m_all").end());
    EXPECT_TRUE(IsSpoken(folder->at("a4").get<std::string>()));
    EXPECT_FALSE(folder->at("a2").get<std::string>().empty());
}

}  // namespace MyProject::SameOrDifferentTest
