// Processing of waiting messages and the time of day. The user interface installs
// real ones; without it, messages are a no-op and the clock is the system's.
#pragma once

#include <cstdint>
#include <functional>

// Processes every waiting message, then returns. Commands may run inside it.
void ProcessMessages();
void SetMessageProcessor(std::function<void()> Processor); // empty puts the default back

// Milliseconds since midnight.
int32_t TimeOfDayMs();
void SetClock(std::function<int32_t()> Clock); // empty puts the default back
