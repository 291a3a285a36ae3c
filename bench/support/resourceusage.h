#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

// What the process has used, from getrusage and /proc. CPU time sits beside every
// wall-clock figure because the benchmarks run on shared two-core machines, where
// other work stretches the wall clock but not the CPU time a phase needs.
namespace resourceusage {

inline double seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

inline double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// User and system time of this process, the embedded engine's threads included.
inline double processCpuSeconds() {
    return cpuSeconds(RUSAGE_SELF);
}

// User and system time of the child processes that have ended and been waited for.
inline double childrenCpuSeconds() {
    return cpuSeconds(RUSAGE_CHILDREN);
}

// The most memory the process has held at once so far (ru_maxrss), in MB.
inline double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The memory the process holds now (resident pages), in MB; -1 when unknown.
inline double currentMemoryMb() {
    long pages = -1;
    long resident = -1;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
        std::fclose(statm);
    }
    return resident < 0 ? -1 : resident * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

}  // namespace resourceusage
