#pragma once

namespace vorlen::vk {

// The Windows virtual-key codes the program itself names (scripts store these codes).
inline constexpr int kT = 84;
inline constexpr int kF1 = 112;
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kF4 = 115;

} // namespace vorlen::vk
