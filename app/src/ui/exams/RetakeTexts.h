// The second line of a retake's card, for views.
#pragma once

#include "data/model/Exams.h"
#include "ui/strings/Strings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vintari {

class RetakeTextsForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RetakeTexts)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The readable dates, the time, the teacher (or the groups) and the room, blank parts left out.
    Q_INVOKABLE [[nodiscard]] QString details(const vintari::Retake &retake, bool showTeacher,
                                              const vintari::Strings &strings) const;
};

} // namespace vintari
