#include "UIKitTesting.h"

#include <QMutex>

#include <atomic>

namespace ios::testing {

namespace {

std::atomic<Recorder *> alive{nullptr};

} // namespace

struct Recorder::State {
    mutable QMutex mutex;
    QList<NSURL> openedUrls;
    QList<Presentation> presentations;
    QList<QString> pasteboardTexts;
    QList<UIImpactFeedbackStyle> impacts;
};

Recorder::Recorder() : state_(std::make_unique<State>())
{
    alive.store(this);
}

Recorder::~Recorder()
{
    Recorder *self = this;
    // Clears the pointer only if it still names this recorder, so one constructed later stays
    // current. `self` is a local because a failed exchange writes the pointer's actual value into
    // it.
    alive.compare_exchange_strong(self, nullptr);
}

Recorder *Recorder::current()
{
    return alive.load();
}

QList<NSURL> Recorder::openedUrls() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->openedUrls;
}

QList<Presentation> Recorder::presentations() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->presentations;
}

QList<QString> Recorder::pasteboardTexts() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->pasteboardTexts;
}

QList<UIImpactFeedbackStyle> Recorder::impacts() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->impacts;
}

void Recorder::recordOpenedUrl(const NSURL &url)
{
    QMutexLocker lock(&state_->mutex);
    state_->openedUrls.append(url);
}

void Recorder::recordPresentation(Presentation presentation)
{
    QMutexLocker lock(&state_->mutex);
    state_->presentations.append(std::move(presentation));
}

void Recorder::recordPasteboardText(const QString &text)
{
    QMutexLocker lock(&state_->mutex);
    state_->pasteboardTexts.append(text);
}

void Recorder::recordImpact(UIImpactFeedbackStyle style)
{
    QMutexLocker lock(&state_->mutex);
    state_->impacts.append(style);
}

} // namespace ios::testing
