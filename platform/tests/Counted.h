// Counts the live instances of a value, so that a test can prove that frames, captures and
// results holding one are freed.
#pragma once

#include <atomic>

namespace platform::test {

class Counted {
public:
    Counted() { ++alive_; }
    Counted(const Counted &) { ++alive_; }
    Counted(Counted &&) noexcept { ++alive_; }
    Counted &operator=(const Counted &) = default;
    Counted &operator=(Counted &&) noexcept = default;
    ~Counted() { --alive_; }

    static int alive() { return alive_; }

private:
    static inline std::atomic<int> alive_ = 0;
};

} // namespace platform::test
