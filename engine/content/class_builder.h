// The builder a component class describes its content fields and operations
// to (`static void describe(ClassBuilder<T>&)`), declared here so that a
// component's header need not pull in the whole registry.
#pragma once

namespace engine {

template <class T>
class ClassBuilder;

}  // namespace engine
