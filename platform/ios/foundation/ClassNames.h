// Class names as the runtime spells them, so that a class can be named in text and found again by
// that name (the application's delegate is handed to the main loop this way).
#pragma once

#include <QString>

#include <typeinfo>

namespace ios {

// The qualified C++ name of the type, "vintari::AppDelegate".
[[nodiscard]] QString classNameOf(const std::type_info &type);

template <class T> [[nodiscard]] QString NSStringFromClass()
{
    return classNameOf(typeid(T));
}

} // namespace ios
