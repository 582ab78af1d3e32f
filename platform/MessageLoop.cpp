/*
 * Message processing, waiting and the clock each go through a replaceable function, while a
 * separate counter tracks the holds on commands. ProcessMessages does not consult that counter, so
 * an installed processor has to ask CommandsHeld itself.
 */
#include "MessageLoop.h"

#include "Installable.h"

#include <chrono>
#include <ctime>

namespace {
int32_t SystemTimeOfDayMs() {
    using namespace std::chrono;
    const auto Now = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Now);
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    // The part below a second; 13:02:05.250 local time gives 46925 * 1000 + 250 = 46925250.
    const auto Millis = duration_cast<milliseconds>(Now.time_since_epoch()).count() % 1000;
    return static_cast<int32_t>(((Local.tm_hour * 60 + Local.tm_min) * 60 + Local.tm_sec) * 1000 + Millis);
}

TInstallable<std::function<void()>> CurrentProcessor{[] {}};
// Calls ProcessMessages, so an installed processor serves here too; Ms is ignored.
TInstallable<std::function<void(int32_t)>> CurrentWaiter{[](int32_t) { ProcessMessages(); }};
TInstallable<std::function<int32_t()>> CurrentClock{SystemTimeOfDayMs};
// A count rather than a flag, so holds can nest: when the inner of two ends, 1 remains and
// commands stay held.
int32_t Holds = 0;
} // namespace

void ProcessMessages() {
    CurrentProcessor.Get()();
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
    CurrentProcessor.Install(std::move(Processor));
}

void WaitForMessages(int32_t Ms) {
    CurrentWaiter.Get()(Ms);
}

void SetMessageWaiter(std::function<void(int32_t)> Waiter) {
    CurrentWaiter.Install(std::move(Waiter));
}

int32_t TimeOfDayMs() {
    return CurrentClock.Get()();
}

void SetClock(std::function<int32_t()> Clock) {
    CurrentClock.Install(std::move(Clock));
}
