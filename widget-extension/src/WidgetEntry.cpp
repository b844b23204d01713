// The entry the widget host looks up by name after loading the plug-in.
#define VINTARI_WIDGET_EXPORT extern "C" __attribute__((visibility("default")))

// The kind of widget this extension provides.
VINTARI_WIDGET_EXPORT const char *vintari_widget_kind()
{
    return "VintariSchedule";
}
