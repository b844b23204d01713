// Watches that the main thread's event loop keeps answering. A view caught in an endless layout pass never
// gives control back to the test, so no assertion of its own can fail it: while the watch lives, a timer
// of the main thread beats, and a thread of the watch ends the test program with a failure once no beat
// has come for the bound, rather than leaving the run to its timeout.
// A watch may also bound the main thread's own work between two beats: a view that works on for longer
// than that without answering fails however lightly the machine is loaded, and a busy machine that gives
// the thread less time fails nothing.
#pragma once

#include <QTimer>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vintari::test {

// Made and destroyed on the main thread.
class EventLoopWatch {
public:
    EventLoopWatch(std::string what, std::chrono::seconds bound,
                   std::optional<std::chrono::milliseconds> workBound = std::nullopt)
        : what_(std::move(what)), bound_(bound), workBound_(workBound)
    {
        if (pthread_getcpuclockid(pthread_self(), &mainThreadClock_) != 0)
            workBound_.reset();
        beat();
        QObject::connect(&beats_, &QTimer::timeout, [this] { beat(); });
        beats_.start(std::chrono::milliseconds(50));
        watcher_ = std::thread([this] { watch(); });
    }
    ~EventLoopWatch()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_one();
        watcher_.join();
    }
    EventLoopWatch(const EventLoopWatch &) = delete;
    EventLoopWatch &operator=(const EventLoopWatch &) = delete;

private:
    using Clock = std::chrono::steady_clock;

    // The main thread's processor time so far, in nanoseconds.
    [[nodiscard]] long long mainThreadWork() const
    {
        timespec now{};
        clock_gettime(mainThreadClock_, &now);
        return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    }

    void beat()
    {
        if (workBound_)
            lastBeatWork_ = mainThreadWork();
        lastBeat_ = Clock::now().time_since_epoch().count();
    }

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped_; })) {
            const Clock::time_point last{Clock::duration(lastBeat_.load())};
            if (Clock::now() - last > bound_)
                fail("no timer ran for " + std::to_string(bound_.count()) + " s");
            if (workBound_ && mainThreadWork() - lastBeatWork_.load() > workBound_->count() * 1'000'000LL)
                fail("the main thread worked for " + std::to_string(workBound_->count()) +
                     " ms without a timer");
        }
    }

    [[noreturn]] void fail(const std::string &how) const
    {
        std::fprintf(stderr, "Failure: the event loop stopped answering (%s): %s\n", what_.c_str(),
                     how.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    const std::string what_;
    const std::chrono::seconds bound_;
    std::optional<std::chrono::milliseconds> workBound_;
    clockid_t mainThreadClock_{};
    QTimer beats_;
    std::atomic<Clock::rep> lastBeat_{0};
    std::atomic<long long> lastBeatWork_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::thread watcher_;
};

} // namespace vintari::test
