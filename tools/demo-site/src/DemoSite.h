// The stand-in of the university's timetable site and the service's backend: serves the fixture
// routes listed in the manifests, injects faults by path prefix and records every request.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

namespace vintari::demo {

// A fault applied to every request whose path starts with `prefix` (the longest prefix wins).
struct Fault {
    QString prefix;
    int status = 0;                  // replaces the route's status when non-zero
    int delayMs = 0;                 // silence before the status line
    int cutAfter = -1;               // body bytes sent before the connection is dropped; -1: all
    int trickleMs = 0;               // body sent one byte at a time, this many ms apart
    bool noReason = false;           // status line without a reason phrase
    bool held = false;               // no answer until release(): a request that stays under way
    std::optional<QByteArray> body;  // replaces the route's body
};

struct RecordedRequest {
    QString method;
    QString path;
    QString query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QDateTime time;

    // The value of the header `name` (case-insensitive), empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
};

// Runs on a thread of its own, so tests may block while it answers; every member is thread-safe.
class DemoSite {
public:
    DemoSite();
    ~DemoSite();
    DemoSite(const DemoSite &) = delete;
    DemoSite &operator=(const DemoSite &) = delete;

    // Loads every *.routes.json of `fixtureDir` and listens on 127.0.0.1:`port` (0 picks a free
    // port). Returns the bound port; throws std::runtime_error when it cannot start.
    quint16 start(quint16 port, const QString &fixtureDir);
    void stop();

    [[nodiscard]] quint16 port() const;
    // "http://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const;

    void setFault(const Fault &fault);
    void clearFault(const QString &prefix);
    void clearFaults();
    // Sends the answers that held faults kept back, each as the fault now in force for its path says
    // (none: the route's own answer).
    void release();

    [[nodiscard]] QList<RecordedRequest> requests() const;
    // Requests whose method and path are exactly these.
    [[nodiscard]] QList<RecordedRequest> requests(const QString &method, const QString &path) const;
    void clearRequests();

    struct Impl;  // shared with the server object on the site's thread

private:
    std::unique_ptr<Impl> d;
};

} // namespace vintari::demo
