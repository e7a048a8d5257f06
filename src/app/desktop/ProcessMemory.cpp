// Reading the process's resident and peak memory from /proc/self/status, and the allocator's
// own count of what is in use.
#include "app/desktop/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

namespace host {

std::optional<ProcessMemory> readProcessMemory()
{
    std::ifstream status("/proc/self/status");
    if (!status) return std::nullopt;
    ProcessMemory memory;
    bool resident = false, peak = false;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        long kb = 0;
        if (!(fields >> name >> kb)) continue;
        if (name == "VmRSS:") {
            memory.residentKb = kb;
            resident = true;
        } else if (name == "VmHWM:") {
            memory.peakKb = kb;
            peak = true;
        }
    }
    if (!resident || !peak) return std::nullopt;
#if defined(__GLIBC__)
    const struct mallinfo2 heap = ::mallinfo2();
    memory.heapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
    return memory;
}

}  // namespace host
