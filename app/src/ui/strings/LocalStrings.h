// The record of the current interface language that every screen reads. The root view sets it
// whenever it is built; a record equal to the one held disturbs no reader.
#pragma once

#include "ui/strings/Strings.h"

#include <QObject>

namespace vintari {

class LocalStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(vintari::Strings strings READ strings WRITE setStrings NOTIFY stringsChanged)
public:
    explicit LocalStrings(QObject *parent = nullptr);

    // The process-wide record that the views read, made on first use and kept until the process ends.
    [[nodiscard]] static LocalStrings &instance();

    // The Russian record until the root view sets another.
    [[nodiscard]] const Strings &strings() const { return m_strings; }
    void setStrings(const Strings &strings);

signals:
    void stringsChanged();

private:
    Strings m_strings = stringsRu();
};

} // namespace vintari
