/*
 * Runs small batches through CWorkerPool and checks what a caller can rely on. Run() hands out the
 * indices from 0 up to the count, and it must have finished them by the time it returns, because
 * the tests read the results straight afterwards. A pool is reused for several batches, even after
 * one that threw.
 */
#include "model/nesting/CWorkerPool.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(WorkerPool, RunsEveryTaskOnceInEachBatch) {
    for (unsigned threads : {1u, 2u, 7u}) {
        CWorkerPool pool(threads);
        EXPECT_EQ(pool.GetThreadCount(), threads);
        for (std::size_t count : {0u, 1u, 5u, 300u}) {
            // Each task touches just its own element, so the lambda needs no lock.
            std::vector<int> calls(count, 0);
            pool.Run(count, [&calls](std::size_t i) { ++calls[i]; });
            EXPECT_EQ(calls, std::vector<int>(count, 1)) << threads << " threads, " << count << " tasks";
        }
    }
}

TEST(WorkerPool, PoolOfOneWorksOnTheCaller) {
    CWorkerPool pool(1);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ran(4);
    pool.Run(ran.size(), [&ran](std::size_t i) { ran[i] = std::this_thread::get_id(); });
    EXPECT_EQ(ran, std::vector<std::thread::id>(4, caller));
}

TEST(WorkerPool, RethrowsTheErrorOfTheLowestTaskAfterAllEnded) {
    CWorkerPool pool(4);
    std::vector<int> calls(40, 0);
    try {
        pool.Run(calls.size(), [&calls](std::size_t i) {
            ++calls[i];
            // Tasks 7, 17, 27 and 37 throw; whichever fails first in time, the error of 7 must
            // come out.
            if (i % 10 == 7)
                throw std::runtime_error(std::to_string(i));
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "7");
    }
    EXPECT_EQ(calls, std::vector<int>(40, 1));
    // The pool still works after a failed batch.
    std::vector<int> again(8, 0);
    pool.Run(again.size(), [&again](std::size_t i) { again[i] = 1; });
    EXPECT_EQ(again, std::vector<int>(8, 1));
}
