/*
 * Checks that the blocking job calls finish their work before they return, cover each index once
 * and rethrow a worker's exception to the caller.
 */
#include "Platform/Tasks/Jobs.h"
#include <gtest/gtest.h>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(Jobs, ParallelForCoversEveryIndexOnceBeforeItReturns) {
    for (const int count : {0, 1, 7, 262144}) {
        std::vector<int> hits(static_cast<size_t>(count), 0);
        Platform::Jobs::ParallelFor(count, 1, [&](int begin, int end) {
            // Plain ints suffice because no two slices share an index; an overlap or a gap would
            // show as a count other than 1.
            for (int i = begin; i < end; ++i) ++hits[static_cast<size_t>(i)];
        });
        int wrong = 0;
        for (int h : hits) wrong += h != 1;
        EXPECT_EQ(wrong, 0) << count;
    }
}

TEST(Jobs, RunDoesTheJobOnAWorkerAndWaits) {
    std::thread::id ran;
    int value = 0;
    Platform::Jobs::Run([&] {
        ran = std::this_thread::get_id();
        value = 42;
    });
    EXPECT_EQ(value, 42);
    EXPECT_NE(ran, std::this_thread::get_id());
}

TEST(Jobs, AFailingSliceRethrowsAfterTheOthersEnded) {
    std::atomic<int> done{0};
    EXPECT_THROW(Platform::Jobs::ParallelFor(1000, 10,
                                             [&](int begin, int end) {
                                                 if (begin == 0) throw std::runtime_error("slice failed");
                                                 done += end - begin;
                                             }),
                 std::runtime_error);
    const int slices = Platform::Jobs::WorkerCount() + 1;
    // The failing slice is the first, of 1000 / slices rounded up. With 3 workers there are 4
    // slices, so 250 indices are lost and done is 750.
    EXPECT_EQ(done.load(), 1000 - (1000 + slices - 1) / slices) << "every other slice ended before the throw";
    EXPECT_THROW(Platform::Jobs::Run([] { throw std::runtime_error("job failed"); }), std::runtime_error);
}

}  // namespace
