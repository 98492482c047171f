// The names of the elements the help page adds to the lobby, declared once for the page and its looks.
#pragma once

namespace brightdraw::app::help {

inline constexpr const char* kHelpLine = "help_line";
inline constexpr const char* kHelpPage = "help_page";
inline constexpr const char* kHelpTitle = "help_title";
inline constexpr const char* kHelpMask = "help_mask";
inline constexpr const char* kHelpTextAnchor = "help_text_anchor";
inline constexpr const char* kHelp1 = "help_1";
inline constexpr const char* kCloseHelp = "close_help";

}  // namespace brightdraw::app::help
