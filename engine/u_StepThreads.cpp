#include "u_StepThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <immintrin.h>

namespace StepThreads {
namespace {

// A generation's parts take a fraction of a millisecond: waking a sleeping thread can cost as
// much. So each side first spins a while on the other before it sleeps.
constexpr int32_t Spins = 4000;

template <class TReady> bool SpinUntil(TReady Ready) {
    for (int32_t I = 0; I < Spins; ++I) {
        if (Ready()) return true;
        _mm_pause();
    }
    return false;
}

// The threads sleep until the process ends and are never joined: an exit, from a forked child
// too (which has none of them), must not wait for them.
class TPool {
  public:
    void Run(int32_t Parts, const std::function<void(int32_t)>& Part) {
        {
            const std::lock_guard<std::mutex> Lock(Mutex);
            while (static_cast<int32_t>(Threads.size()) < Parts - 1)
                Threads.emplace_back(&TPool::Serve, this, static_cast<int32_t>(Threads.size()) + 1);
            Job = &Part;
            JobParts = Parts;
            Pending.store(Parts - 1, std::memory_order_relaxed);
            Round.fetch_add(1, std::memory_order_release);
        }
        Wake.notify_all();
        Part(0);
        const auto Finished = [this] { return Pending.load(std::memory_order_acquire) == 0; };
        if (SpinUntil(Finished)) return;
        std::unique_lock<std::mutex> Lock(Mutex);
        Done.wait(Lock, Finished);
    }

  private:
    std::mutex Mutex;
    std::condition_variable Wake, Done;
    std::vector<std::thread> Threads;
    const std::function<void(int32_t)>* Job = nullptr; // written before Round, read after it
    int32_t JobParts = 0;
    std::atomic<int32_t> Pending = 0;
    std::atomic<uint64_t> Round = 0;

    void Serve(int32_t Index) {
        uint64_t Seen = 0;
        for (;;) {
            const auto Started = [&] { return Round.load(std::memory_order_acquire) != Seen; };
            if (!SpinUntil(Started)) {
                std::unique_lock<std::mutex> Lock(Mutex);
                Wake.wait(Lock, Started);
            }
            Seen = Round.load(std::memory_order_acquire);
            if (Index >= JobParts) continue;
            (*Job)(Index);
            if (Pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                const std::lock_guard<std::mutex> Lock(Mutex);
                Done.notify_one();
            }
        }
    }
};

TPool& Pool() {
    static TPool& P = *new TPool;
    return P;
}

// Four threads take most of what more could give on the largest board; past them the joins
// and the memory traffic eat the gain, and the machine is left to other work.
int32_t Chosen = std::clamp(static_cast<int32_t>(std::thread::hardware_concurrency()), 1, 4);

} // namespace

int32_t Count() {
    return Chosen;
}

void Choose(int32_t N) {
    Chosen = std::clamp(N, 1, Most);
}

void Run(int32_t Parts, const std::function<void(int32_t)>& Part) {
    if (Parts <= 1)
        Part(0);
    else
        Pool().Run(Parts, Part);
}

} // namespace StepThreads
