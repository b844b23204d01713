// The calendar and curriculum repositories on a temporary store, asking the demo site (as timetable
// site and backend) in-process, with a clock the test sets.
#pragma once

#include "AsyncTestSupport.h"
#include "DemoSiteFixture.h"
#include "StoreFixture.h"
#include "data/model/VeltTime.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "data/repository/CalendarRepository.h"
#include "data/repository/CurriculumRepository.h"
#include "platform/async/Timers.h"
#include "platform/http/HttpClient.h"

#include <chrono>
#include <memory>

namespace vintari::test {

class StudyRepositoriesFixture : public DemoSiteFixture {
protected:
    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        velt = std::make_unique<VeltApi>(http, baseUrl());
        reserve = std::make_unique<ReserveApi>(http, baseUrl(), clock());
        calendars = std::make_unique<CalendarRepository>(*velt, *store.store, reserve.get(), clock());
        curricula = std::make_unique<CurriculumRepository>(*velt, *store.store, reserve.get(), clock());
    }

    [[nodiscard]] Clock clock()
    {
        return Clock([this] { return now; });
    }

    // Neither the site nor the backend answers.
    void networkDown() { site().setFault({.prefix = QStringLiteral("/"), .cutAfter = 0}); }

    // Lets the work already started run for a while: long enough for the demo site to answer.
    static void settle()
    {
        runTask([]() -> platform::Task<void> { co_await platform::delay(std::chrono::milliseconds(300)); }());
    }

    qint64 now = QDateTime(QDate(2025, 10, 1), QTime(12, 0), VeltTimeZone()).toMSecsSinceEpoch();
    StoreFixture store;
    platform::HttpClient http;
    std::unique_ptr<VeltApi> velt;
    std::unique_ptr<ReserveApi> reserve;
    std::unique_ptr<CalendarRepository> calendars;
    std::unique_ptr<CurriculumRepository> curricula;
};

} // namespace vintari::test
