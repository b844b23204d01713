// The university's time: its zone, today's date there, and the clock every "now" of the system reads.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <functional>

namespace vintari {

// "Europe/Moscow", whatever the machine's own zone is.
[[nodiscard]] const QTimeZone &VeltTimeZone();

// The calendar date of an instant in the university's zone.
[[nodiscard]] QDate veltDateAt(const QDateTime &instant);

// Today at the university, by the system clock.
[[nodiscard]] QDate veltToday();

// A wall-clock date and time with no zone (an exam's start as published). It is held with the UTC
// time spec only so that no zone or daylight-saving rule of the machine can move it; veltInstantOf
// says which instant it is at the university.
[[nodiscard]] QDateTime localDateTime(QDate date, QTime time);
[[nodiscard]] QDateTime veltInstantOf(const QDateTime &local);

// The source of the current instant in epoch milliseconds: the system clock unless built with
// another source (tests pass one they can set). Cheap to copy; collaborators take it by value.
class Clock {
public:
    using Source = std::function<qint64()>;

    Clock();
    explicit Clock(Source source);

    // A clock that always answers the same instant.
    [[nodiscard]] static Clock fixed(qint64 epochMillis);

    [[nodiscard]] qint64 nowMillis() const { return source_(); }
    [[nodiscard]] QDateTime now() const;
    // Today at the university by this clock.
    [[nodiscard]] QDate today() const { return veltDateAt(now()); }

private:
    Source source_;
};

} // namespace vintari
