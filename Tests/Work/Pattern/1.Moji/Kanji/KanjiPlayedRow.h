#pragma once
// One task of a fixture work row set up on its template over fixture tables: the setup record is kept
// for as long as the setup may read it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"

namespace MyProject::KanjiRowFixtureTest {

template <class Work>
struct PlayedRow {
    PlayedRow(const std::vector<std::string>& kindFiles, const std::string& rowsJson, const std::map<std::string, std::string>& tables)
        : fixture(kindFiles, rowsJson, tables), board(fixture, "t") {
        work = board.Place<Work>(fixture.Row("t").Kind().templatePath);
        data = std::make_unique<WorkMixPatternSetupData>(board.Data(1));
        setup = std::make_unique<Platform::Task<>>(work->SetupAsync(*data));
        finished = board.Finish(*setup);
    }
    // The setup's result, then the host's play-in, after which the pieces stand at full size.
    void PlayIn() { board.Await(std::move(*setup)); }

    KanjiRowFixture fixture;
    RowBoard board;
    Work* work = nullptr;
    std::unique_ptr<WorkMixPatternSetupData> data;
    std::unique_ptr<Platform::Task<>> setup;
    bool finished = false;
};

// One task of a fixture work row set up while its title is watched: how many titles were set, and
// whether `stands` held for the work each time one was (the question is asked once the screen stands).
struct TitleWatch {
    int titles = 0;
    bool stoodAtEach = true;
    std::string text;
};
template <class Work>
TitleWatch WatchTitle(const std::vector<std::string>& kindFiles, const std::string& rowsJson, const std::map<std::string, std::string>& tables,
                      const std::function<bool(Work&)>& stands) {
    KanjiRowFixture fixture(kindFiles, rowsJson, tables);
    RowBoard board(fixture, "t");
    Work* work = board.Place<Work>(fixture.Row("t").Kind().templatePath);
    TitleWatch seen;
    board.host->title.onSet = [&] {
        ++seen.titles;
        seen.stoodAtEach = seen.stoodAtEach && stands(*work);
    };
    const WorkMixPatternSetupData data = board.Data(1);
    Platform::Task<> setup = work->SetupAsync(data);
    EXPECT_TRUE(board.Finish(setup));
    setup.GetResult();
    seen.text = board.host->title.text;
    return seen;
}

// A finished setup: taken when message is empty, else refused with exactly that MasterDataException.
inline void ExpectTakenOrRefusedWith(Platform::Task<>& setup, const std::string& message) {
    if (message.empty()) {
        EXPECT_NO_THROW(setup.GetResult());
        return;
    }
    try {
        setup.GetResult();
        ADD_FAILURE() << "taken";
    } catch (const MasterDataException& e) {
        EXPECT_EQ(std::string(e.what()), message);
    } catch (const MasterDuplicateKeyException& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

}  // namespace MyProject::KanjiRowFixtureTest
