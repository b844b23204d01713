// Commits to a preferences file 1000 times, printing each counter once it is committed, until it
// ends or is killed. Usage: preferences_commit_loop <file>
#include "CommitLoop.h"

#include <cstdio>

using namespace platform;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <preferences file>\n", argv[0]);
        return 2;
    }
    PreferencesStore store(QString::fromLocal8Bit(argv[1]));
    const qint64 start = store.snapshot().get(test::commitCounter).value_or(0);
    for (qint64 counter = start + 1; counter <= start + 1000; ++counter) {
        store.edit([counter](MutablePreferences &contents) {
            contents.set(test::commitCounter, counter);
            contents.set(test::commitPayload, test::payloadFor(counter));
        });
        std::printf("%lld\n", static_cast<long long>(counter));
        std::fflush(stdout);
    }
    return 0;
}
