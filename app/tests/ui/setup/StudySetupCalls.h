// The picker's three operations as calls that wait for the test, and a state holder made on them.
#pragma once

#include "PendingCall.h"
#include "ui/setup/StudySetupViewModel.h"

#include <memory>

namespace vintari::test {

struct StudySetupCalls {
    QList<Call<int, QList<EducationLevel>>> levelCalls;
    QList<Call<qint32, StudySelectors>> selectorCalls;
    QList<Call<StudySetupState, bool>> loadCalls;

    // A state holder whose every operation is kept here until the test answers it.
    std::unique_ptr<StudySetupViewModel> makeViewModel()
    {
        return std::make_unique<StudySetupViewModel>(
            [this]() {
                levelCalls.emplaceBack();
                return levelCalls.last().pending->wait();
            },
            [this](qint32 levelId) {
                selectorCalls.emplaceBack(levelId);
                return selectorCalls.last().pending->wait();
            },
            [this](StudySetupState state) {
                loadCalls.emplaceBack(std::move(state));
                return loadCalls.last().pending->wait();
            });
    }
};

} // namespace vintari::test
