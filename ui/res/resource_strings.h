// The program's own texts that are not part of the editor's commands: captions and the string table.
#pragma once

inline constexpr const char* kOrganisationName = "Quorlex7 App";
inline constexpr const char* kApplicationName = "KelvaneSaveGameEditor";

inline constexpr const char* kEditorCaption = "Kelvane Save Game Editor v1.3";
inline constexpr const char* kAboutCaption = "About KelvaneSaveGameEditor";
inline constexpr const char* kAboutVersionLine = "KelvaneSaveGameEditor Version 1.0";
inline constexpr const char* kAboutSecondLine = "Reorders the starting grid of a saved game";

// String table entry IDS_ABOUTBOX: the About item of the system or context menu.
inline constexpr const char* kAboutMenuItem = "&About KelvaneSaveGameEditor...";
// Returns the string table entry with this id, or an empty text when there is none.
const char* LoadResourceString(int id);
