#pragma once

#include <functional>
#include <utility>

#include "wiringfault.h"

// A call from one part of the program into another, set when the program's windows are
// wired together. Called while unset it reports a wiring fault and gives back an empty
// answer: a control wired to nothing fails a test instead of doing nothing on screen.
// It offers no test of whether it is set, so that no caller skips it quietly.
template <typename Signature>
class Hook;

template <typename Result, typename... Args>
class Hook<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    // The name the fault report gives.
    explicit Hook(const char* name) : m_name(name) {}

    Hook& operator=(Function function) {
        m_function = std::move(function);
        return *this;
    }

    Result operator()(Args... args) const {
        if (!m_function) {
            wiring::reportUnsetHook(QString::fromLatin1(m_name));
            return Result();
        }
        return m_function(std::forward<Args>(args)...);
    }

private:
    const char* m_name;
    Function m_function;
};
