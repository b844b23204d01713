#include "DemoSiteFixture.h"
#include "BuildPaths.h"

#include <QDir>
#include <QFile>

namespace vintari::test {

QString demoFixtureDir()
{
    return QStringLiteral(VINTARI_DEMO_FIXTURES);
}

bool makeFixtureVariant(const QString &variant, const QString &into)
{
    const QDir fixtures(demoFixtureDir());
    const QDir variantDir(fixtures.absoluteFilePath(QStringLiteral("../variants/") + variant));
    const QDir target(into);
    bool made = variantDir.exists();
    for (const QString &entry : fixtures.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        made = made && QFile::link(fixtures.absoluteFilePath(entry), target.filePath(entry));
    // Manifests are read in the order of their names, and the first route that matches answers.
    return made && QFile::link(variantDir.absolutePath(), target.filePath(variant)) &&
           QFile::link(variantDir.absoluteFilePath(variant + QStringLiteral(".routes.json")),
                       target.filePath(QStringLiteral("0-") + variant + QStringLiteral(".routes.json")));
}

void DemoSiteFixture::SetUp()
{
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
