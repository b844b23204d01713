#include "PreferencesStore.h"

#include "platform/failures/Failures.h"
#include "prefs/preferences.pb.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(prefsLog, "vintari.prefs")

// The store whose transaction runs on this thread: a nested edit of it would wait on itself forever.
thread_local const PreferencesStore *editing = nullptr;

QMap<QString, PreferenceValue> decode(const QByteArray &bytes)
{
    prefs::Preferences message;
    if (!message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
        return {};
    QMap<QString, PreferenceValue> values;
    for (const auto &[key, value] : message.values()) {
        const QString name = QString::fromStdString(key);
        switch (value.kind_case()) {
        case prefs::Value::kTextValue:
            values.insert(name, QString::fromStdString(value.text_value()));
            break;
        case prefs::Value::kInt32Value:
            values.insert(name, PreferenceValue(std::in_place_type<qint32>, value.int32_value()));
            break;
        case prefs::Value::kInt64Value:
            values.insert(name, PreferenceValue(std::in_place_type<qint64>, value.int64_value()));
            break;
        case prefs::Value::kBoolValue:
            values.insert(name, value.bool_value());
            break;
        case prefs::Value::KIND_NOT_SET:
            break; // a kind this version does not know
        }
    }
    return values;
}

Preferences readFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(prefsLog) << "cannot read" << filePath << file.errorString() << "- starting empty";
        return {};
    }
    const QByteArray bytes = file.readAll();
    Preferences contents(decode(bytes));
    if (contents.values().isEmpty() && !bytes.isEmpty())
        qCWarning(prefsLog) << filePath << "is not a preferences file - starting empty";
    return contents;
}

std::string encode(const QMap<QString, PreferenceValue> &values)
{
    prefs::Preferences message;
    auto &entries = *message.mutable_values();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        prefs::Value &value = entries[it.key().toStdString()];
        std::visit(
            [&value](const auto &held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, QString>)
                    value.set_text_value(held.toStdString());
                else if constexpr (std::is_same_v<T, qint32>)
                    value.set_int32_value(held);
                else if constexpr (std::is_same_v<T, qint64>)
                    value.set_int64_value(held);
                else
                    value.set_bool_value(held);
            },
            it.value());
    }
    std::string bytes;
    message.SerializeToString(&bytes);
    return bytes;
}

[[noreturn]] void fail(const QString &what, const QString &path, int error)
{
    throw IllegalState(
        QStringLiteral("cannot %1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

QDebug operator<<(QDebug debug, const Preferences &preferences)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Preferences(";
    const char *separator = "";
    for (auto it = preferences.values().cbegin(); it != preferences.values().cend(); ++it) {
        debug << separator << it.key() << '=';
        std::visit([&debug](const auto &held) { debug << held; }, it.value());
        separator = ", ";
    }
    return debug << ')';
}

PreferencesStore::PreferencesStore(QString filePath)
    : filePath_(std::move(filePath)), contents_(readFile(filePath_))
{
}

Preferences PreferencesStore::commit(const std::function<void(MutablePreferences &)> &transaction)
{
    if (editing == this)
        throw IllegalState(
            QStringLiteral("an edit of the preferences store was started inside one of its edits"));
    QMutexLocker lock(&editLock_);
    struct Leave {
        const PreferencesStore *outer = editing;
        ~Leave() { editing = outer; }
    } leave;
    editing = this;

    // The contents only change under editLock_, which this thread holds.
    const Preferences before = contents_.value();
    MutablePreferences contents(before.values());
    transaction(contents);
    Preferences after(std::move(contents.values_));
    if (after == before)
        return before;
    write(after.values());
    contents_.setValue(after);
    return after;
}

// Writes a temporary file beside the store's file and renames it over the file, so that a reader, or
// the next start after a crash, finds either the old contents or the new, never a mix.
void PreferencesStore::write(const QMap<QString, PreferenceValue> &values) const
{
    const std::string bytes = encode(values);
    const QByteArray target = QFile::encodeName(filePath_);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(QStringLiteral("write preferences"), filePath_, errno);

    const auto abandon = [&](const QString &what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        fail(what, filePath_, error);
    };
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            abandon(QStringLiteral("write preferences"));
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        abandon(QStringLiteral("flush preferences"));
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(QStringLiteral("write preferences"), filePath_, error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(QStringLiteral("replace preferences"), filePath_, error);
    }
    // The rename itself is durable only once the folder is flushed; the contents are already safe.
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath_).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace platform
