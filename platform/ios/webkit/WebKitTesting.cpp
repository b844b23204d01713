#include "platform/ios/webkit/WebKitTesting.h"

#include <QQuickItem>


namespace ios::testing {

struct FakeWebEngines::State {
    QList<FakeWebEngine *> engines;
};

namespace {

std::weak_ptr<FakeWebEngines::State> &currentState()
{
    static std::weak_ptr<FakeWebEngines::State> state;
    return state;
}

} // namespace

FakeWebEngine::FakeWebEngine(bool javaScriptEnabled, Events events)
    : javaScriptEnabled_(javaScriptEnabled), events_(std::move(events)), item_(std::make_unique<QQuickItem>())
{
    item_->setObjectName(QStringLiteral("fakeWebPage"));
    if (const auto state = currentState().lock())
        state->engines.append(this);
}

FakeWebEngine::~FakeWebEngine()
{
    if (const auto state = currentState().lock())
        state->engines.removeAll(this);
    item_->setParentItem(nullptr);
}

QQuickItem *FakeWebEngine::item()
{
    return item_.get();
}

void FakeWebEngine::load(const QUrl &url)
{
    loads_.append(url);
    history_.append(url);
}

void FakeWebEngine::goBack()
{
    if (canGoBack())
        history_.removeLast();
}

WKNavigationActionPolicy FakeWebEngine::navigate(const WKNavigationAction &action)
{
    const WKNavigationActionPolicy policy = events_.decide(action);
    const bool mainFrame = action.targetFrame() && action.targetFrame()->isMainFrame();
    if (policy == WKNavigationActionPolicy::WKNavigationActionPolicyAllow && mainFrame && action.request().URL())
        history_.append(action.request().URL()->url());
    return policy;
}

void FakeWebEngine::fail(const NSError &error)
{
    events_.failed(error);
}

void FakeWebEngine::post(const QString &name, const QVariant &body)
{
    if (names_.contains(name))
        events_.message(name, body);
}

FakeWebEngines::FakeWebEngines() : state_(std::make_shared<State>())
{
    currentState() = state_;
    setWebEngineFactory([](bool javaScriptEnabled, WebEngine::Events events) -> std::unique_ptr<WebEngine> {
        return std::make_unique<FakeWebEngine>(javaScriptEnabled, std::move(events));
    });
}

FakeWebEngines::~FakeWebEngines()
{
    setWebEngineFactory({});
    currentState().reset();
}

QList<FakeWebEngine *> FakeWebEngines::engines() const
{
    return state_->engines;
}

FakeWebEngine *FakeWebEngines::last() const
{
    return state_->engines.isEmpty() ? nullptr : state_->engines.last();
}

} // namespace ios::testing
