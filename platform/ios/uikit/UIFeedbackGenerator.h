// Haptic feedback. A desktop has no motor: the impact is only recorded for tests.
#pragma once

namespace ios {

enum class UIImpactFeedbackStyle { Light, Medium, Heavy };

class UIImpactFeedbackGenerator {
public:
    explicit UIImpactFeedbackGenerator(UIImpactFeedbackStyle style = UIImpactFeedbackStyle::Medium)
        : style_(style)
    {
    }

    void impactOccurred() const;

private:
    UIImpactFeedbackStyle style_;
};

} // namespace ios
