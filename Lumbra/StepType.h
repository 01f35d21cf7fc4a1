#pragma once
// The kinds of pages the launch assistant can show, in the order a host lists them.
namespace lumbra {

enum class StepType { welcome, terms, analytics };

} // namespace lumbra
