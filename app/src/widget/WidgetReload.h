// The application's request to redraw its widgets. It is linked into the program itself, never into a
// library: the widget writer finds the C entry by name in the running program, so a program without
// it simply writes the widget file and asks for no reload.
#pragma once

namespace vintari {

// Asks WidgetKit to reload the timelines of every widget of the application.
void vintariReloadWidgets();

} // namespace vintari

extern "C" {
// The same request under a fixed C name, exported from the program for the writer's run-time lookup.
__attribute__((visibility("default"), used)) void vintari_reload_widgets();
}
