/*
 * Shares out the indices of one Run call among the caller and the worker threads. Run publishes a
 * batch under m_mutex and wakes the workers; each thread then claims indices from an atomic
 * counter in Drain until none are left. The caller waits for the finished count, not for the
 * workers to leave the batch.
 */
#include "model/nesting/CWorkerPool.h"

#include <atomic>
#include <exception>

// One call of Run. A worker holds the batch it joined, so one that wakes
// late finds every task taken and leaves without touching the caller's task.
struct CWorkerPool::Batch {
    const std::function<void(std::size_t)>* task = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> errors;
    std::mutex mutex;
    std::condition_variable done;
    std::size_t finished = 0;
};

CWorkerPool::CWorkerPool(unsigned threads) {
    for (unsigned i = 1; i < threads; ++i)
        m_workers.emplace_back([this] { Work(); });
}

CWorkerPool::~CWorkerPool() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

unsigned CWorkerPool::GetMachineThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

void CWorkerPool::Run(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0)
        return;
    auto batch = std::make_shared<Batch>();
    batch->task = &task;
    batch->count = count;
    batch->errors.resize(count);
    if (count > 1 && !m_workers.empty()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_batch = batch;
        }
        m_wake.notify_all();
    }
    Drain(*batch);
    {
        std::unique_lock<std::mutex> lock(batch->mutex);
        // Running out of indices to claim does not mean the tasks have ended: workers may still be
        // inside the caller's task, which must outlive them.
        batch->done.wait(lock, [&batch] { return batch->finished == batch->count; });
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_batch == batch)
            m_batch.reset();
    }
    for (const std::exception_ptr& error : batch->errors)
        if (error)
            std::rethrow_exception(error);
}

void CWorkerPool::Work() {
    std::shared_ptr<Batch> last;
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Comparing with last stops a worker from rejoining a batch it has drained but Run has
            // not yet reset. Holding last also keeps its address from being reused by a new batch.
            m_wake.wait(lock, [this, &last] { return m_stop || (m_batch && m_batch != last); });
            if (m_stop)
                return;
            batch = m_batch;
        }
        last = batch;
        Drain(*batch);
    }
}

void CWorkerPool::Drain(Batch& batch) {
    for (;;) {
        const std::size_t i = batch.next.fetch_add(1);
        if (i >= batch.count)
            return;
        try {
            (*batch.task)(i);
        } catch (...) {
            // Each index has its own slot, so the write needs no lock; the mutex taken below makes
            // it visible to the waiting caller.
            batch.errors[i] = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(batch.mutex);
        if (++batch.finished == batch.count)
            batch.done.notify_all();
    }
}
