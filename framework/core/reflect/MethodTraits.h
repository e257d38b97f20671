#pragma once
// The class and the argument of a handler method `void C::M(A&)`: request handlers and event
// listeners are listed by such member pointers.

template <typename M>
struct MethodTraits;

template <typename C, typename A>
struct MethodTraits<void (C::*)(A&)> {
    using Owner = C;
    using Argument = A;
};
