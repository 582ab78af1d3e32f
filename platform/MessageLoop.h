// Processing of waiting messages and the time of day. The user interface installs
// real ones; without it, messages are a no-op and the clock is the system's.
#pragma once

#include <cstdint>
#include <functional>

// Processes every waiting message, then returns. Commands may run inside it.
void ProcessMessages();
void SetMessageProcessor(std::function<void()> Processor); // empty puts the default back

// While a TCommandHold lives, no command may run: the processing of messages keeps the window
// drawn, but input waits in the queue until the last hold ends, and a command that comes another
// way asks CommandsHeld and waits as well.
class TCommandHold {
  public:
    TCommandHold();
    ~TCommandHold();
    TCommandHold(const TCommandHold&) = delete;
    TCommandHold& operator=(const TCommandHold&) = delete;
};
bool CommandsHeld();

// Waits until a message comes or Ms milliseconds have passed, and processes the waiting
// messages; a run loop with time to spare calls it instead of ProcessMessages. Without
// an installed waiter it is ProcessMessages.
void WaitForMessages(int32_t Ms);
void SetMessageWaiter(std::function<void(int32_t)> Waiter); // empty puts the default back

// Milliseconds since midnight.
int32_t TimeOfDayMs();
void SetClock(std::function<int32_t()> Clock); // empty puts the default back
