/*
 * Serves a fixture folder from a demo site started and stopped around each test.
 */
#include "DemoSiteFixture.h"
#include "BuildPaths.h"

#include <QDir>
#include <QFile>

namespace vintari::test {

QString demoFixtureDir()
{
    return buildPath(VINTARI_DEMO_FIXTURES);
}

void DemoSiteFixture::SetUp()
{
    // Port 0 requests a free port; the virtual fixtureDir() lets subclasses swap the folder.
    site_.start(0, fixtureDir());
}

void DemoSiteFixture::TearDown()
{
    site_.stop();
}

QString DemoSiteFixture::fixtureDir() const
{
    return demoFixtureDir();
}

} // namespace vintari::test
