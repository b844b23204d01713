#include "ui/components/Haptics.h"

#include "platform/ios/uikit/UIFeedbackGenerator.h"

namespace vintari {

void Haptics::longPress()
{
    ios::UIImpactFeedbackGenerator(ios::UIImpactFeedbackStyle::Heavy).impactOccurred();
}

} // namespace vintari
