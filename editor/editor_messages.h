// The texts the file commands show, in one place for the dialog, the tool and the tests.
#pragma once

inline constexpr const char* kCouldNotOpenMessage = "The save game file could not be opened";
inline constexpr const char* kCouldNotSaveMessage = "The save game file could not be saved";
// Two blanks after the full stop, as the game's tools have always shown it.
inline constexpr const char* kOverwriteQuestion = "File already exists.  Do you wish to overwrite?";
