#pragma once
// What the circle group's core tests share: a core that takes whole task rows run as a work row of its
// kind (on the kanji row fixture), buttons found by their text and checked apart, and a set-up that
// must fail naming what is wrong.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::KanjiCircleTest {

using KanjiRowFixtureTest::KanjiRowFixture;

// One row, "fixture", of the kind, without a title of its own, over a task table of these rows (a JSON
// array).
inline std::unique_ptr<KanjiRowFixture> FixtureOfKind(const std::string& kind, const std::string& taskRows) {
    const std::string table = "Master/" + kind + "_fixture_tasks";
    return std::make_unique<KanjiRowFixture>(
        std::vector<std::string>{"kinds.json"},
        R"({"rows": [{"id": "fixture", "name": "Fixture", "kind": ")" + kind + R"(", "tables": {"tasks": ")" + table + R"("}}]})",
        std::map<std::string, std::string>{{table, "[" + taskRows + "]"}});
}

// A core that takes task rows on its shipped template, set up as the host sets up a work row's task.
template <class TCore>
struct RowCoreBoard : KanjiRowFixtureTest::RowBoard {
    RowCoreBoard(const KanjiRowFixture& fixture, const std::string& id, std::string templatePath)
        : RowBoard(fixture, id), path(std::move(templatePath)) {}
    // A fresh screen for the task.
    void Setup(int taskId) {
        core = Place<TCore>(path);
        IWorkMixPatternBase& asHostSeesIt = *core;
        Await(asHostSeesIt.SetupAsync(Data(taskId)));
    }
    std::string path;
    TCore* core = nullptr;
};

// The first button that shows the text.
inline ClickableCharacterText* ButtonOf(const std::vector<ClickableCharacterText*>& buttons, const std::string& text) {
    for (ClickableCharacterText* b : buttons)
        if (b->Text()->text() == text) return b;
    ADD_FAILURE() << "no button shows " << text;
    return nullptr;
}

inline bool IsRed(const Platform::TextMesh* text) {
    return text->color() == CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
}
// The colour a coloured button's plate shows.
inline Platform::Color PlateColor(const ClickableCharacterText* button) {
    return const_cast<ClickableCharacterText*>(button)->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color();
}

// The set-up ends in an InvalidOperationException whose message holds every one of `named`.
inline void ExpectRefused(KanaCoreTest::KanaCoreBoard& board, Platform::Task<> setup, const std::vector<std::string>& named) {
    ASSERT_TRUE(board.Finish(setup));
    try {
        setup.GetResult();
        ADD_FAILURE() << "taken";
    } catch (const Platform::InvalidOperationException& e) {
        for (const std::string& part : named) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
}

// No two buttons of a drawn layout cover each other: their tap boxes (the model's) stay apart.
inline void ExpectApart(const std::vector<ClickableCharacterText*>& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const glm::vec2 size = buttons[i]->GetNode()->GetComponent<Platform::BoxCollider2D>()->size();
            const glm::vec3 a = buttons[i]->GetNode()->Position();
            const glm::vec3 b = buttons[j]->GetNode()->Position();
            EXPECT_TRUE(std::abs(a.x - b.x) >= size.x - 1e-3f || std::abs(a.y - b.y) >= size.y - 1e-3f) << "buttons " << i << " and " << j;
        }
}

}  // namespace MyProject::KanjiCircleTest
