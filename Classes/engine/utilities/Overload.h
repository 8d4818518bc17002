#pragma once

namespace engine {

/// Picks one of several member functions of the same name by its parameters:
/// `registerMessage<overload<float, float>(&Mover::moveTo)>("MoveTo")`.
template <typename... Parameters>
struct Overload {
    template <typename Result, typename Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
        return method;
    }
};

template <typename... Parameters>
inline constexpr Overload<Parameters...> overload;

}  // namespace engine
