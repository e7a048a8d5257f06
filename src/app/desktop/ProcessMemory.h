// How much memory the game's process holds, as the system counts it, for the host's memory
// measurements.
#pragma once

#include <optional>

namespace host {

struct ProcessMemory {
    long residentKb = 0;  // resident now (VmRSS)
    long peakKb = 0;      // the most resident at any time so far (VmHWM)
    // What the allocator has handed out and not had back. Freed memory often stays resident,
    // kept by the allocator for later, so this is the figure that shows what is still in use
    // (0 where the allocator does not say).
    long heapInUseKb = 0;
};

// Nothing where the system does not say (no /proc).
std::optional<ProcessMemory> readProcessMemory();

}  // namespace host
