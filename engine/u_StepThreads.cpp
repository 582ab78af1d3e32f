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

// The parts are taken in turn by whichever thread is free, the calling one among them: on a
// busy machine, a thread that is not given a processor in time leaves its part to the others.
// The threads sleep until the process ends and are never joined: an exit, from a forked child
// too (which has none of them), must not wait for them.
class TPool {
  public:
    void Run(int32_t Parts, const std::function<void(int32_t)>& Part) {
        uint64_t Round;
        {
            const std::lock_guard<std::mutex> Lock(Mutex);
            while (static_cast<int32_t>(Threads.size()) < Parts - 1)
                Threads.emplace_back(&TPool::Serve, this);
            Job.store(&Part, std::memory_order_relaxed);
            Pending.store(Parts, std::memory_order_relaxed);
            Round = (Ticket.load(std::memory_order_relaxed) >> 32) + 1;
            Ticket.store(Round << 32 | static_cast<uint64_t>(Parts) << 16, std::memory_order_release);
        }
        Wake.notify_all();
        TakeParts(Round);
        const auto Finished = [this] { return Pending.load(std::memory_order_acquire) == 0; };
        if (SpinUntil(Finished)) return;
        std::unique_lock<std::mutex> Lock(Mutex);
        Done.wait(Lock, Finished);
    }

  private:
    std::mutex Mutex;
    std::condition_variable Wake, Done;
    std::vector<std::thread> Threads;
    // The round in the high half, then the number of its parts and the next part to take, 16
    // bits each: a part is taken only in the round it belongs to.
    std::atomic<uint64_t> Ticket = 0;
    std::atomic<const std::function<void(int32_t)>*> Job = nullptr;
    std::atomic<int32_t> Pending = 0;

    // Takes and computes parts of the round until none is left; true when this thread finished
    // the last part.
    bool TakeParts(uint64_t Round) {
        bool Last = false;
        uint64_t T = Ticket.load(std::memory_order_acquire);
        while (T >> 32 == Round && (T & 0xFFFFu) < ((T >> 16) & 0xFFFFu)) {
            if (!Ticket.compare_exchange_weak(T, T + 1, std::memory_order_acq_rel)) continue;
            (*Job.load(std::memory_order_relaxed))(static_cast<int32_t>(T & 0xFFFFu));
            Last = Pending.fetch_sub(1, std::memory_order_acq_rel) == 1;
            T = Ticket.load(std::memory_order_acquire);
        }
        return Last;
    }

    void Serve() {
        uint64_t Seen = 0;
        for (;;) {
            const auto Started = [&] { return Ticket.load(std::memory_order_acquire) >> 32 != Seen; };
            if (!SpinUntil(Started)) {
                std::unique_lock<std::mutex> Lock(Mutex);
                Wake.wait(Lock, Started);
            }
            Seen = Ticket.load(std::memory_order_acquire) >> 32;
            if (TakeParts(Seen)) {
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
