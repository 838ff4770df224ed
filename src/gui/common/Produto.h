#pragma once

namespace zirk {

// The product and year, as the window captions and the message boxes name them.
inline constexpr const char *Produto = "ZIRK 2007";

} // namespace zirk
