// A test fixture that runs the demo site on a free port of 127.0.0.1 for each test.
#pragma once

#include "DemoSite.h"

#include <gtest/gtest.h>

#include <QString>

namespace vintari::test {

// The demo site's own fixture folder, where every manifest of the project lives.
QString demoFixtureDir();

// Makes `into` a fixture folder that serves the demo site's fixtures with the routes of the variant
// (a folder of tools/demo-site/variants with a manifest of the same name) answering first; the files of
// the variant's routes are named from `into` under the variant's name. False when it cannot be made.
bool makeFixtureVariant(const QString &variant, const QString &into);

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
