// Holds a window's frames back, as a busy machine does, until released. The tests' animations advance
// one step for each frame drawn, so while frames are held every animation and flick stands still.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>

namespace vintari::test {

class HeldFrames : public QObject {
public:
    explicit HeldFrames(QWindow &window) : window_(window) { window_.installEventFilter(this); }
    ~HeldFrames() override { window_.removeEventFilter(this); }
    HeldFrames(const HeldFrames &) = delete;
    HeldFrames &operator=(const HeldFrames &) = delete;

    void release()
    {
        held_ = false;
        window_.requestUpdate();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return held_ && event->type() == QEvent::UpdateRequest;
    }

private:
    QWindow &window_;
    bool held_ = true;
};

} // namespace vintari::test
