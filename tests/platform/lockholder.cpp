// Holds a single-instance guard until it is killed: lockholder <name> <lock folder>;
// the folder "-" stands for the guard's own choice.
#include "singleinstance.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const platform::SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]),
                                              folder == QLatin1String("-") ? QString() : folder);
    if (!guard.acquired()) {
        std::puts("refused");
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    // Bounded, so that a test which dies before killing it leaves nothing behind for long.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
