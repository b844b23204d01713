// A test fixture that runs the demo site on a free port of 127.0.0.1 for each test.
#pragma once

#include "DemoSite.h"

#include <gtest/gtest.h>

#include <QString>

namespace vintari::test {

// The demo site's own fixture folder, where every manifest of the project lives.
QString demoFixtureDir();

class DemoSiteFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder whose *.routes.json the site serves; the demo site's fixtures unless overridden.
    [[nodiscard]] virtual QString fixtureDir() const;

    [[nodiscard]] demo::DemoSite &site() { return site_; }
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const { return site_.baseUrl(); }

private:
    demo::DemoSite site_;
};

} // namespace vintari::test
