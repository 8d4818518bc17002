#pragma once

#include <type_traits>

namespace engine {

/// Takes a pointer to a member apart: the class that declares it, and its type or its parameters.
template <typename Pointer>
struct MemberTraits;

template <typename Owner, typename Field>
struct MemberTraits<Field Owner::*> {
    using Class = Owner;
    using Value = Field;
};

template <typename Owner, typename Result, typename... Parameters>
struct MemberTraits<Result (Owner::*)(Parameters...)> {
    using Class = Owner;

    /// `Target` over the parameter types, without their references.
    template <template <typename...> class Target>
    using WithParameters = Target<std::decay_t<Parameters>...>;
};

template <typename Owner, typename Result, typename... Parameters>
struct MemberTraits<Result (Owner::*)(Parameters...) const> : MemberTraits<Result (Owner::*)(Parameters...)> {};

template <auto Member>
using ClassOf = typename MemberTraits<decltype(Member)>::Class;

}  // namespace engine
