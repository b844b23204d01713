/*
 * Checks that the holder starts with the Russian record and signals only when the new record
 * differs by value, as the second stringsAr() is a fresh but equal record.
 */
#include "ui/strings/LocalStrings.h"

#include <gtest/gtest.h>

using namespace vintari;

namespace {

TEST(LocalStrings, holdsRussianUntilSetAndSignalsOnlyARecordThatDiffers)
{
    LocalStrings local;
    int changes = 0;
    QObject::connect(&local, &LocalStrings::stringsChanged, [&] { ++changes; });
    EXPECT_EQ(local.strings(), stringsRu());

    local.setStrings(stringsRu());
    EXPECT_EQ(changes, 0);

    local.setStrings(stringsAr());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(local.property("strings").value<Strings>(), stringsAr());

    local.setStrings(stringsAr());
    EXPECT_EQ(changes, 1);
}

} // namespace
