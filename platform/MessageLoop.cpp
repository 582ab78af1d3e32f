#include "MessageLoop.h"

#include <chrono>
#include <ctime>

namespace {
std::function<void()> CurrentProcessor;
std::function<void(int32_t)> CurrentWaiter;
std::function<int32_t()> CurrentClock;
int32_t Holds = 0;

int32_t SystemTimeOfDayMs() {
    using namespace std::chrono;
    const auto Now = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Now);
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    const auto Millis = duration_cast<milliseconds>(Now.time_since_epoch()).count() % 1000;
    return static_cast<int32_t>(((Local.tm_hour * 60 + Local.tm_min) * 60 + Local.tm_sec) * 1000 + Millis);
}
} // namespace

void ProcessMessages() {
    if (CurrentProcessor) CurrentProcessor();
}

TCommandHold::TCommandHold() {
    ++Holds;
}

TCommandHold::~TCommandHold() {
    --Holds;
}

bool CommandsHeld() {
    return Holds > 0;
}

void SetMessageProcessor(std::function<void()> Processor) {
    CurrentProcessor = std::move(Processor);
}

void WaitForMessages(int32_t Ms) {
    if (CurrentWaiter)
        CurrentWaiter(Ms);
    else
        ProcessMessages();
}

void SetMessageWaiter(std::function<void(int32_t)> Waiter) {
    CurrentWaiter = std::move(Waiter);
}

int32_t TimeOfDayMs() {
    return CurrentClock ? CurrentClock() : SystemTimeOfDayMs();
}

void SetClock(std::function<int32_t()> Clock) {
    CurrentClock = std::move(Clock);
}
