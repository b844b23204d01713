// The plug-in loads like the widget host loads it: by path, then its entry by name.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

TEST(WidgetPlugin, HostLoadsThePluginAndFindsItsKind)
{
    void *handle = dlopen(VINTARI_WIDGET_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using KindFn = const char *(*)();
    auto kind = reinterpret_cast<KindFn>(dlsym(handle, "vintari_widget_kind"));
    ASSERT_NE(kind, nullptr) << dlerror();
    EXPECT_EQ(std::string(kind()), "VintariSchedule");
    dlclose(handle);
}
