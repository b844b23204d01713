// Records what the process prints through Qt's message handler while the recorder lives, of any level
// and category (QML's own complaints about incubation come at the info level, which the harness lets
// pass), and hands every message on to the handler it replaced.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace vintari::test {

// One at a time, made and destroyed on the main thread; messages may come from any thread.
class MessageRecorder {
public:
    MessageRecorder()
    {
        clear();
        previous() = qInstallMessageHandler(&MessageRecorder::record);
    }
    ~MessageRecorder() { qInstallMessageHandler(previous()); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // The messages recorded so far that contain the text.
    [[nodiscard]] QStringList containing(const QString &text) const
    {
        const QMutexLocker lock(&mutex());
        return lines().filter(text);
    }

    void clear()
    {
        const QMutexLocker lock(&mutex());
        lines().clear();
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            const QMutexLocker lock(&mutex());
            lines().append(message);
        }
        if (previous())
            previous()(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static QMutex &mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList &lines()
    {
        static QStringList instance;
        return instance;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler instance = nullptr;
        return instance;
    }
};

} // namespace vintari::test
