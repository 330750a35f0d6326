// The tool's exit codes.
#pragma once

inline constexpr int kExitOk = 0;
// The file could not be loaded or saved.
inline constexpr int kExitFailure = 1;
// The command line was wrong; nothing was written.
inline constexpr int kExitUsage = 2;
