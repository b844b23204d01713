/*
 * Passes on the preferences store's own stream of contents, unfiltered.
 */
#include "data/repository/StoredValues.h"

namespace vintari {

platform::Flow<platform::Preferences> contentsOf(const platform::PreferencesStore &store)
{
    return store.contents();
}

} // namespace vintari
