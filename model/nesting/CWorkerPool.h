#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A fixed set of threads that share out numbered tasks. The calling thread
// works too, so a pool of n threads starts n - 1; a pool of one runs every
// task on the caller. Tasks must not share anything they change.
class CWorkerPool {
public:
    explicit CWorkerPool(unsigned threads);
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;
    ~CWorkerPool();

    // Calls task(i) once for each i below count and returns when all have
    // ended. When tasks throw, the exception of the lowest i is rethrown.
    void Run(std::size_t count, const std::function<void(std::size_t)>& task);

    unsigned GetThreadCount() const { return static_cast<unsigned>(m_workers.size()) + 1; }
    // The cores of the machine, at least 1.
    static unsigned GetMachineThreads();

private:
    struct Batch;

    void Work();
    static void Drain(Batch& batch);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<Batch> m_batch;
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};
