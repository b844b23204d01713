// The site client and the backup client of one HTTP client, both pointed at the demo site.
#pragma once

#include "DemoSiteFixture.h"
#include "data/network/ReserveApi.h"
#include "data/network/VeltApi.h"
#include "platform/http/HttpClient.h"

#include <optional>

namespace vintari::test {

class SiteClientsFixture : public DemoSiteFixture {
protected:
    platform::HttpClient client;
    std::optional<VeltApi> velt;
    std::optional<ReserveApi> reserve;

    void SetUp() override
    {
        DemoSiteFixture::SetUp();
        velt.emplace(client, baseUrl());
        reserve.emplace(client, baseUrl());
    }
};

} // namespace vintari::test
