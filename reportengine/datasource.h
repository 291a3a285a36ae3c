#pragma once

#include <functional>

// How the engine walks a named data source of the program: to its first row, to the
// next row, and whether it is past its last row. The program's rows stay where they
// are; the engine only moves through them and asks for variables in between.
struct DataSourceCallbacks {
    std::function<void()> first;
    std::function<void()> next;
    std::function<bool()> eof;
};
