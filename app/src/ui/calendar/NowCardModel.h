// The card of the current (or next) period of study at the top of the academic calendar: its line,
// how much of a running period has passed, and the days left until the exam session.
#pragma once

#include "data/model/AcademicCalendar.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace vintari {

struct Strings;

struct NowCardModel {
    Q_GADGET
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(bool showProgress MEMBER showProgress CONSTANT)
    Q_PROPERTY(float fraction MEMBER fraction CONSTANT)
    Q_PROPERTY(QVariant sessionChip READ sessionChipValue CONSTANT)
public:
    QString heading;
    // Only for a running period that ends after it starts; `fraction` of the track is filled.
    bool showProgress = false;
    float fraction = 0;
    // Only while the session starts tomorrow or later.
    std::optional<QString> sessionChip;

    [[nodiscard]] QVariant sessionChipValue() const { return variantOf(sessionChip); }

    friend bool operator==(const NowCardModel &, const NowCardModel &) = default;
};

// `today` is the university's date the list is built with.
[[nodiscard]] NowCardModel nowCard(const AcademicPeriod &period, const std::optional<DateRange> &session,
                                   QDate today, const Strings &strings);

QDebug operator<<(QDebug debug, const NowCardModel &value);

} // namespace vintari
